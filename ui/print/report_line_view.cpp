/*
 * Shows a report file as a list of whole lines that can be copied and searched by payment or loan
 * year. Opening a file has the model index it, find its longest line and fit the six schedule
 * columns to the report's own figures; the text of a row is then read from the file when the list
 * asks for it. The delegate sizes the rows from the width found at opening. Copying and jumping
 * work on the file's bytes, not on the widened text on screen. Lines and rows share one numbering,
 * counted from zero.
 */
#include "ui/print/report_line_view.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace tarvello::ui {

namespace {

// The report's layout: payment 1 is on line 10, payment p on line 9 + p; line 5 gives
// the payments a month after its "=".
constexpr int kLineBeforeFirstPayment = 9;
constexpr int kPaymentsPerMonthLine = 5;

// The number a line starts with (after spaces), or -1.
int LeadingNumber(const QByteArray& line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == ' ')
        ++i;
    // Stays -1 when no digit follows the spaces, so an empty or blank line is told apart from one
    // that starts with 0.
    qint64 number = -1;
    for (; i < line.size() && line.at(i) >= '0' && line.at(i) <= '9'; ++i) {
        number = std::max<qint64>(number, 0) * 10 + (line.at(i) - '0');
        // Tested after each digit, so the 64-bit number cannot overflow however long the run of
        // digits is.
        if (number > INT_MAX)
            return -1;
    }
    // The number must stand alone: "12 " gives 12, but "12.50" gives -1.
    if (i < line.size() && line.at(i) != ' ')
        return -1;
    return int(number);
}

// Every line is as wide as the widest, so the list's rows are uniform and lay out at
// once however many they are; the text is never elided.
class LineDelegate : public QStyledItemDelegate {
public:
    LineDelegate(const ReportLineModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The width of "0" stands for that of each character, which holds in a fixed-pitch font.
        const QFontMetrics metrics(option.font);
        const int margin = 2 * (option.widget ? option.widget->style()->pixelMetric(
                                                    QStyle::PM_FocusFrameHMargin, &option,
                                                    option.widget) + 1
                                              : 4);
        return {metrics.horizontalAdvance(QLatin1Char('0')) * std::max(model_.WidestLine(), 1)
                    + margin,
                metrics.height()};
    }

private:
    // Held by reference, so the model must live as long as the delegate; the view is the parent of
    // both.
    const ReportLineModel& model_;
};

} // namespace

ReportLineModel::ReportLineModel(QObject* parent) : QAbstractListModel(parent) {}

bool ReportLineModel::Open(const QString& fileName, qint64 capacityBytes,
                           const LoadProgress& keepGoing)
{
    // Each way out below, the rethrow included, must reach endResetModel, or the attached views
    // would stay in the middle of a reset.
    beginResetModel();
    widest_ = 0;
    bool opened = false;
    try {
        opened = lines_.Open(fileName, capacityBytes, keepGoing);
    } catch (...) {
        endResetModel();
        throw;
    }
    if (opened) {
        // The longest line in bytes, line end included, is found from the index alone.
        int longest = -1;
        qint64 longestBytes = -1;
        for (int i = 0; i < lines_.LineCount(); ++i) {
            // LineStart(i + 1) is valid for the last line too, since the index ends with the
            // file's size. Only the longest line is then read from the file.
            const qint64 bytes = lines_.LineStart(i + 1) - lines_.LineStart(i);
            if (bytes > longestBytes) {
                longestBytes = bytes;
                longest = i;
            }
        }
        widest_ = longest < 0 ? 0 : int(lines_.LineBytes(longest).size());
        // Comes after widest_ is set, because fitting can only raise it to the end of the last
        // column.
        FitColumns();
    }
    endResetModel();
    return opened;
}

void ReportLineModel::Clear()
{
    beginResetModel();
    lines_.Clear();
    widest_ = 0;
    columnEnds_ = DesignColumnEnds();
    widened_ = false;
    endResetModel();
}

