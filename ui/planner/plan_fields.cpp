/*
 * Builds the planner's entry widgets and colours the ones whose entry is wrong. In a PairTable the
 * cell delegate commits each keystroke to its item, the item's itemChanged is passed on as
 * rowsChanged, and a listener can then read the typed texts with Rows(). Refilling, marking and
 * flagging a table run under a signal blocker, so they are not taken for typing. Single fields and
 * table cells get the same red tint from MarkedPalette, and MarkField keeps its state in dynamic
 * properties of the field itself.
 */
#include "ui/planner/plan_fields.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace tarvello::ui {

namespace {

// The property that keeps a field's own tooltip while a message stands in its place.
constexpr const char* kOwnToolTip = "plannerOwnToolTip";

// Cells are edited in a line whose every keystroke reaches the table at once.
class LiveCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("lumpCellEdit"));
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor->setFrame(false);
        // createEditor is const, but commitData is a non-const signal, so the cast is needed to
        // emit it.
        auto* self = const_cast<LiveCellDelegate*>(this);
        // textEdited fires for the user's typing only, not for setText, so loading a cell's text
        // into the editor commits nothing.
        connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
        return editor;
    }
};

} // namespace

// The window's lightness picks the red: a pale one below 0.5, a deep one from 0.5 up.
QColor MessageColour(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? QColor(0xff, 0x8a, 0x80)
                                                              : QColor(0xb0, 0x00, 0x20);
}

// Mixes 78% of the base with 22% of the message red, channel by channel. A white base on a light
// window becomes about (238, 199, 206): red is 255 * 0.78 + 176 * 0.22 = 238. The text stays
// readable because only the Base role changes.
QPalette MarkedPalette(const QPalette& palette)
{
    QPalette marked = palette;
    const QColor base = palette.color(QPalette::Base);
    const QColor red = MessageColour(palette);
    const double share = 0.22;
    marked.setColor(QPalette::Base,
                    QColor::fromRgbF(float(base.redF() * (1 - share) + red.redF() * share),
                                     float(base.greenF() * (1 - share) + red.greenF() * share),
                                     float(base.blueF() * (1 - share) + red.blueF() * share)));
    return marked;
}

void MarkField(QWidget* field, bool marked, const QString& message)
{
    // A valid value here means the field is already marked. Its tooltip is then the previous
    // message, which must not be stored over the field's own one. An empty tooltip is stored as a
    // valid value too, so it also comes back.
    const QVariant own = field->property(kOwnToolTip);
    if (marked) {
        if (!own.isValid())
            field->setProperty(kOwnToolTip, field->toolTip());
        // The tint starts from the parent's palette, so marking a field again does not tint an
        // already tinted base.
        field->setToolTip(message);
        // A table is marked at its cell, not as a whole.
        if (!qobject_cast<QTableWidget*>(field))
            field->setPalette(MarkedPalette(field->parentWidget() ? field->parentWidget()->palette()
                                                                  : field->palette()));
    } else {
        // Clearing a field that was never marked leaves its tooltip alone. Setting an invalid
        // QVariant removes the property, so the next mark stores the tooltip afresh.
        if (own.isValid()) {
            field->setToolTip(own.toString());
            field->setProperty(kOwnToolTip, QVariant());
        }
        // A default palette drops the field's own colours, and it inherits its parent's again.
        field->setPalette(QPalette());
    }
    field->setProperty("invalid", marked);
}

TKvAlignEdit* NewNumberField(const QString& objectName, const QString& accessibleName,
                             const QString& tip, const NumberSeparators& separators)
{
    auto* field = new TKvAlignEdit;
    field->setObjectName(objectName);
    field->SetAlignment(taRightJustify);
    // The planner's fields keep the desktop's colours, focused or not.
    field->SetColorFocused(clWindow);
    field->SetRealValueOnly(true);
    // The point is admitted anyway, so only a different decimal mark is registered; a thousands
    // separator of 0 means there is none.
    if (separators.decimal != '.')
        field->SetExtraDecimalSeparator(QChar::fromLatin1(separators.decimal));
    if (separators.thousands != 0)
        field->SetGroupSeparator(QChar::fromLatin1(separators.thousands));
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000,000,000.00")));
    field->setToolTip(tip);
    field->setAccessibleName(accessibleName);
    return field;
}

std::string EntryText(const QLineEdit* field)
{
    // A number field is a QLineEdit as well, so this cast has to be tried before falling back to
    // the plain text.
    if (const auto* number = qobject_cast<const TKvAlignEdit*>(field))
        return number->ReadText().toStdString();
    return field->text().toStdString();
}

PairTable::PairTable(const QString& objectName, const QString& firstTitle,
                     const QString& secondTitle, const QString& flagTitle, QWidget* parent)
    : QTableWidget(0, flagTitle.isEmpty() ? 2 : 3, parent), flagged_(!flagTitle.isEmpty())
{
    setObjectName(objectName);
    setHorizontalHeaderLabels(flagged_ ? QStringList{firstTitle, secondTitle, flagTitle}
                                       : QStringList{firstTitle, secondTitle});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    if (flagged_)
        horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(new LiveCellDelegate(this));
    const int header = horizontalHeader()->sizeHint().height();
    const int row = verticalHeader()->defaultSectionSize();
    // A height of its own, whatever the window does around it: four rows show, more
    // scroll.
    setFixedHeight(header + 4 * row + 2 * frameWidth() + 2);
    // itemChanged also fires when a cell's colour, tooltip or check state changes, not just its
    // text. Code that alters those without wanting a rowsChanged has to block the table's signals.
    connect(this, &QTableWidget::itemChanged, this, &PairTable::rowsChanged);
}

