#pragma once
// The report view: the lines of MORTGAGE.TXT in a list that reads them from the file as
// they come into sight, so a report of any length shows at once and costs memory in
// proportion to its line count only (an offset a line). Lines are selected whole, with
// the mouse or the keyboard; Ctrl+A selects every line and Ctrl+C copies the selected
// lines; Ctrl+G ("Go to...") jumps to a payment number or a loan year. Screen readers
// read the view as a list whose items are the report's lines.

#include <QAbstractListModel>
#include <QListView>

#include <array>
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
    // The most characters a line shows, line ends left out.
    int WidestLine() const { return widest_; }

    // Where the schedule's six columns end, in characters from the line's start, as the
    // list shows them. The file writes each amount in a field of its own width, or whole
    // where it is longer, which shifts the columns after it: amounts of nine digits and
    // more would run out of line with the rows above and with the headings. The list
    // widens each column to its longest amount (known from the report's own figures:
    // principal, payments, cost) and shows every schedule row in those columns; the file,
    // and what is copied or printed, stay as written.
    const std::array<int, 6>& ColumnEnds() const { return columnEnds_; }
    // The columns as the report is designed: the ends of "%5d %13.2f %10.2f %10.2f %10.2f
    // %11.2f".
    static std::array<int, 6> DesignColumnEnds();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void FitColumns();
    bool IsScheduleRow(int row, QList<QByteArray>* fields = nullptr) const;

    ReportFileLines lines_;
    int widest_ = 0;
    std::array<int, 6> columnEnds_ = DesignColumnEnds();
    bool widened_ = false;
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
    // The schedule's columns as shown (see ReportLineModel::ColumnEnds), and how far, in
    // pixels, the column ends past the design's end of the same column.
    const std::array<int, 6>& ColumnEnds() const { return model_->ColumnEnds(); }
    int ColumnShift(int column) const;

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