std::array<int, 6> ReportLineModel::DesignColumnEnds()
{
    return {5, 19, 30, 41, 52, 64};
}

// A row counts as part of the schedule when it has exactly six blank-separated fields and starts
// with the payment number its position calls for: row 10 must start with 1, row 11 with 2. This
// keeps headings and closing lines out of the column layout. The fields are handed out only on
// success.
bool ReportLineModel::IsScheduleRow(int row, QList<QByteArray>* fields) const
{
    if (row <= kLineBeforeFirstPayment || row >= lines_.LineCount())
        return false;
    const QByteArray line = lines_.LineBytes(row);
    const QList<QByteArray> parts = line.simplified().split(' ');
    if (parts.size() != 6 || LeadingNumber(line) != row - kLineBeforeFirstPayment)
        return false;
    if (fields != nullptr)
        *fields = parts;
    return true;
}

void ReportLineModel::FitColumns()
{
    columnEnds_ = DesignColumnEnds();
    widened_ = false;
    // The figure after the "=" of a line that starts with the label, by its length.
    const auto figureLength = [this](int from, int to, const char* label) {
        // Both bounds are clamped, so a report shorter than 16 lines, where count - 16 is
        // negative, is searched from its first line. A label that is not found gives 0, and the
        // design width then stands.
        for (int row = std::max(from, 0); row < std::min(to, lines_.LineCount()); ++row) {
            const QByteArray line = lines_.LineBytes(row);
            if (line.trimmed().startsWith(label))
                return int(line.mid(line.indexOf('=') + 1).trimmed().size());
        }
        return 0;
    };
    const int count = lines_.LineCount();
    const int principal = figureLength(0, kLineBeforeFirstPayment, "Principal");
    const int payment = std::max(figureLength(0, kLineBeforeFirstPayment, "Regular Payment"),
                                 figureLength(count - 16, count, "Last payment"));
    const int cost = figureLength(count - 16, count, "Cost of borrowing");
    int lastNumber = 0;
    for (int row = count - 1; row > kLineBeforeFirstPayment && count - row <= 16; --row) {
        if (IsScheduleRow(row)) {
            lastNumber = int(QByteArray::number(row - kLineBeforeFirstPayment).size());
            break;
        }
    }
    // Each column holds at most: the last payment's number; the principal (balance);
    // a payment (its interest or its principal part); the cost (interest to date); the
    // principal (paid to date).
    const int longest[6] = {lastNumber, principal, payment, cost, payment, principal};
    const std::array<int, 6> design = DesignColumnEnds();
    int end = 0;
    for (int column = 0; column < 6; ++column) {
        // The design widths come out as 5, 13, 10, 10, 10 and 11, with one blank between columns.
        // A principal of 1234567890.12 has 13 characters: it fits the second column but widens the
        // sixth from 11 to 13, so with the other figures fitting the ends become 5, 19, 30, 41, 52
        // and 66.
        const int designWidth = design[column] - (column == 0 ? 0 : design[column - 1] + 1);
        end += (column == 0 ? 0 : 1) + std::max(designWidth, longest[column]);
        columnEnds_[column] = end;
    }
    widened_ = columnEnds_ != design;
    // Widened rows can be longer than any line in the file, and the row width must cover them too.
    widest_ = std::max(widest_, columnEnds_.back());
}

int ReportLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lines_.LineCount();
}

QVariant ReportLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lines_.LineCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    QList<QByteArray> fields;
    // With the design columns in use the file's text is shown as it stands, without splitting the
    // row into fields.
    if (!widened_ || !IsScheduleRow(index.row(), &fields))
        return lines_.Line(index.row());
    // Each amount right-aligned in its widened column, as the file would with wider
    // fields; an amount longer still is written whole after one blank.
    QString shown;
    for (int column = 0; column < 6; ++column) {
        const int start = column == 0 ? 0 : columnEnds_[column - 1] + 1;
        const int width = columnEnds_[column] - start;
        if (column > 0)
            shown += QLatin1Char(' ');
        // rightJustified pads but does not cut, so no digit of an amount is lost.
        shown += QString::fromLatin1(fields[column]).rightJustified(width);
    }
    return shown;
}

