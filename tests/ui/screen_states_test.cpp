// The screen states of the main window as the commands produce them from one another,
// including the paths on which a command leaves earlier values in place.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "engine/transactions.h"
#include "ui/tpanel.h"
#include "ui/print/report_line_view.h"
#include "ui/tv_form1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <tuple>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// Runs command scripts against the main window and compares the state each leaves with an expected
// one. A default-constructed Screen is the state right after start; CalculatorScreen,
// MortgageScreen and ReportView build on it by changing just what differs, and the data rows
// adjust their results further. Observe reads the real window into the same struct, so one
// comparison covers flags, texts and focus together. What is typed in the entry fields is not part
// of a Screen; retryEmptiesItsOwnEntries checks that separately.
const QString kWelcome = QStringLiteral("Select financial transactions from the Main Menu");

// What a screen shows: each control's own visible flag, enabled states and texts.
struct Screen {
    // These defaults are themselves expectations: a builder that doesn't set a field inherits the
    // value from here. Changing one therefore changes what the calculator, mortgage and report
    // rows expect, not just the row for the start.
    int transType = 0;
    QString caption = QStringLiteral("Tarvello");
    bool panel1 = true;
    bool panel5 = true;
    bool panel7 = false;
    bool panel6 = false;
    bool memo = false;
    bool edits = false;      // EntryEdit1 to EntryEdit4 and ResultEdit
    // Stays true in the expected screens. Observe turns it false when one of the other four fields
    // differs from EntryEdit1, so a single flag can stand for five fields without hiding a stray
    // one.
    bool editsTogether = true;  // the five fields are shown or hidden together
    bool label1 = false;
    QString label1Text;
    // Placeholders until a transaction's captions replace them; covered by the welcome
    // panel, so never seen.
    QStringList entryCaptions = {QStringLiteral("222"), QStringLiteral("333"),
                                 QStringLiteral("444"), QStringLiteral("555")};
    QString label6;
    QString status = kWelcome;
    bool calculate = false;  // Calculate, Retry and Cancel
    bool toolButtonsTogether = true;  // all three enabled or all three disabled
    bool statusButtons = false;  // ClearBtn2
    bool printBtn = false;
    bool printItems = false;  // Print1 and PrintSetup1
    bool printItemsTogether = true;
    QString focus;

    // The one list of what equality compares. A member added to Screen but not here is ignored by
    // operator==, so a wrong value in it would pass unnoticed. std::tie holds references, so the
    // tuple must not outlive the Screen.
    auto Fields() const
    {
        return std::tie(transType, caption, panel1, panel5, panel7, panel6, memo, edits,
                        editsTogether, label1, label1Text, entryCaptions, label6, status,
                        calculate, toolButtonsTogether, statusButtons, printBtn, printItems,
                        printItemsTogether, focus);
    }
    bool operator==(const Screen& other) const { return Fields() == other.Fields(); }
};

// The "together" flags are printed just when false, so the text stays short until one of them is
// the reason for a mismatch.
QDebug operator<<(QDebug debug, const Screen& s)
{
    // Puts the stream's spacing back on return, since nospace() below would otherwise stay in
    // force for whatever the caller prints next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "Screen{type " << s.transType << ", caption " << s.caption << ", P1 "
                    << s.panel1 << ", P5 " << s.panel5 << ", P7 " << s.panel7 << ", P6 " << s.panel6
                    << ", memo " << s.memo << ", edits " << s.edits
                    << (s.editsTogether ? "" : " (not together)") << ", L1 " << s.label1 << " "
                    << s.label1Text << ", captions " << s.entryCaptions << ", L6 " << s.label6
                    << ", status " << s.status << ", calc " << s.calculate
                    << (s.toolButtonsTogether ? "" : " (not together)") << ", close "
                    << s.statusButtons << ", printBtn " << s.printBtn << ", print items "
                    << s.printItems << (s.printItemsTogether ? "" : " (not together)") << ", focus "
                    << s.focus << "}";
    return debug;
}

