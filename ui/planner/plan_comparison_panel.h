#pragma once
// The comparison of the loan without and with the plan, at the top right of the planner
// in large type: a line per figure (plan_text's ComparisonRows), the time and interest
// saved beside them (below them where the panel is narrow), a status line for what stops the plan, and notes on the plan (a payment that no
// longer covers the interest, a lump sum after the last payment). The status and notes
// keep their room when empty, so that a message never moves the rest of the window.

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QString>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QBoxLayout;
class QLabel;

namespace tarvello::ui {

class PlanComparisonPanel : public QFrame
{
    Q_OBJECT

public:
    explicit PlanComparisonPanel(const NumberSeparators& separators, QWidget* parent = nullptr);

    // Shows a plan's figures; nullptr shows the lines of an empty comparison.
    void ShowPlan(const LoanPlan* plan);
    // Dims the figures as no longer those of the entries.
    void SetOutOfDate(bool outOfDate);
    // The line saying why there is no current plan; empty when there is one.
    void SetStatus(const QString& text);
    // Notes under the figures; empty for none.
    void SetNotes(const QString& text);

    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Line {
        QLabel* label = nullptr;
        QLabel* base = nullptr;
        QLabel* plan = nullptr;
    };

    void BuildFigures(QWidget* box);
    void BuildSavings(QWidget* box);
    void ArrangeFigures();
    void Colour();

    NumberSeparators separators_;
    QFont large_;
    QBoxLayout* figures_ = nullptr;
    QWidget* grid_ = nullptr;
    QWidget* savings_ = nullptr;
    QHash<QString, Line> lines_;
    QList<QLabel*> headings_;
    QLabel* timeSaved_ = nullptr;
    QLabel* paymentsSaved_ = nullptr;
    QLabel* interestSaved_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* notes_ = nullptr;
    QList<QLabel*> figureLabels_;
};

} // namespace tarvello::ui