ReportLineView::ReportLineView(QWidget* parent)
    : QListView(parent), model_(new ReportLineModel(this))
{
    setModel(model_);
    setItemDelegate(new LineDelegate(*model_, this));
    // The list measures one row and uses that size for the others, which is right only because the
    // delegate gives them all the same size.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the list for the next control instead of moving between rows.
    setTabKeyNavigation(false);

    auto* goTo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    goTo->setObjectName(QStringLiteral("GoToKey"));
    // Anywhere in the window while the report is shown, not only in the list: the
    // buttons beside it have the focus as often.
    goTo->setContext(Qt::WindowShortcut);
    connect(goTo, &QShortcut::activated, this, &ReportLineView::AskGoTo);
}

bool ReportLineView::Open(const QString& fileName, qint64 capacityBytes,
                          const LoadProgress& keepGoing)
{
    bool opened = false;
    try {
        opened = model_->Open(fileName, capacityBytes, keepGoing);
    } catch (...) {
        // The model has reset its rows even though opening failed, so listeners must hear of it
        // before the exception goes on.
        emit lineCountChanged();
        throw;
    }
    // NoUpdate gives the keyboard a row to start from without selecting it.
    if (opened && model_->rowCount() > 0)
        selectionModel()->setCurrentIndex(model_->index(0), QItemSelectionModel::NoUpdate);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
    emit lineCountChanged();
    return opened;
}

void ReportLineView::Clear()
{
    model_->Clear();
    emit lineCountChanged();
}