Screen Observe(const TTv_Form1& w)
{
    // isHidden() reads the control's own flag, where isVisible() would also depend on its parents.
    // A panel left shown inside a hidden one thus counts as shown, which the rows that set panel7
    // under a hidden panel5 rely on.
    const auto hidden = [&](const char* name) {
        return Find<QWidget>(w, QString::fromLatin1(name))->isHidden();
    };
    // Looked up as QObject and read through the "enabled" property because the names include both
    // tool buttons and menu actions. QAction is not a QWidget, but both classes have that
    // property.
    const auto enabled = [&](const char* name) {
        return Find<QObject>(w, QString::fromLatin1(name))->property("enabled").toBool();
    };
    Screen s;
    s.transType = w.transType();
    s.caption = w.windowTitle();
    s.panel1 = !hidden("Panel1");
    s.panel5 = !hidden("Panel5");
    s.panel7 = !hidden("Panel7");
    s.panel6 = !hidden("Panel6");
    s.memo = !hidden("Tv_Memo1");
    // EntryEdit1 sets the reference and must be read before the loop. A field agrees when
    // hidden(field) differs from s.edits: with EntryEdit1 shown, edits is true, and a shown
    // EntryEdit2 gives false != true, so editsTogether holds.
    s.edits = !hidden("EntryEdit1");
    for (const char* field : {"EntryEdit2", "EntryEdit3", "EntryEdit4", "ResultEdit"})
        s.editsTogether = s.editsTogether && hidden(field) != s.edits;
    s.label1 = !hidden("Label1");
    s.label1Text = Find<QLabel>(w, QStringLiteral("Label1"))->text();
    // A new Screen already holds the four placeholder captions; without clearing, the list would
    // grow to eight and match no expected screen.
    s.entryCaptions.clear();
    for (const char* label : {"Label2", "Label3", "Label4", "Label5"})
        s.entryCaptions << Find<QLabel>(w, QString::fromLatin1(label))->text();
    s.label6 = Find<QLabel>(w, QStringLiteral("Label6"))->text();
    s.status = Find<TPanel>(w, QStringLiteral("Panel2"))->Caption();
    s.calculate = enabled("CalcBtn");
    s.toolButtonsTogether =
        enabled("RptBtn") == s.calculate && enabled("CancelBtn") == s.calculate;
    s.statusButtons = !hidden("ClearBtn2");
    s.printBtn = !hidden("PrintBtn");
    s.printItems = enabled("Print1");
    s.printItemsTogether = enabled("PrintSetup1") == s.printItems;
    s.focus = FocusName();
    return s;
}

// Expected state after choosing the calculator transaction with this code. Captions, description
// and result label come from the engine's own table, so the rows check that the window shows the
// table's texts, not that the texts are right. The status is empty because choosing a calculator
// clears the welcome text.
Screen CalculatorScreen(int code)
{
    const TransactionInfo& info = TransactionFor(code);
    Screen s;
    s.transType = code;
    s.caption = QString::fromLatin1(info.windowCaption);
    s.panel5 = false;
    s.edits = true;
    s.label1 = true;
    s.label1Text = QString::fromLatin1(info.description);
    s.entryCaptions.clear();
    for (const char* label : info.entryLabels)
        s.entryCaptions << QString::fromLatin1(label);
    s.label6 = QString::fromLatin1(info.resultLabel);
    s.status.clear();
    s.calculate = true;
    s.focus = QStringLiteral("EntryEdit1");
    return s;
}

// The status is a parameter because choosing Mortgage leaves that text as it was: kWelcome
// straight after start, empty when a calculator screen came before.
Screen MortgageScreen(const QString& status)
{
    Screen s;
    s.transType = kMortgageCode;
    s.caption = QStringLiteral("Tarvello (Mortgage)");
    s.panel7 = true;
    s.status = status;
    s.calculate = true;
    s.focus = QStringLiteral("MortEdit1");
    return s;
}

// Expected state once Calculate has produced the report from a fresh start. Panel5 and panel7 stay
// true from the mortgage screen although panel1 is now hidden, since flags are recorded per
// control. The entry captions are still the placeholders, as no calculator was chosen and nothing
// was cancelled.
Screen ReportView()
{
    Screen s = MortgageScreen(QString());
    s.panel1 = false;
    s.panel6 = true;
    s.memo = true;
    s.label1 = true;
    s.label1Text = QStringLiteral(" MORTGAGE - Analysis of loan repayments");
    s.statusButtons = true;
    s.printBtn = true;
    s.printItems = true;
    s.focus = QStringLiteral("Tv_Memo1");  // the keys scroll the report at once
    return s;
}

