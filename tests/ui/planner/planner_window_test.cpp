// The loan planner window as a user drives it: typing entries, reading the comparison,
// mistakes marked at their field, the schedule with its yearly subtotals, the CSV export,
// a print through the preview to a PDF file, and F1.

#include "ui/planner/planner_window.h"
#include "ui/planner/plan_charts.h"
#include "ui/planner/plan_printout.h"
#include "ui/planner/plan_table_model.h"

#include "tests/ui/window_test_support.h"

#include <QAbstractItemModel>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QAbstractButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QComboBox>
#include <QTest>

#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

// Drives a PlannerWindow through its child widgets, found by object name, and compares the texts,
// files and PDFs it produces with worked-out figures. For each test init() sets up a fresh message
// box recorder and cleared choices. open() then builds the window with dialog callbacks that
// answer from exportChoice_ and preview_, read when a dialog is asked for, so a test may set them
// before or after open(). Results follow typed entries after a pause and a worker thread, so tests
// wait for them with the QTRY macros. The metatypes let separators and dialects be columns of test
// data.
Q_DECLARE_METATYPE(tarvello::NumberSeparators)
Q_DECLARE_METATYPE(tarvello::CsvDialect)

namespace {

// Stands in for the CSV file dialog in both directions: confirm, fileName and dialect are the
// answer given to the window, while suggested and asked record what the window proposed and how
// often it asked.
struct ExportChoice {
    bool confirm = true;
    QString fileName;
    CsvDialect dialect = CsvDialect::Standard;
    CsvDialect suggested = CsvDialect::Standard;
    int asked = 0;
};

// A missing child ends the whole test program through qFatal, so callers use the result without a
// null check. Renaming a widget in the window therefore stops the run here, with the missing name
// in the message.
template <typename T>
T* Find(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no %s", name);
    return child;
}

QString TextOf(QWidget& window, const char* label)
{
    return Find<QLabel>(window, label)->text();
}

// Types into a field as a user does, replacing what it held.
void Type(QWidget& window, const char* field, const QString& text)
{
    auto* edit = Find<QLineEdit>(window, field);
    edit->selectAll();
    // The field is emptied first, so an empty text leaves it empty. The text then arrives as key
    // events, which pass the field's input filter and count as the user's edits; setText would do
    // neither.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Adds a lump sum by button and writes both cells through the table's items, without opening a
// cell editor.
void AddLump(QWidget& window, const QString& period, const QString& amount)
{
    QTest::mouseClick(Find<QPushButton>(window, "addLumpButton"), Qt::LeftButton);
    auto* table = Find<QTableWidget>(window, "lumpTable");
    // The button must append its row at the end with both items in place. The first lump sum goes
    // to row 0, a second to row 1; tests that read item(0, 0) rely on this.
    const int row = table->rowCount() - 1;
    table->item(row, 0)->setText(period);
    table->item(row, 1)->setText(amount);
}

// Converts a PDF to text with the external pdftotext program, keeping the page layout. A firstPage
// of 0 means the whole document; otherwise only firstPage to lastPage is read. Each page's text
// ends with a form feed, which the tests count to get the number of pages.
QString PdfText(const QString& fileName, int firstPage = 0, int lastPage = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage)
                  << QStringLiteral("-l") << QString::number(lastPage);
    arguments << fileName << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral(PDFTOTEXT_PROGRAM), arguments);
    // A program that does not start, takes over a minute or reports an error gives an empty text,
    // so the caller's search for expected words fails.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The figures below are the mortgage report's: the plan runs under its rounding rule.
void UseReportRule(QWidget& window)
{
    auto* rounding = window.findChild<QComboBox*>(QStringLiteral("roundingCombo"));
    QVERIFY(rounding);
    // Looked up by the item's data, not its visible text, so the wording in the list can change
    // without breaking the tests.
    const int report = rounding->findData(QStringLiteral("report"));
    rounding->setCurrentIndex(report);
    // Qt emits activated only when the user picks an item, not for setCurrentIndex, so the signal
    // is sent by hand to make this count as the user's choice.
    emit rounding->activated(report);
}

class PlannerWindowTest : public QObject
{
    Q_OBJECT

private:
    // In place for the whole of each test. Most mistakes belong in the status line, so many tests
    // end by checking that no box was shown.
    std::unique_ptr<RecordingMessageBoxes> boxes_;
    std::unique_ptr<PlannerWindow> window_;
    ExportChoice exportChoice_;
    // What to do with the preview dialog. Left empty, a preview request returns at once without
    // showing anything.
    std::function<void(QPrintPreviewDialog&)> preview_;