int ReportLineView::ColumnShift(int column) const
{
    // at() throws for a column outside 0 to 5. With a sixth column ending at 66 instead of 64,
    // column 5 is shifted by two characters.
    const int characters = ColumnEnds().at(std::size_t(column))
        - ReportLineModel::DesignColumnEnds().at(std::size_t(column));
    return characters * fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

QByteArray ReportLineView::SelectedBytes() const
{
    // The selection is kept as ranges of rows: Ctrl+A on a million lines is one range.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    const ReportFileLines& lines = model_->Lines();
    qint64 bytes = 0;
    // Overlapping ranges are counted twice here; the sum only sizes the reservation, so that does
    // not alter the text.
    for (const auto& [top, bottom] : ranges)
        bytes += lines.LineStart(bottom + 1) - lines.LineStart(top);
    QByteArray text;
    text.reserve(qsizetype(bytes));
    int next = 0;  // ranges may overlap; each line is copied once
    for (const auto& [top, bottom] : ranges) {
        // With ranges 2 to 5 and 4 to 8, next is 6 after the first, so the second adds rows 6 to 8
        // only. The sorting above is what makes one such mark enough.
        for (int row = std::max(top, next); row <= bottom; ++row) {
            text += lines.LineBytes(row);
            text += '\n';
        }
        next = std::max(next, bottom + 1);
    }
    return text;
}

QString ReportLineView::SelectedText() const
{
    return QString::fromLatin1(SelectedBytes());
}

void ReportLineView::CopySelection() const
{
    QByteArray bytes = SelectedBytes();
    // An empty selection leaves the clipboard as it was.
    if (bytes.isEmpty())
        return;
    auto* copied = new QMimeData;
    // A report is plain ASCII, which is UTF-8 as it stands: the copy of every line of
    // the longest report then takes its 68 MB once, not twice over as UTF-16 text.
    const bool ascii =
        std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        copied->setData(QStringLiteral("text/plain"), bytes);
    else
        copied->setText(QString::fromLatin1(bytes));
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(copied);
}

void ReportLineView::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class, which would copy only the current item's displayed text.
    if (event == QKeySequence::Copy) {
        CopySelection();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

int ReportLineView::PaymentsPerMonth() const
{
    const QByteArray line = model_->Lines().LineBytes(kPaymentsPerMonthLine);
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return 0;
    // A figure that cannot be read gives -1, turned into 0 here, which callers take as unknown.
    return std::max(0, LeadingNumber(line.mid(equals + 1)));
}

int ReportLineView::RowOfPayment(int payment) const
{
    // In a report of 30 lines the last row is 29, so 20 is the highest payment possible. Checking
    // this first also keeps the addition below from overflowing.
    if (payment < 1 || payment > LineCount() - kLineBeforeFirstPayment - 1)
        return -1;
    const int row = kLineBeforeFirstPayment + payment;
    // The line must carry the number itself, since a closing line can stand where a further
    // payment would be.
    return LeadingNumber(model_->Lines().LineBytes(row)) == payment ? row : -1;
}

int ReportLineView::LastPayment() const
{
    // The payments are followed by a few closing lines: look back from the end.
    for (int row = LineCount() - 1; row > kLineBeforeFirstPayment; --row) {
        if (RowOfPayment(row - kLineBeforeFirstPayment) == row)
            return row - kLineBeforeFirstPayment;
        // The search gives up near the end, so a file without a schedule is not read all the way
        // back.
        if (LineCount() - row > 16)
            break;
    }
    return 0;
}

int ReportLineView::LastYear() const
{
    const int perYear = 12 * PaymentsPerMonth();
    const int last = LastPayment();
    // Rounds up, so a year only partly filled counts: at 2 payments a month a year has 24, and 50
    // payments give (50 + 23) / 24 = 3.
    return perYear > 0 && last > 0 ? (last + perYear - 1) / perYear : 0;
}

bool ReportLineView::GoTo(ReportGoTo kind, int number)
{
    int payment = number;
    if (kind == ReportGoTo::Year) {
        const int perYear = 12 * PaymentsPerMonth();
        if (perYear <= 0 || number < 1 || number > LastYear())
            return false;
        // At 2 payments a month year 3 starts at payment 2 * 24 + 1 = 49. The check against
        // LastYear keeps the result within the last payment, so it fits an int.
        payment = int(qint64(number - 1) * perYear + 1);
    }
    const int row = RowOfPayment(payment);
    // Returns before the selection is touched, so a failed jump moves nothing.
    if (row < 0)
        return false;
    const QModelIndex index = model_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index, QAbstractItemView::PositionAtTop);
    return true;
}

void ReportLineView::AskGoTo()
{
    const int lastPayment = LastPayment();
    if (lastPayment == 0)
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("GoToDialog"));
    dialog.setWindowTitle(tr("Go to"));
    auto* kind = new QComboBox(&dialog);
    kind->setObjectName(QStringLiteral("GoToKind"));
    kind->addItem(tr("Payment number"));
    kind->addItem(tr("Year of the loan"));
    auto* number = new QSpinBox(&dialog);
    number->setObjectName(QStringLiteral("GoToNumber"));
    auto* range = new QLabel(&dialog);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&Go to:"), kind);
    form->addRow(tr("&Number:"), number);
    form->addRow(range);
    form->addRow(buttons);

    // The last year is worked out once, when the lambda is made, as finding it reads the file.
    // Switching from payments to years narrows the range, and the spin box pulls its value into
    // it: 300 becomes 25 in a loan of 25 years.
    const auto limits = [&, lastYear = LastYear()] {
        const bool year = kind->currentIndex() == 1;
        const int last = year ? lastYear : lastPayment;
        // The last year is 0 when the payments a month are unknown; the range then stays valid,
        // and GoTo refuses the year.
        number->setRange(1, std::max(last, 1));
        range->setText(year ? tr("Years 1 to %1").arg(last) : tr("Payments 1 to %1").arg(last));
    };
    // Called once by hand, because the signal comes only when the choice changes.
    limits();
    number->setValue(1);
    connect(kind, &QComboBox::currentIndexChanged, &dialog, limits);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    number->selectAll();
    number->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;
    GoTo(kind->currentIndex() == 1 ? ReportGoTo::Year : ReportGoTo::Payment, number->value());
    setFocus();
}

} // namespace tarvello::ui
