// File > Reconcile with Statement... in the planner window: the lender's statement of
// the fixtures beside its plan, a changed cent marked in the table (by a mark, bold and
// an accessible description, not by colour alone), the date order asked for, and Use
// These Terms changing the plan as the user would, with its Undo.

#include "engine/loan_plan.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/reconcile_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// The macro has to expand to a string literal, because it is joined with the file name at compile
// time.
const QString kGerman = QStringLiteral(TARVELLO_TEST_DATA_DIR "/statement_de.csv");

// Collects the item texts in row order, so that a test can compare the whole list or pick one
// position.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int k = 0; k < list->count(); ++k)
        texts << list->item(k)->text();
    return texts;
}

} // namespace

// A test gets its planner from Planner(), which answers the dialog's questions in advance and
// opens it through the menu action, then reaches the dialog and its widgets by object name.
class ReconcileDialogTest : public QObject
{
    Q_OBJECT

private:
    // A planner with the German statement's loan: 24000 at 4.5 % for 24 months from
    // 1 January 2027; the statement opened is `file`.
    std::unique_ptr<PlannerWindow> Planner(const QString& file,
                                           std::optional<StatementDateOrder> order = {})
    {
        // Amounts are expected with a decimal point in the planner although the statement writes a
        // comma, so 1.047,55 there is 1047.55 in the expected texts.
        auto planner = std::make_unique<PlannerWindow>(NumberSeparators{'.', ','});
        PlanEntryTexts texts;
        texts.principal = "24000";
        texts.rate = "4.5";
        texts.months = "24";
        texts.perYear = 12;
        texts.start = "2027-01-01";
        planner->SetEntryTexts(texts);
        // Cleared per planner, so that an empty asked_ afterwards means this statement raised no
        // question about dates.
        asked_.clear();
        // The answers must be in place before the action is triggered below. The file and the
        // order are captured by value, as the callbacks can outlive this call; asked_ is reached
        // through the test object.
        ReconcileDialog::SetQuestions(
            {[file](QWidget*) { return file; },
             [this, order](QWidget*, const QString& example) {
                 // Keeps the example date the question was asked with; returning an empty order
                 // stands for a cancelled question.
                 asked_ = example;
                 return order;
             }});
        // The tests look for the dialog as soon as this returns, so the action has to have opened
        // it by then without waiting for the user.
        planner->findChild<QAction*>(QStringLiteral("reconcileAction"))->trigger();
        return planner;
    }

    // Null when no dialog was opened. The dialog is found among the planner's descendants, so the
    // pointer must not be used after the planner is gone.
    static ReconcileDialog* Dialog(const PlannerWindow& planner)
    {
        return planner.findChild<ReconcileDialog*>(QStringLiteral("reconcileDialog"));
    }

    // The German statement with one cent more interest in row 17, in a file of its own.
    QString ChangedStatement()
    {
        QFile source(kGerman);
        if (!source.open(QIODevice::ReadOnly))
            return QString();
        QByteArray bytes = source.readAll();
        // The leading line break ties the match to the start of a row, and the three escaped bytes
        // are the euro sign in UTF-8. The match ends just before the interest amount.
        const QByteArray row17 = "\n17;01.05.2028;1.047,55 \xE2\x82\xAC;";
        const qsizetype at = bytes.indexOf(row17);
        if (at < 0)
            return QString();
        const qsizetype interest = at + row17.size();
        const qsizetype end = bytes.indexOf(" \xE2\x82\xAC", interest);
        QByteArray cents = bytes.mid(interest, end - interest);  // "30,90"
        // Removing the comma gives whole cents, so "30,90" becomes 3090 and then 3091. This works
        // for amounts without a grouping point.
        const int value = cents.replace(",", "").toInt() + 1;
        // 3091 is split into 30 and 91 again; the padding keeps two digits of cents, so 5 would be
        // written as 05.
        bytes.replace(interest, end - interest,
                      QByteArray::number(value / 100) + "," +
                          QByteArray::number(value % 100).rightJustified(2, '0'));
        const QString name = dir_.filePath(QStringLiteral("changed.csv"));
        QFile file(name);
        // A short write counts as a failure too, and an empty name tells the caller. On success
        // the file is closed on return, before the dialog reads it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return name;
    }

