#pragma once
// The planner's entry widgets and their marks: number fields that admit only the
// characters of a number, two-column tables of (payment, amount) rows edited live, and
// the colours that mark a field whose entry fails its check.

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QTableWidget>

#include <string>
#include <utility>
#include <vector>

#include "controls/KvAlignEdit.h"
#include "engine/number_text.h"

class QPushButton;

namespace tarvello::ui {

// The colour of a message on this palette: a red that reads on light and dark windows.
QColor MessageColour(const QPalette& palette);

// The palette of a field marked as failing its check: its base tinted with the red.
QPalette MarkedPalette(const QPalette& palette);

// Marks a field (or clears the mark) with the message as its tooltip. The field's own
// tooltip is kept aside when it is first marked and comes back when the mark goes.
void MarkField(QWidget* field, bool marked, const QString& message);

// A field of a number: right-aligned, refusing keystrokes that cannot be part of a
// written number (as the main window's fields do), the window's decimal separator
// admitted besides "." and its thousands separator read as grouping. Wide enough for
// 000,000,000.00.
TKvAlignEdit* NewNumberField(const QString& objectName, const QString& accessibleName,
                             const QString& tip, const NumberSeparators& separators);

// A field's entry as the engine is to read it: a number field's ReadText (grouping
// dropped, the other decimal mark read where it cannot be grouping), any other field's
// text as it stands.
std::string EntryText(const QLineEdit* field);

// A table of rows of two texts, such as (payment, amount), edited in place: every
// keystroke in a cell reaches the table at once, so the results follow the typing. With
// a flag title, a third column holds a check box per row (such as "every year").
class PairTable : public QTableWidget
{
    Q_OBJECT

public:
    struct Row {
        std::string first, second;
        bool flag = false;
    };

    PairTable(const QString& objectName, const QString& firstTitle, const QString& secondTitle,
              const QString& flagTitle = QString(), QWidget* parent = nullptr);

    // The rows as typed, empty cells as "".
    std::vector<Row> Rows() const;
    // Replaces every row.
    void SetRows(const std::vector<Row>& rows);

    // Marks one cell (row, column 0 or 1) with a message; row -1 clears every mark.
    void MarkCell(int row, int column, const QString& message, const QPalette& palette);

    // Flags rows whose first cell holds one of the given whole numbers (such as lump
    // sums after the last payment) with a note as their tooltip, in a warning colour.
    void FlagRowsWithFirst(const QList<int>& numbers, const QString& note, const QPalette& palette);

    // Adds an empty row and starts editing its first cell.
    void AddRow();
    // Removes the selected rows, or the current one.
    void RemoveSelectedRows();

signals:
    // A cell was typed into, or a row added or removed.
    void rowsChanged();

private:
    void AppendRow(const Row& row);

    bool flagged_ = false;
};

// The Add and Remove buttons of a PairTable, in a row, named "add" + what + "Button" and
// "remove" + what + "Button".
QWidget* NewPairTableButtons(PairTable* table, const QString& what, const QString& addText,
                             const QString& removeText);

} // namespace tarvello::ui