    // A planner with 100000 at 6 % over 360 months, paid monthly, as the mortgage
    // screen hands it over.
    void open(NumberSeparators separators = {'.', ','})
    {
        PlannerDialogs dialogs;
        dialogs.chooseCsvFile = [this](QWidget*, QString& fileName, CsvDialect& dialect) {
            ++exportChoice_.asked;
            // The dialect comes in as the window's suggestion and goes out as the user's choice,
            // so it has to be recorded before it is overwritten below.
            exportChoice_.suggested = dialect;
            fileName = exportChoice_.fileName;
            dialect = exportChoice_.dialect;
            return exportChoice_.confirm;
        };
        // Printing is declined by default, so no test reaches a real printer by accident. The test
        // that prints supplies its own callback.
        dialogs.confirmPrint = [](QWidget*, QPrinter&) { return false; };
        dialogs.runPreview = [this](QPrintPreviewDialog& dialog) {
            if (preview_)
                preview_(dialog);
        };
        window_ = std::make_unique<PlannerWindow>(separators, nullptr, dialogs);
        // The rule is chosen before the loan is handed over, so the figures of these entries are
        // worked out under it.
        UseReportRule(*window_);
        window_->SetLoanEntries(QStringLiteral("100000"), QStringLiteral("6"),
                                QStringLiteral("360"), QStringLiteral("1"));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The plan is worked out on a worker thread: its figures come shortly.
        QTRY_VERIFY(!window_->Working());
    }

private slots:
    // Qt Test runs this before every test function and again for each row of its data, so no row
    // sees the choices or boxes of the one before.
    void init()
    {
        boxes_ = std::make_unique<RecordingMessageBoxes>();
        exportChoice_ = {};
        // A test's preview callback may hold references to that test's local variables, so it must
        // not be carried over into the next test.
        preview_ = {};
    }

    void cleanup()
    {
        // The window goes first, while the recorder is still there to catch a box shown during its
        // destruction.
        window_.reset();
        boxes_.reset();
    }

    void prefilledLoanShowsItsSchedule()
    {
        open();
        QCOMPARE(Find<QLineEdit>(*window_, "principalEdit")->text(), QStringLiteral("100000"));
        QCOMPARE(TextOf(*window_, "planRegularPayment"), QStringLiteral("599.55"));
        QCOMPARE(TextOf(*window_, "planPayments"), QStringLiteral("360"));
        // 360 payments of 599.55 come to 215,838.00, which is 115,838.00 more than the loan. The
        // other 0.42 is what rounding each month's figures to cents adds over the term.
        QCOMPARE(TextOf(*window_, "planTotalInterest"), QStringLiteral("115,838.42"));
        QCOMPARE(TextOf(*window_, "timeSaved"), QStringLiteral("none"));
        // 360 payments and the totals row.
        QCOMPARE(Find<QTableView>(*window_, "scheduleTable")->model()->rowCount(), 361);
    }

    // Each row names one label to wait for and its figure. An empty interestSaved means that the
    // savings are not compared for that row.
    void comparisonFollowsTheEntries_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("extraFrom");
        QTest::addColumn<QStringList>("lumps");   // "period:amount"
        QTest::addColumn<bool>("recast");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("interestSaved");
        QTest::addColumn<QString>("timeSaved");

        // 360 - 252 = 108 payments saved, which is 9 years. The interest falls from 115,838.42 to
        // 75,938.02, a difference of 39,900.40; the export test finds the same 75938.02 in its
        // last line.
        QTest::newRow("extra 100 each month")
            << "100" << "" << QStringList{} << false << "planPayments" << "252"
            << "39,900.40" << "9 years";
        // Recasting lowers the regular payment from 599.55 to 538.85 instead of ending the loan
        // sooner, so interest is saved but no time.
        QTest::newRow("lump with recast keeps the term")
            << "" << "" << QStringList{"12:10000"} << true << "planFinalRegularPayment"
            << "538.85" << "11,123.79" << "none";
        // 4000 and 6000 in payment 12 must give exactly the figures of the single 10000 above, so
        // a repeated period adds up rather than replacing the earlier sum.
        QTest::newRow("two lumps in one payment add up")
            << "" << "" << QStringList{"12:4000", "12:6000"} << true
            << "planFinalRegularPayment" << "538.85" << "11,123.79" << "none";
        QTest::newRow("extra from the 13th payment")
            << "100" << "13" << QStringList{} << false << "basePayments" << "360"
            << QString() << QString();
    }

    void comparisonFollowsTheEntries()
    {
        QFETCH(QString, extra);
        QFETCH(QString, extraFrom);
        QFETCH(QStringList, lumps);
        QFETCH(bool, recast);
        QFETCH(QString, label);
        QFETCH(QString, figure);
        QFETCH(QString, interestSaved);
        QFETCH(QString, timeSaved);

        open();
        Type(*window_, "extraEdit", extra);
        Type(*window_, "extraFromEdit", extraFrom);
        // Splits a lump at its colon: "12:4000" becomes period 12 and amount 4000.
        for (const QString& lump : lumps)
            AddLump(*window_, lump.section(QLatin1Char(':'), 0, 0),
                    lump.section(QLatin1Char(':'), 1, 1));
        Find<QCheckBox>(*window_, "recastCheck")->setChecked(recast);

        // The figures arrive later from the worker thread. Once the awaited one is there, the
        // savings belong to the same plan and are compared without waiting.
        QTRY_COMPARE(TextOf(*window_, label.toLatin1().constData()), figure);
        if (!interestSaved.isEmpty()) {
            QCOMPARE(TextOf(*window_, "interestSaved"), interestSaved);
            QCOMPARE(TextOf(*window_, "timeSaved"), timeSaved);
            // The 108 is fixed because just one row saves time. A new row with another time saved
            // needs its own count here.
            QCOMPARE(TextOf(*window_, "paymentsSaved"),
                     timeSaved == QLatin1String("none") ? QString() : QStringLiteral("108 payments"));
        }
        // The loan without extras is the yardstick, so its payment stays at 599.55 whatever is
        // added to the plan.
        QCOMPARE(TextOf(*window_, "baseRegularPayment"), QStringLiteral("599.55"));
        QVERIFY(boxes_->shown.isEmpty());
    }