// Four empty strings rather than an empty list: Observe adds one text for each of the four labels,
// and lists of different length never compare equal.
const QStringList kBlankCaptions = {QString(), QString(), QString(), QString()};

// A screen after Cancel of a transaction: the captions emptied.
Screen AfterReset(Screen s)
{
    s.entryCaptions = kBlankCaptions;
    return s;
}

// Ordered by transaction code, the item for code n at index n - 1: InterestRate1 stands third and
// belongs to code 3. Inserting or moving an entry would pair menu items with the wrong expected
// screens.
const char* const kMenuItems[] = {
    "FinalValue1", "InitialPrincipal1", "InterestRate1", "Investmentterm1", "Payment1",
    "Principal1", "LoanTerm1", "FinalValue2", "RegularDeposit1", "AnnuityTerm1",
    "Principal2", "WithdrawalAmount1", "NumberofWithdrawals1", "Mortgage1", "InterestRate2",
    "InterestRate3", "InterestRate4"};

// Script steps are separated by semicolons; a step with "=" enters text in a field and a bare name
// runs that command. Rows append further steps, so those start with their own semicolon.
const QString kReport =
    QStringLiteral("Mortgage1;MortEdit1=100000;MortEdit2=6;MortEdit3=360;MortEdit4=1;CalcBtn");

} // namespace

// Lets Screen be a test data column and be fetched with QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(Screen)

class ScreenStatesTest : public WindowTest
{
    Q_OBJECT

private slots:
    void transitions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Screen>("expected");

        QTest::newRow("after start") << QString() << Screen();

        // One row per calculator, each run in the window as it starts. Codes in the range that
        // aren't calculators are skipped; Mortgage has its own row below.
        for (int code = kFirstCalculatorCode; code <= kLastTransactionCode; ++code) {
            if (!IsCalculatorCode(code))
                continue;
            const QByteArray item(kMenuItems[code - 1]);
            QTest::newRow(item.constData()) << QString::fromLatin1(item) << CalculatorScreen(code);
        }

        QTest::newRow("Mortgage") << QStringLiteral("Mortgage1") << MortgageScreen(kWelcome);

        // With no transaction chosen, the placeholder captions and the welcome text survive
        // Cancel. In the next two rows a transaction is active and Cancel empties the captions.
        QTest::newRow("Cancel at start: only the caption")
            << QStringLiteral("CancelBtn") << Screen();
        Screen afterCalculatorCancel = AfterReset(Screen());
        afterCalculatorCancel.status.clear();
        QTest::newRow("Cancel in a calculator screen")
            << QStringLiteral("LoanTerm1;EntryEdit1=5;CancelBtn") << afterCalculatorCancel;
        QTest::newRow("Cancel in the mortgage screen keeps the status text")
            << QStringLiteral("Mortgage1;CancelBtn") << AfterReset(Screen());

        // Code 3 is InterestRate1. Retry must give the same screen as choosing the item afresh,
        // with the focus back in EntryEdit1 although EntryEdit4 was filled in last.
        Screen retried = CalculatorScreen(3);
        QTest::newRow("Retry in a calculator screen")
            << QStringLiteral("InterestRate1;EntryEdit1=1;EntryEdit4=4;MortEdit1=7;RptBtn")
            << retried;
        QTest::newRow("Retry in the mortgage screen")
            << QStringLiteral("Mortgage1;MortEdit1=1;MortEdit4=2;RptBtn")
            << MortgageScreen(kWelcome);