    // Shared by the tests of this object, so the files written into it have different names; it is
    // removed with the object.
    QTemporaryDir dir_;
    QString asked_;

private slots:
    void showsTheStatementBesideThePlanAndTheTermsThatMatch()
    {
        const auto planner = Planner(kGerman);
        ReconcileDialog* dialog = Dialog(*planner);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("reconcileTable"));
        QCOMPARE(table->rowCount(), 24);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2027-01-01"));
        // One month's interest on the full loan: 24000 × 4.5 % / 12 = 90.00.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("90.00"));  // interest
        QCOMPARE(table->item(23, 5)->text(), QStringLiteral("0.00"));  // balance
        // Columns 2 to 5 hold the amounts that are compared; bold is one of the marks for a
        // difference, so none may be bold here.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 2; c < 6; ++c)
                QVERIFY2(!table->item(r, c)->font().bold(), qPrintable(table->item(r, c)->text()));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("reconcileSummary"))->text(),
                 QStringLiteral("Statement rows: 24\nMatching rows with the plan's terms: 24 of 24"));
        const QStringList terms =
            Texts(dialog->findChild<QListWidget*>(QStringLiteral("matchingTerms")));
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of stopping the program.
        QCOMPARE(terms.value(0),
                 QStringLiteral("rounding half-up, payment rounded to nearest, day count periodic"));
        QVERIFY(terms.contains(QStringLiteral("rounding report, day count periodic")));
        QVERIFY(terms.contains(QStringLiteral("rounding report, day count periodic, payment as on "
                                              "the statement (1047.55)")));
        const QStringList choices =
            Texts(dialog->findChild<QListWidget*>(QStringLiteral("readerChoices")));
        QVERIFY(choices.contains(QStringLiteral("separator: semicolon")));
        QVERIFY(choices.contains(QStringLiteral("column 'Restschuld': balance, decimal mark ','")));
        // Dates such as 01.05.2028 would fit either order by their digits, yet with points between
        // them the user is not asked.
        QVERIFY(asked_.isEmpty());
    }

    void marksEachDifferingCellNotByColourAlone()
    {
        const QString changed = ChangedStatement();
        QVERIFY(!changed.isEmpty());
        const auto planner = Planner(changed);
        ReconcileDialog* dialog = Dialog(*planner);
        QVERIFY(dialog != nullptr);
        const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("reconcileTable"));
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 2; c < 6; ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                // Indexes start at 0, so this is row 17 and its interest, the one cell
                // ChangedStatement() altered. The three checks below require the marks there and
                // their absence in the other amount cells.
                const bool marked = r == 16 && c == 2;
                QCOMPARE(item->font().bold(), marked);
                QCOMPARE(item->text().startsWith(QChar(0x2260)), marked);
                QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString().isEmpty(), !marked);
            }
        // The statement's amount comes first, after the not-equal sign, and the plan's follows in
        // parentheses.
        QCOMPARE(table->item(16, 2)->text(), QStringLiteral("\u2260 30.91 (30.90)"));
        // Rows 18 to 24 carry no marks either, yet the count is 16 and not 23: it stops at the
        // first difference.
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("reconcileSummary"))
                    ->text()
                    .endsWith(QStringLiteral("16 of 24\nFirst difference: row 17, interest 30.91 "
                                             "on the statement, 30.90 in the plan")));
        QCOMPARE(Texts(dialog->findChild<QListWidget*>(QStringLiteral("matchingTerms"))),
                 QStringList{"No terms match every row; closest: rounding half-up, payment "
                             "rounded to nearest, day count periodic (rows 1 to 16)"});
        // With no terms that match the whole statement there is nothing to apply.
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("useTermsButton"))->isEnabled());
    }

    void asksForTheOrderOfDayAndMonth_data()
    {
        QTest::addColumn<std::optional<StatementDateOrder>>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("day/month") << std::optional(StatementDateOrder::DayMonth) << true;
        // An empty answer is the user cancelling the question, after which no dialog may appear.
        QTest::newRow("cancelled") << std::optional<StatementDateOrder>() << false;
    }

    void asksForTheOrderOfDayAndMonth()
    {
        QFETCH(std::optional<StatementDateOrder>, answer);
        QFETCH(bool, opened);
        const QString name = dir_.filePath(QStringLiteral("slashes.csv"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both dates can be read as day/month or month/day, so the file cannot settle the order.
        // The amounts fit the loan: 1047.55 − 90.00 repays 957.55, and 23042.45 × 0.375 % is
        // 86.41.
        file.write("date,payment,interest\n01/01/2027,1047.55,90.00\n01/02/2027,1047.55,86.41\n");
        // Closing flushes the text to disk; the file object is still in scope when the dialog
        // reads the statement.
        file.close();
        const auto planner = Planner(name, answer);
        QCOMPARE(asked_, QStringLiteral("01/01/2027"));
        ReconcileDialog* dialog = Dialog(*planner);
        QCOMPARE(dialog != nullptr, opened);
        if (dialog != nullptr)
            QVERIFY(Texts(dialog->findChild<QListWidget*>(QStringLiteral("readerChoices")))
                        .contains(QStringLiteral("dates day/month/year, as chosen")));
    }

    void useTheseTermsChangesThePlanAsTheUserWouldAndUndoTakesItBack()
    {
        const auto planner = Planner(kGerman);
        ReconcileDialog* dialog = Dialog(*planner);
        QVERIFY(dialog != nullptr);
        // Attached after the planner is filled in, so that setting up the entries is not counted.
        QSignalSpy edited(planner.get(), &PlannerWindow::entriesChanged);
        auto* use = dialog->findChild<QPushButton*>(QStringLiteral("useTermsButton"));
        auto* undo = dialog->findChild<QPushButton*>(QStringLiteral("undoTermsButton"));
        QVERIFY(use->isEnabled());
        QVERIFY(!undo->isEnabled());
        const PlanEntryTexts before = planner->EntryTexts();
        QTest::mouseClick(use, Qt::LeftButton);
        // However many entries the terms touch, the change is announced once.
        QCOMPARE(edited.count(), 1);
        QVERIFY(undo->isEnabled());
        QVERIFY(planner->Plan() != nullptr);
        // The payment of 1047.55 in cents, the same as on the statement.
        QCOMPARE(AmountToCents(planner->Plan()->Summary().regularPayment), 104755);
        QTest::mouseClick(undo, Qt::LeftButton);
        // Taking the terms back is announced as an edit of its own, and the button is then
        // disabled again.
        QCOMPARE(edited.count(), 2);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(planner->EntryTexts().start, before.start);
        QCOMPARE(planner->EntryTexts().principal, before.principal);
    }
};

// The class declares Q_OBJECT in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(ReconcileDialogTest)
#include "reconcile_dialog_test.moc"