    // A lump sum's figures follow its cell as it is typed, before the cell is left.
    void lumpSumCellUpdatesAsTyped()
    {
        open();
        QTest::mouseClick(Find<QPushButton>(*window_, "addLumpButton"), Qt::LeftButton);
        auto* periodEditor = Find<QLineEdit>(*window_, "lumpCellEdit");
        QTest::keyClicks(periodEditor, QStringLiteral("12"));
        QTest::keyClick(periodEditor, Qt::Key_Tab);
        auto* table = Find<QTableWidget>(*window_, "lumpTable");
        QTRY_COMPARE(table->currentColumn(), 1);
        // The amount's editor has the focus once the period's has gone.
        QTRY_VERIFY(QApplication::focusWidget() != periodEditor);
        // Both cell editors carry the same object name, and the period's may not be deleted yet,
        // so a search by name could return the old one. The focus tells which editor is the
        // amount's.
        auto* amountEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(amountEditor != nullptr);
        QCOMPARE(amountEditor->objectName(), QStringLiteral("lumpCellEdit"));
        QTest::keyClicks(amountEditor, QStringLiteral("10000"));
        QTRY_COMPARE(TextOf(*window_, "interestSaved"), QStringLiteral("36,563.52"));
        // The editor is still open, which shows that the figures came from the typing and not from
        // leaving the cell. Without recasting, the 10000 shortens the loan from 360 to 283
        // payments.
        QVERIFY(amountEditor->isVisible());
        QCOMPARE(TextOf(*window_, "planPayments"), QStringLiteral("283"));
    }

    // Opened, the keyboard is in the amount field: the first number typed is kept.
    void keyboardStartsInTheAmount()
    {
        open();
        // Qt gives keyboard focus only to widgets of the active window, so the window is activated
        // before the focus is looked at.
        QApplication::setActiveWindow(window_.get());
        QTRY_COMPARE(QApplication::focusWidget(), Find<QLineEdit>(*window_, "principalEdit"));
        // Amount fields take only what a number can hold, as the main window's do.
        Type(*window_, "extraEdit", QStringLiteral("1x0o0"));
        // The letters x and o are dropped as they are typed, which leaves the three digits 1, 0
        // and 0.
        QCOMPARE(Find<QLineEdit>(*window_, "extraEdit")->text(), QStringLiteral("100"));
    }