        QTest::newRow("switching transactions replaces every text")
            << QStringLiteral("FinalValue1;EntryEdit1=1;EntryEdit2=2;Payment1")
            << CalculatorScreen(5);
        QTest::newRow("mortgage to calculator")
            << QStringLiteral("Mortgage1;NumberofWithdrawals1") << [] {
                   Screen s = CalculatorScreen(13);
                   s.panel7 = true;  // left shown inside the hidden welcome panel
                   return s;
               }();
        // Choosing Mortgage after a calculator blanks the captions, as Cancel does, while the
        // status stays empty from the calculator screen.
        QTest::newRow("calculator to mortgage")
            << QStringLiteral("Payment1;Mortgage1") << [] {
                   return AfterReset(MortgageScreen(QString()));
               }();
        // Mortgage shows panel7, the calculator hides just the panel5 around it, and Cancel shows
        // panel5 again without hiding panel7. No transaction is active, yet the mortgage panel is
        // in sight.
        QTest::newRow("Cancel after mortgage then calculator shows the mortgage panel")
            << QStringLiteral("Mortgage1;FinalValue1;CancelBtn") << [] {
                   Screen s = AfterReset(Screen());
                   s.status.clear();
                   s.panel7 = true;
                   s.focus = QStringLiteral("MortEdit1");  // the one tab stop in sight
                   return s;
               }();

        QTest::newRow("report view") << kReport << ReportView();
        QTest::newRow("calculator item in the report view hides the headings")
            << kReport + QStringLiteral(";FinalValue2") << [] {
                   Screen s = CalculatorScreen(8);
                   s.panel7 = true;
                   return s;
               }();
        // Print1 and PrintSetup1 are disabled again and the report, its heading and Close are
        // hidden, so PrintBtn is the one trace of the report view. Label1's text is emptied too,
        // unlike after Close.
        QTest::newRow("Mortgage in the report view leaves Print shown")
            << kReport + QStringLiteral(";Mortgage1") << [] {
                   Screen s = AfterReset(MortgageScreen(QString()));
                   s.printBtn = true;
                   return s;
               }();
        QTest::newRow("Close of the report view")
            << kReport + QStringLiteral(";ClearBtn2") << [] {
                   Screen s;
                   s.status.clear();
                   // Calculate, Retry and Cancel off: no transaction to act on.
                   s.label1Text = ReportView().label1Text;  // hidden, not emptied
                   return s;
               }();
    }

    void transitions()
    {
        QFETCH(QString, script);
        QFETCH(Screen, expected);
        Run(window(), script);
        // Compares the state before looking at the boxes; a command that reached the right screen
        // but also raised a message still fails below.
        QCOMPARE(Observe(window()), expected);
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join(QLatin1Char('|'))));
    }

    // Retry empties the entries of its own screen only, and the result with them.
    void retryEmptiesItsOwnEntries()
    {
        // MortEdit1 is filled before switching to the calculator, so the last check shows that
        // neither the switch nor Retry touches the mortgage entries.
        Run(window(), QStringLiteral("Mortgage1;MortEdit1=5;FinalValue1;EntryEdit1=1;"
                                     "EntryEdit2=2;EntryEdit3=3;EntryEdit4=4"));
        // Set directly, so there is a result to empty without depending on a calculation.
        field("ResultEdit")->setText(QStringLiteral("9"));
        Run(window(), QStringLiteral("RptBtn"));
        for (const QWidget* field : {field("EntryEdit1"), field("EntryEdit2"),
                                     field("EntryEdit3"), field("EntryEdit4"),
                                     field("ResultEdit")})
            QCOMPARE(static_cast<const QLineEdit*>(field)->text(), QString());
        QCOMPARE(field("MortEdit1")->text(), QStringLiteral("5"));
    }

    // With no transaction chosen, Calculate and Retry do nothing; Close leaves them
    // enabled in the welcome screen.
    void commandsWithoutTransaction()
    {
        Run(window(), kReport + QStringLiteral(";ClearBtn2"));
        // A snapshot rather than a built Screen: the test asks just whether the two commands
        // change anything, while the state after Close is checked by its own row in
        // transitions_data.
        const Screen before = Observe(window());
        Run(window(), QStringLiteral("CalcBtn;RptBtn"));
        QCOMPARE(Observe(window()), before);
        QVERIFY(boxes().isEmpty());
    }

};

QTEST_MAIN(ScreenStatesTest)
#include "screen_states_test.moc"
