#pragma once
// The report view: the lines of MORTGAGE.TXT in a list that reads them from the file as
// they come into sight, so a report of any length shows at once and costs memory in
// proportion to its line count only (an offset a line). Lines are selected whole, with
// the mouse or the keyboard; Ctrl+A selects every line and Ctrl+C copies the selected
// lines; Ctrl+G ("Go to...") jumps to a payment number or a loan year. Screen readers
// read the view as a list whose items are the report's lines.

#include <QAbstractListModel>
#include <QListView>

#include <functional>

#include "ui/print/report_file_loader.h"

namespace tarvello::ui {

// The report's lines as a list model: one row a line, its text the display role.
class ReportLineModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ReportLineModel(QObject* parent = nullptr);

    // Indexes the file anew (see ReportFileLines::Open); the rows are reset either way.
    bool Open(const QString& fileName, qint64 capacityBytes, const LoadProgress& keepGoing);
    void Clear();

    const ReportFileLines& Lines() const { return lines_; }
    // The most characters a line has, line ends left out.
    int WidestLine() const { return widest_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ReportFileLines lines_;
    int widest_ = 0;
};

// What "Go to..." jumps to.
enum class ReportGoTo { Payment, Year };

class ReportLineView : public QListView {
    Q_OBJECT

public:
    explicit ReportLineView(QWidget* parent = nullptr);

    // Shows the file's lines from the first, none selected. Throws as
    // ReportFileLines::Open does; when keepGoing stops the indexing the view is left
    // empty and the answer is false.
    bool Open(const QString& fileName, qint64 capacityBytes = kReportViewCapacity,
              const LoadProgress& keepGoing = {});
    void Clear();

    const ReportFileLines& Lines() const { return model_->Lines(); }
    int LineCount() const { return model_->rowCount(); }

    // The selected lines, in file order, each ended by a line break.
    QString SelectedText() const;
    QByteArray SelectedBytes() const;
    void CopySelection() const;

    // Makes the line of the payment (1 is the first) or the first payment of the loan
    // year (1 is the first twelve months) current and selected, and scrolls it to the
    // top. False, with nothing moved, when the report has no such payment or year.
    bool GoTo(ReportGoTo kind, int number);
    // The report's last payment number and loan year; 0 when the view is empty.
    int LastPayment() const;
    int LastYear() const;
    // Asks for a payment number or year, within those the report has, and goes there
    // (Ctrl+G). Nothing happens in a view without payments.
    void AskGoTo();

signals:
    void lineCountChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int PaymentsPerMonth() const;
    int RowOfPayment(int payment) const;

    ReportLineModel* model_;
};

} // namespace tarvello::ui