    // Ctrl+E exports from every entry, although a line edit takes it for "end of line".
    void exportKeyWorksFromEveryEntry_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* field : {"principalEdit", "rateEdit", "monthsEdit", "startEdit",
                                  "extraEdit", "extraFromEdit", "extraUntilEdit"})
            QTest::newRow(field) << QString::fromLatin1(field);
        QTest::newRow("compounding") << QStringLiteral("compoundingCombo");
    }

    void exportKeyWorksFromEveryEntry()
    {
        QFETCH(QString, field);
        open();
        // The export is cancelled, so no file is needed; the test only counts how often the file
        // was asked for.
        exportChoice_.confirm = false;
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto* widget = window_->findChild<QWidget*>(field);
        QVERIFY(widget != nullptr);
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        // The key goes to whichever widget really holds the focus, since hasFocus() is also true
        // when a focus proxy inside the field has it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exportChoice_.asked, 1);
    }

    // Ctrl+C on the schedule copies the selected rows, with the column titles, as
    // tab-separated lines.
    void copyTakesTheSelectedRowsWithTitles()
    {
        open();
        auto* table = Find<QTableView>(*window_, "scheduleTable");
        table->selectRow(0);
        // Adds the second row to the selection; calling selectRow() again would replace the first.
        table->selectionModel()->select(table->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::setActiveWindow(window_.get());
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The titles and two payments. Empty parts were skipped in the split, so a line end after
        // the last row does not count as a fourth line.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Payment\t")) && lines[0].contains(QStringLiteral("\tBalance")),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1].split(QLatin1Char('\t')).first(), QStringLiteral("1"));
        // The first payment repays 599.55 - 500.00 = 99.55 and leaves 99,900.45. The second bears
        // 499.50 interest, repays 100.05 and leaves 99,800.40. The tabs on both sides make sure
        // that a whole cell is matched.
        QVERIFY2(lines[2].contains(QStringLiteral("\t99,800.40\t")), qPrintable(lines[2]));
    }

    // A lump sum after the last payment is not paid: its row and the notes say so.
    void lumpAfterTheLastPaymentIsFlagged()
    {
        open();
        AddLump(*window_, QStringLiteral("400"), QStringLiteral("5000"));
        QTRY_VERIFY(TextOf(*window_, "planNotes").contains(QStringLiteral("after the last payment (360)")));
        auto* lumps = Find<QTableWidget>(*window_, "lumpTable");
        QVERIFY(lumps->item(0, 0)->toolTip().contains(QStringLiteral("not paid")));
        // Payment 12 lies within the 360, so both the note and the cell's tip have to go, not just
        // be replaced.
        lumps->item(0, 0)->setText(QStringLiteral("12"));
        QTRY_VERIFY(TextOf(*window_, "planNotes").isEmpty());
        QVERIFY(lumps->item(0, 0)->toolTip().isEmpty());
    }

    // The chart's amounts carry the window's thousands separator.
    void chartAxesGroupThousands()
    {
        open({',', '.'});
        QChart* chart = Find<QChartView>(*window_, "balanceChart")->chart();
        // A category axis shows texts supplied by the program, which is how its labels can carry
        // the window's own separators.
        auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(axis != nullptr);
        // The loan of 100000 written with a dot between the thousands, as passed to open().
        QVERIFY2(axis->categoriesLabels().contains(QStringLiteral("100.000")),
                 qPrintable(axis->categoriesLabels().join(QLatin1Char('|'))));
    }

    // What another part of the program uses: the entries read and written as texts, a
    // signal on each change by the user, and the File menu to add commands to.
    void entriesAsTextsAndTheFileMenu()
    {
        open();
        QSignalSpy changes(window_.get(), &PlannerWindow::entriesChanged);
        PlanEntryTexts texts = window_->EntryTexts();
        QCOMPARE(texts.principal, std::string("100000"));
        texts.extra = "100";
        texts.start = "2027-01";
        texts.lumps = {{"12", "10000"}};
        window_->SetEntryTexts(texts);
        // Entries set by the program are not a change by the user and send no signal; otherwise
        // loading a plan would look like editing it.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(Find<QLineEdit>(*window_, "extraEdit")->text(), QStringLiteral("100"));
        QCOMPARE(Find<QTableWidget>(*window_, "lumpTable")->item(0, 1)->text(), QStringLiteral("10000"));
        // Asked for without waiting: a plan has to be available right after the entries are set.
        QVERIFY(window_->Plan() != nullptr);
        QCOMPARE(window_->EntryTexts().lumps.size(), std::size_t(1));
        Type(*window_, "extraEdit", QStringLiteral("50"));
        // Replacing the text takes several key presses, each of which may signal, so only a lower
        // limit is checked.
        QVERIFY(changes.count() >= 1);

        auto* file = Find<QMenu>(*window_, "plannerFileMenu");
        QCOMPARE(window_->menuBar()->actions().first()->menu(), file);
        QStringList names;
        // Separators are left out, so the list below fixes the commands and their order but not
        // their grouping. A command added to this menu has to be added there too.
        for (const QAction* action : file->actions())
            if (!action->isSeparator())
                names << action->objectName();
        QCOMPARE(names, (QStringList{"exportCsvAction", "printAction", "printPreviewAction",
                                     "reconcileAction", "closeAction"}));
    }

    void entriesReadWithTheWindowsSeparators()
    {
        open({',', '.'});
        Type(*window_, "extraEdit", QStringLiteral("100,00"));
        // The 100,00 is read as one hundred, not ten thousand: the saving is the 39,900.40 of a
        // 100 extra, written with the window's separators.
        QTRY_COMPARE(TextOf(*window_, "interestSaved"), QStringLiteral("39.900,40"));
    }

    // Each expected text is only the beginning of the message. For a lump sum the text is the
    // amount of a new row for payment 12.
    void badEntryIsMarkedAtItsField_data()
    {
        QTest::addColumn<QString>("field");      // "" for a lump sum
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("principal 0") << "principalEdit" << "0" << "Invalid Principal Value";
        QTest::newRow("term not a whole number") << "monthsEdit" << "12.5"
                                                 << "'12.5' is not a valid integer value";
        QTest::newRow("extra below 0") << "extraEdit" << "-5" << "Invalid Extra Payment";
        // Payments are counted from 1, so 0 is a number but not a payment.
        QTest::newRow("extra from payment 0") << "extraFromEdit" << "0"
                                              << "Invalid First Period of the Extra Payment";
        QTest::newRow("month 13") << "startEdit" << "2027-13" << "2027-13: there is no month 13";
        QTest::newRow("lump of 0") << "" << "0" << "Invalid Lump Sum";
    }

    // A bad entry is marked at its field, with its message in the status line (which
    // keeps its room, so nothing moves); the last good figures stay, dimmed, and nothing
    // can be exported from them. Mended, the mark goes and the field's own tip is back.
    void badEntryIsMarkedAtItsField()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        open();
        // A bad lump sum marks the whole table, as its cells are items and not widgets that could
        // carry the mark.
        QWidget* marked = field.isEmpty()
            ? static_cast<QWidget*>(Find<QTableWidget>(*window_, "lumpTable"))
            : Find<QLineEdit>(*window_, field.toLatin1().constData());
        // Taken before the mistake is made, to check at the end that the field gets this very tip
        // back.
        const QString ownTip = marked->toolTip();
        auto* status = Find<QLabel>(*window_, "statusMessage");
        const int statusHeight = status->height();
        auto* schedule = Find<QWidget>(*window_, "schedulePanel");
        // Where the schedule stands once the layout has settled: every layout request
        // handled and the place the same at two looks in a row.
        auto settledPlace = [&] {
            // Starts at a place the panel is not expected to hold, so the first look cannot pass
            // for a match and at least two looks are needed.
            QPoint at(-1, -1);
            const bool settled = QTest::qWaitFor([&] {
                // Delivers the pending layout requests at once, so that the position read next
                // already includes them.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QPoint now = schedule->mapTo(window_.get(), QPoint());
                const bool same = now == at;
                at = now;
                return same;
            });
            // If the panel never comes to rest before the wait runs out, the starting point is
            // returned as the sign of failure, which the caller checks for.
            return settled ? at : QPoint(-1, -1);
        };
        const QPoint tableAt = settledPlace();
        QVERIFY(tableAt != QPoint(-1, -1));
        if (field.isEmpty())
            AddLump(*window_, QStringLiteral("12"), text);
        else
            Type(*window_, field.toLatin1().constData(), text);

        // The mark is a dynamic property. Widgets that never had it return an empty value, which
        // reads as false, so the loop below can ask every widget in the window.
        QTRY_VERIFY(marked->property("invalid").toBool());
        QVERIFY2(status->text().startsWith(expected), qPrintable(status->text()));
        if (!field.isEmpty())
            QVERIFY2(marked->toolTip().startsWith(expected), qPrintable(marked->toolTip()));
        // Only that field is marked, what was typed stays, and the last figures stay.
        for (QWidget* other : window_->findChildren<QWidget*>())
            QCOMPARE(other->property("invalid").toBool(), other == marked);
        if (field.isEmpty())
            QCOMPARE(Find<QTableWidget>(*window_, "lumpTable")->item(0, 1)->text(), text);
        else
            QCOMPARE(Find<QLineEdit>(*window_, field.toLatin1().constData())->text(), text);
        QCOMPARE(TextOf(*window_, "planTotalInterest"), QStringLiteral("115,838.42"));
        // Disabling the label dims the old figure, which stays readable but is clearly not the
        // result of the present entries.
        QVERIFY(!Find<QLabel>(*window_, "planTotalInterest")->isEnabled());
        QVERIFY(Find<QWidget>(*window_, "schedulePanelVeil")->isVisible());
        QVERIFY(Find<QWidget>(*window_, "chartsBoxVeil")->isVisible());
        QCOMPARE(status->height(), statusHeight);
        QCOMPARE(settledPlace(), tableAt);
        QVERIFY(!Find<QPushButton>(*window_, "exportCsvButton")->isEnabled());
        // The old figures are still on screen, yet no plan is handed out, so other code cannot
        // take them for the current ones.
        QVERIFY(window_->Plan() == nullptr);
        QVERIFY(boxes_->shown.isEmpty());

        // Corrected, the mark goes and the plan is back.
        if (field.isEmpty())
            Find<QTableWidget>(*window_, "lumpTable")->item(0, 1)->setText(QStringLiteral("10000"));
        else if (field == QLatin1String("startEdit"))
            Type(*window_, "startEdit", QStringLiteral("2027-12"));
        else
            Type(*window_, field.toLatin1().constData(), field == QLatin1String("monthsEdit")
                                                             ? QStringLiteral("360")
                                                             : QStringLiteral("1"));
        // The mended value need not be the original one: the principal becomes 1, for example. So
        // the checks are for a plan and a clear status line, not for the earlier figures.
        QTRY_VERIFY(!marked->property("invalid").toBool());
        QVERIFY(window_->Plan() != nullptr);
        QVERIFY(status->text().isEmpty());
        QVERIFY(Find<QLabel>(*window_, "planTotalInterest")->isEnabled());
        QVERIFY(!Find<QWidget>(*window_, "schedulePanelVeil")->isVisible());
        QCOMPARE(marked->toolTip(), ownTip);
    }

    void arithmeticFailureIsShownInPlaceOfTheFigures()
    {
        open();
        Type(*window_, "principalEdit", QStringLiteral("1000"));
        // -1200 % a year over 12 payments is -100 % for each, so the growth factor 1 + (-1) is 0.
        // Both numbers are valid entries; the failure comes only from the calculation.
        Type(*window_, "rateEdit", QStringLiteral("-1200"));
        QTRY_VERIFY(!TextOf(*window_, "statusMessage").isEmpty());
        // The line break is part of the match: the message goes on after the arithmetic error.
        QVERIFY(TextOf(*window_, "statusMessage").startsWith(QStringLiteral("Floating point division by zero.\n")));
        QVERIFY(window_->Plan() == nullptr);
        QVERIFY(boxes_->shown.isEmpty());
    }

    void yearlySubtotalsShowAndHide()
    {
        open();
        Type(*window_, "startEdit", QStringLiteral("2027-07"));
        // The first payment is in 2027-07, and the 360th falls 359 months later, in 2057-06.
        QTRY_COMPARE(TextOf(*window_, "planPayoffMonth"), QStringLiteral("2057-06"));
        QAbstractItemModel* model = Find<QTableView>(*window_, "scheduleTable")->model();
        Find<QCheckBox>(*window_, "yearRowsCheck")->setChecked(true);
        // 2027 holds six payments, 2057 six; 31 calendar years, then the totals.
        QCOMPARE(model->rowCount(), 360 + 31 + 1);
        // Rows 0 to 5 are the payments of July to December 2027, so their subtotal is row 6 and
        // January 2028 follows in row 7.
        QCOMPARE(model->index(6, 0).data().toString(), QStringLiteral("Year 2027"));
        // The interest of the first six payments: 500.00 + 499.50 + 499.00 + 498.50 + 497.99 +
        // 497.49 = 2,992.48.
        QCOMPARE(model->index(6, 4).data().toString(), QStringLiteral("2,992.48"));
        QCOMPARE(model->index(7, 1).data().toString(), QStringLiteral("2028-01"));
        // 360 payments, 31 subtotals and the totals make 392 rows, so the last index is 391.
        QCOMPARE(model->index(391, 0).data().toString(), QStringLiteral("Total"));
        QCOMPARE(model->index(391, 4).data().toString(), QStringLiteral("115,838.42"));
        Find<QCheckBox>(*window_, "yearRowsCheck")->setChecked(false);
        QCOMPARE(model->rowCount(), 361);
    }

    void exportWritesTheScheduleAsCsv_data()
    {
        QTest::addColumn<NumberSeparators>("separators");
        QTest::addColumn<CsvDialect>("dialect");
        QTest::addColumn<CsvDialect>("suggested");
        QTest::addColumn<QByteArray>("firstRow");
        QTest::addColumn<QByteArray>("lastRow");

        // The payment of 699.55 is 599.55 plus the extra 100.00. Less 500.00 interest it repays
        // 199.55 and leaves 99800.45. Amounts are written without thousands separators, which
        // would clash with the commas between the fields.
        QTest::newRow("standard")
            << NumberSeparators{'.', ','} << CsvDialect::Standard << CsvDialect::Standard
            << QByteArray("1,2027-01,699.55,100.00,500.00,199.55,99800.45,500.00,199.55\r\n")
            << QByteArray("252,2047-12,");
        // Here the comma is the decimal sign, so the fields are separated by semicolons. Payment
        // 252 comes 251 months after 2027-01, in 2047-12.
        QTest::newRow("semicolon for a decimal comma")
            << NumberSeparators{',', '.'} << CsvDialect::Semicolon << CsvDialect::Semicolon
            << QByteArray("1;2027-01;699,55;100,00;500,00;199,55;99800,45;500,00;199,55\r\n")
            << QByteArray("252;2047-12;");
    }

    void exportWritesTheScheduleAsCsv()
    {
        QFETCH(NumberSeparators, separators);
        QFETCH(CsvDialect, dialect);
        QFETCH(CsvDialect, suggested);
        QFETCH(QByteArray, firstRow);
        QFETCH(QByteArray, lastRow);

        QTemporaryDir folder;
        exportChoice_.fileName = folder.filePath(QStringLiteral("plan.csv"));
        exportChoice_.dialect = dialect;
        open(separators);
        Type(*window_, "extraEdit", separators.decimal == ',' ? QStringLiteral("100,00")
                                                              : QStringLiteral("100.00"));
        Type(*window_, "startEdit", QStringLiteral("2027-01"));
        // Exported at once, before the pause that updates the results has passed.
        QTest::mouseClick(Find<QPushButton>(*window_, "exportCsvButton"), Qt::LeftButton);
        // The suggestion has to follow from the window's separators alone, before the dialog's
        // answer has any effect.
        QCOMPARE(exportChoice_.suggested, suggested);

        QFile file(exportChoice_.fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QByteArray header(kPlanCsvHeader);
        if (dialect == CsvDialect::Semicolon)
            header.replace(',', ';');
        QVERIFY(bytes.startsWith(header + "\r\n" + firstRow));
        // The header and 252 payments, each ending in a line break. The totals row of the table is
        // not exported.
        QCOMPARE(bytes.count("\r\n"), 253);
        // The file ends in a line break that begins at size - 2. Searching back from size - 3
        // passes over it and finds the one before, and adding 2 steps to the start of the last
        // line.
        const QByteArray last = bytes.mid(bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2);
        QVERIFY2(last.startsWith(lastRow), last.constData());
        // The loan ends at a balance of 0.00, with running totals of 75938.02 interest and the
        // full 100000.00 of principal.
        QVERIFY(last.endsWith(dialect == CsvDialect::Semicolon ? "0,00;75938,02;100000,00\r\n"
                                                               : "0.00,75938.02,100000.00\r\n"));
        QVERIFY(boxes_->shown.isEmpty());
    }

    void failedExportSaysSoAndLeavesNoFile()
    {
        QTemporaryDir folder;
        // The folder "missing" does not exist, so the file cannot be opened for writing.
        exportChoice_.fileName = folder.filePath(QStringLiteral("missing/plan.csv"));
        open();
        QTest::mouseClick(Find<QPushButton>(*window_, "exportCsvButton"), Qt::LeftButton);
        QCOMPARE(boxes_->shown.size(), 1);
        QVERIFY2(boxes_->shown[0] == QStringLiteral("Tarvello: Cannot write %1: No such file or directory.")
                                         .arg(exportChoice_.fileName),
                 qPrintable(boxes_->shown[0]));
        // An empty folder shows that the export left no partial file and did not create the
        // missing folder either.
        QVERIFY(QDir(folder.path()).isEmpty());

        // Cancelled, nothing is written and nothing is said.
        boxes_->shown.clear();
        // This path can be written, so only the cancelling explains why no file appears.
        exportChoice_.fileName = folder.filePath(QStringLiteral("plan.csv"));
        exportChoice_.confirm = false;
        QTest::mouseClick(Find<QPushButton>(*window_, "exportCsvButton"), Qt::LeftButton);
        QVERIFY(!QFile::exists(exportChoice_.fileName));
        QVERIFY(boxes_->shown.isEmpty());
    }

    void printPreviewPrintsThePlanToPdf()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));
        preview_ = [&](QPrintPreviewDialog& dialog) {
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
            // Shown without a modal loop, so this callback keeps control and can work the preview
            // itself.
            dialog.show();
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview != nullptr);
            // The preview draws its pages, then prints from them as its print button does.
            QTRY_VERIFY(preview->pageCount() > 0);
            preview->print();
            dialog.close();
        };
        open();
        Type(*window_, "extraEdit", QStringLiteral("100"));
        Type(*window_, "startEdit", QStringLiteral("2027-01"));
        // Waits for the plan with the extra, so that the preview does not print the one before it.
        QTRY_COMPARE(TextOf(*window_, "planPayments"), QStringLiteral("252"));
        QTest::mouseClick(Find<QPushButton>(*window_, "printPreviewButton"), Qt::LeftButton);
        QVERIFY(boxes_->shown.isEmpty());

        const QString first = PdfText(pdf, 1, 1);
        QVERIFY2(first.contains(QStringLiteral("Loan plan")), qPrintable(first));
        QVERIFY(first.contains(QStringLiteral("Interest saved: 39,900.40")));
        QVERIFY(first.contains(QStringLiteral("Time saved: 9 years (108 payments)")));
        QVERIFY(first.contains(QStringLiteral("Balance owed")));
        QVERIFY(first.contains(QStringLiteral("Interest and principal paid each year")));

        // The schedule's pages each begin with the column titles; the last one ends with
        // the last payment and the totals.
        const QString all = PdfText(pdf);
        // One form feed for each page, so this is the page count that the "Page 2 of ..." lines
        // must agree with.
        const int pages = all.count(QLatin1Char('\f'));
        QVERIFY(pages >= 4);
        // Starts at page 2 because the first holds the summary and the charts instead of the
        // schedule.
        for (int page = 2; page <= pages; ++page) {
            const QString text = PdfText(pdf, page, page);
            QVERIFY2(text.contains(QStringLiteral("Balance")) && text.contains(QStringLiteral("Principal")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        }
        const QString last = PdfText(pdf, pages, pages);
        QVERIFY(last.contains(QStringLiteral("2047-12")));
        QVERIFY(last.contains(QStringLiteral("Total")));
        QVERIFY(last.contains(QStringLiteral("75,938.02")));
    }

    void emptyLoanWaitsWithoutMarks()
    {
        open();
        window_->SetLoanEntries({}, {}, {}, {});
        QVERIFY(TextOf(*window_, "statusMessage").startsWith(QStringLiteral("Type the loan")));
        // Each field may have a message label of its own. An empty loan is not a mistake, so only
        // the general status line may show anything.
        for (QLabel* message : window_->findChildren<QLabel*>(QRegularExpression("Message$")))
            QVERIFY(message->objectName() == QLatin1String("statusMessage") || !message->isVisible());
    }

    // Print... with the print dialog confirmed for a PDF file; the yearly subtotals shown
    // in the table are printed too.
    void printPrintsToTheChosenPdf()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        PlannerDialogs dialogs;
        dialogs.confirmPrint = [&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        // Built here and not by open(), whose print callback declines. The window is never shown,
        // so printing must not depend on that.
        window_ = std::make_unique<PlannerWindow>(NumberSeparators{'.', ','}, nullptr, dialogs);
        UseReportRule(*window_);
        window_->SetLoanEntries(QStringLiteral("100000"), QStringLiteral("6"),
                                QStringLiteral("360"), QStringLiteral("1"));
        Find<QCheckBox>(*window_, "yearRowsCheck")->setChecked(true);
        // Print is offered once the plan, worked out on a worker thread, is on show.
        QTRY_VERIFY(Find<QPushButton>(*window_, "printButton")->isEnabled());
        QTest::mouseClick(Find<QPushButton>(*window_, "printButton"), Qt::LeftButton);
        QVERIFY(boxes_->shown.isEmpty());
        const QString text = PdfText(pdf);
        // Without a start month the subtotals go by loan years: 360 payments make 30 of them. With
        // a start month they go by calendar years instead.
        QVERIFY2(text.contains(QStringLiteral("Loan year 30")), qPrintable(text.left(2000)));
        QVERIFY(text.contains(QStringLiteral("115,838.42")));
    }

    // A preview of a very long schedule draws only its first pages; printing draws all.
    void previewOfALongScheduleHoldsOnlyItsFirstPages()
    {
        PlanTableModel model({'.', ','});
        LoanPlanInputs inputs;
        inputs.principal = 100000;
        inputs.rate = 6;
        // A term of 12000 payments makes the schedule far longer than the preview's limit.
        inputs.months = 12000;
        model.SetPlan(std::make_shared<const LoanPlan>(BuildLoanPlan(inputs)));
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const int pages = PlanPageCount(printer, model);
        // If the whole schedule fitted into the preview, the test would prove nothing about
        // cutting it short.
        QVERIFY(pages > kPlanPreviewPages);

        QPrintPreviewWidget preview(&printer);
        // The preview draws through the same PrintPlan call as the real print below, so the limit
        // has to come from PrintPlan telling a preview from an output file.
        connect(&preview, &QPrintPreviewWidget::paintRequested, this,
                [&](QPrinter* target) { PrintPlan(*target, model, {'.', ','}, {}); });
        preview.updatePreview();
        QCOMPARE(preview.pageCount(), kPlanPreviewPages);

        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(PrintPlan(printer, model, {'.', ','}, {}));
        // All pages counted beforehand are in the file, although the same printer has just served
        // a shortened preview.
        QCOMPARE(PdfText(pdf).count(QLatin1Char('\f')), pages);
    }

    // Stopped part way (the progress dialog's Cancel), a print to a file leaves no file.
    void cancelledPrintLeavesNoFile()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("cancelled.pdf"));
        PlanTableModel model({'.', ','});
        model.SetPlan(std::make_shared<const LoanPlan>(BuildLoanPlan(
            PlanOfMortgage({100000, 6, 360, 1}))));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        int calls = 0;
        // The progress callback returns true to go on: calls 1 and 2 do so, and the third returns
        // false and stops the print.
        const bool done = PrintPlan(printer, model, {'.', ','}, [&](int, int) { return ++calls < 3; });
        QVERIFY(!done);
        // Exactly three calls: after the refusal PrintPlan must not ask again or draw on.
        QCOMPARE(calls, 3);
        QVERIFY(!QFile::exists(pdf));
    }

    void f1OpensThePlannersTopic()
    {
        RecordingHelp help;
        open();
        QApplication::setActiveWindow(window_.get());
        Find<QLineEdit>(*window_, "extraEdit")->setFocus();
        // Pressed inside a field, because F1 has to reach the window's help from wherever the user
        // is typing.
        QTest::keyClick(Find<QLineEdit>(*window_, "extraEdit"), Qt::Key_F1);
        QCOMPARE(help.requests, QStringList{QStringLiteral("context 52")});
    }

    // On a dark palette the savings keep the charts' plan colour, light enough to read.
    void savingsReadableOnADarkPalette()
    {
        open();
        QPalette dark = window_->palette();
        dark.setColor(QPalette::Window, QColor(0x30, 0x2f, 0x2e));
        dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
        // The palette changes while the window is open, so the savings label has to recolour
        // itself and not just choose its colour once.
        window_->setPalette(dark);
        const QLabel* saved = Find<QLabel>(*window_, "interestSaved");
        // Asks for the role the label really paints its text with, so the check holds whichever
        // role the window uses.
        const QColor shown = saved->palette().color(saved->foregroundRole());
        QCOMPARE(shown, ChartColours::FromPalette(window_->palette()).plan);
        // Lightness runs from 0 to 1. The window background set above lies at about 0.18, so more
        // than 0.4 stands out from it.
        QVERIFY(shown.lightnessF() > 0.4);
    }

    // Every Alt key of the window has one owner (a menu, a button or a labelled field);
    // a key with two owners does nothing at all.
    void altKeysHaveOneOwnerEach()
    {
        open();
        QMap<QChar, QString> owners;
        // Takes the letter after the first ampersand as the Alt key. Texts without one, or with it
        // at the very end, claim nothing. Case is ignored, so "&Print" and "&past" would clash on
        // p.
        auto claim = [&owners](const QString& text) {
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp < 0 || amp + 1 >= text.size())
                return;
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!owners.contains(key), qPrintable(QStringLiteral("Alt+%1: '%2' and '%3'")
                                                           .arg(key, owners.value(key), text)));
            owners.insert(key, text);
        };
        for (const QAction* menu : window_->menuBar()->actions())
            claim(menu->text());
        for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            // Hidden buttons do not compete for a key. Visibility is judged relative to the
            // window, whatever the state of the window itself.
            if (button->isVisibleTo(window_.get()))
                claim(button->text());
        }
        for (const QLabel* label : window_->findChildren<QLabel*>()) {
            // A label passes its Alt key on to its buddy field, so a label without a buddy owns
            // none.
            if (label->buddy() != nullptr && label->isVisibleTo(window_.get()))
                claim(label->text());
        }
        // Guards against passing for want of anything to compare, for example if the searches
        // above stopped finding the widgets.
        QVERIFY(owners.size() >= 10);
    }
};

// Creates the QApplication that widgets need and runs the tests. The class is declared in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(PlannerWindowTest)
#include "planner_window_test.moc"