std::vector<PairTable::Row> PairTable::Rows() const
{
    // Empty rows are kept, so an index into the result is also the row number in the table.
    std::vector<Row> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* first = item(row, 0);
        const QTableWidgetItem* second = item(row, 1);
        const QTableWidgetItem* flag = flagged_ ? item(row, 2) : nullptr;
        rows.push_back({first ? first->text().toStdString() : std::string(),
                        second ? second->text().toStdString() : std::string(),
                        flag != nullptr && flag->checkState() == Qt::Checked});
    }
    return rows;
}

void PairTable::AppendRow(const Row& content)
{
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(QString::fromStdString(content.first)));
    setItem(row, 1, new QTableWidgetItem(QString::fromStdString(content.second)));
    for (int column = 0; column < 2; ++column)
        item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (flagged_) {
        auto* flag = new QTableWidgetItem;
        // Without ItemIsEditable the check box can be toggled, but no text can be typed beside it.
        flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        flag->setCheckState(content.flag ? Qt::Checked : Qt::Unchecked);
        setItem(row, 2, flag);
    }
}

void PairTable::SetRows(const std::vector<Row>& rows)
{
    // Filling the table from code sends no rowsChanged; a caller that needs to react must do so
    // itself.
    const QSignalBlocker blocker(this);
    setRowCount(0);
    for (const Row& row : rows)
        AppendRow(row);
}

void PairTable::MarkCell(int markedRow, int markedColumn, const QString& message,
                         const QPalette& palette)
{
    // Every cell is rewritten, so at most one stays marked. This also wipes the amber of
    // FlagRowsWithFirst, which therefore has to be called after this method if its flags are to
    // show.
    const QSignalBlocker blocker(this);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (cell == nullptr)
                continue;
            const bool marked = row == markedRow && column == markedColumn;
            cell->setData(Qt::BackgroundRole,
                          marked ? QVariant(MarkedPalette(palette).base()) : QVariant());
            cell->setToolTip(marked ? message : QString());
        }
    }
}

void PairTable::FlagRowsWithFirst(const QList<int>& numbers, const QString& note,
                                  const QPalette& palette)
{
    const QSignalBlocker blocker(this);
    const QColor base = palette.color(QPalette::Base);
    const QColor amber = base.lightnessF() < 0.5 ? QColor(0x6a, 0x55, 0x10) : QColor(0xff, 0xe8, 0x9a);
    for (int row = 0; row < rowCount(); ++row) {
        QTableWidgetItem* first = item(row, 0);
        bool whole = false;
        // With 400 among the numbers, " 400 " is flagged, while "400.5" and an empty cell leave
        // whole false. Testing whole keeps unreadable text, which converts to 0, from matching a 0
        // in the list.
        const int number = first ? first->text().trimmed().toInt(&whole) : 0;
        const bool flagged = whole && numbers.contains(number);
        for (int column = 0; column < 2; ++column) {
            if (QTableWidgetItem* cell = item(row, column)) {
                // UserRole remembers which cells were flagged here. Cells neither flagged now nor
                // before are skipped, so a red mark set on them by MarkCell survives.
                if (flagged || cell->data(Qt::UserRole).toBool()) {
                    cell->setData(Qt::BackgroundRole, flagged ? QVariant(QBrush(amber)) : QVariant());
                    cell->setToolTip(flagged ? note : QString());
                    cell->setData(Qt::UserRole, flagged);
                }
            }
        }
    }
}

void PairTable::AddRow()
{
    const int row = rowCount();
    {
        // The blocker ends with this scope: adding the blank row is silent, but the typing that
        // follows must reach rowsChanged.
        const QSignalBlocker blocker(this);
        AppendRow({});
    }
    setCurrentCell(row, 0);
    editItem(item(row, 0));
}

void PairTable::RemoveSelectedRows()
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && currentRow() >= 0)
        rows << currentRow();
    // Rows go from the bottom up, because each removal shifts the rows below it. Taking out 1
    // before 3 would turn the old row 3 into row 2, and the wrong one would go.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        removeRow(row);
    // Removing a row does not fire itemChanged, so the signal is sent by hand, once for the whole
    // batch.
    emit rowsChanged();
}

QWidget* NewPairTableButtons(PairTable* table, const QString& what, const QString& addText,
                             const QString& removeText)
{
    // The box has no parent yet, so the caller must place it in a layout or widget that takes
    // ownership.
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* add = new QPushButton(addText);
    add->setObjectName(QStringLiteral("add") + what + QStringLiteral("Button"));
    auto* remove = new QPushButton(removeText);
    remove->setObjectName(QStringLiteral("remove") + what + QStringLiteral("Button"));
    layout->addWidget(add);
    layout->addWidget(remove);
    layout->addStretch();
    QObject::connect(add, &QPushButton::clicked, table, &PairTable::AddRow);
    QObject::connect(remove, &QPushButton::clicked, table, &PairTable::RemoveSelectedRows);
    return box;
}

} // namespace tarvello::ui
