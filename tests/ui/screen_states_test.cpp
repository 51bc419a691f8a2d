// The screen states of the main window as the commands produce them from one another,
// including the paths on which a command leaves earlier values in place.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "engine/transactions.h"
#include "ui/tpanel.h"
#include "ui/tv_form1.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <tuple>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

const QString kWelcome = QStringLiteral("Select financial transactions from the Main Menu");

// What a screen shows: each control's own visible flag, enabled states and texts.
struct Screen {
    int transType = 0;
    QString caption = QStringLiteral("Tarvello");
    bool panel1 = true;
    bool panel5 = true;
    bool panel7 = false;
    bool panel6 = false;
    bool memo = false;
    bool edits = false;      // EntryEdit1 to EntryEdit4 and ResultEdit
    bool label1 = false;
    QString label1Text;
    // Placeholders until a transaction's captions replace them; covered by the welcome
    // panel, so never seen.
    QStringList entryCaptions = {QStringLiteral("222"), QStringLiteral("333"),
                                 QStringLiteral("444"), QStringLiteral("555")};
    QString label6;
    QString status = kWelcome;
    bool calculate = false;  // Calculate, Retry and Cancel
    bool statusButtons = false;  // ClearBtn2
    bool printBtn = false;
    bool printItems = false;  // Print1 and PrintSetup1
    QString focus;

    auto Fields() const
    {
        return std::tie(transType, caption, panel1, panel5, panel7, panel6, memo, edits, label1,
                        label1Text, entryCaptions, label6, status, calculate, statusButtons,
                        printBtn, printItems, focus);
    }
    bool operator==(const Screen& other) const { return Fields() == other.Fields(); }
};

QDebug operator<<(QDebug debug, const Screen& s)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Screen{type " << s.transType << ", caption " << s.caption
                    << ", P1 " << s.panel1 << ", P5 " << s.panel5 << ", P7 " << s.panel7
                    << ", P6 " << s.panel6 << ", memo " << s.memo << ", edits " << s.edits
                    << ", L1 " << s.label1 << " " << s.label1Text << ", captions "
                    << s.entryCaptions << ", L6 " << s.label6 << ", status " << s.status
                    << ", calc " << s.calculate << ", close " << s.statusButtons
                    << ", printBtn " << s.printBtn << ", print items " << s.printItems
                    << ", focus " << s.focus << "}";
    return debug;
}

Screen Observe(const TTv_Form1& w)
{
    Screen s;
    s.transType = w.transType();
    s.caption = w.windowTitle();
    s.panel1 = !w.Panel1->isHidden();
    s.panel5 = !w.Panel5->isHidden();
    s.panel7 = !w.Panel7->isHidden();
    s.panel6 = !w.Panel6->isHidden();
    s.memo = !w.Tv_Memo1->isHidden();
    s.edits = !w.EntryEdit1->isHidden();
    for (const QWidget* field : {w.EntryEdit2, w.EntryEdit3, w.EntryEdit4, w.ResultEdit}) {
        if (field->isHidden() == s.edits)
            qWarning("the five calculator fields are not shown together");
    }
    s.label1 = !w.Label1->isHidden();
    s.label1Text = w.Label1->text();
    s.entryCaptions = {w.Label2->text(), w.Label3->text(), w.Label4->text(), w.Label5->text()};
    s.label6 = w.Label6->text();
    s.status = w.Panel2->Caption();
    s.calculate = w.CalcBtn->isEnabled();
    if (w.RptBtn->isEnabled() != s.calculate || w.CancelBtn->isEnabled() != s.calculate)
        qWarning("Calculate, Retry and Cancel differ in their enabled state");
    s.statusButtons = !w.ClearBtn2->isHidden();
    s.printBtn = !w.PrintBtn->isHidden();
    s.printItems = w.Print1->isEnabled();
    if (w.PrintSetup1->isEnabled() != s.printItems)
        qWarning("Print and Print Setup differ in their enabled state");
    s.focus = FocusName();
    return s;
}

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
    s.focus.clear();
    return s;
}

const QStringList kBlankCaptions = {QString(), QString(), QString(), QString()};

// A screen after Cancel of a transaction: the captions emptied.
Screen AfterReset(Screen s)
{
    s.entryCaptions = kBlankCaptions;
    return s;
}

const char* const kMenuItems[] = {
    "FinalValue1", "InitialPrincipal1", "InterestRate1", "Investmentterm1", "Payment1",
    "Principal1", "LoanTerm1", "FinalValue2", "RegularDeposit1", "AnnuityTerm1",
    "Principal2", "WithdrawalAmount1", "NumberofWithdrawals1"};

const QString kReport =
    QStringLiteral("Mortgage1;MortEdit1=100000;MortEdit2=6;MortEdit3=360;MortEdit4=1;CalcBtn");

} // namespace

Q_DECLARE_METATYPE(Screen)

class ScreenStatesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        boxes_ = std::make_unique<RecordingMessageBoxes>();
        window_ = ShowMainWindow();
    }
    void cleanup()
    {
        window_.reset();
        boxes_.reset();
    }

    void transitions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Screen>("expected");

        QTest::newRow("after start") << QString() << Screen();

        for (int code = 1; code <= 13; ++code) {
            const QByteArray item(kMenuItems[code - 1]);
            QTest::newRow(item.constData()) << QString::fromLatin1(item) << CalculatorScreen(code);
        }

        QTest::newRow("Mortgage") << QStringLiteral("Mortgage1") << MortgageScreen(kWelcome);

        QTest::newRow("Cancel at start: only the caption")
            << QStringLiteral("CancelBtn") << Screen();
        Screen afterCalculatorCancel = AfterReset(Screen());
        afterCalculatorCancel.status.clear();
        QTest::newRow("Cancel in a calculator screen")
            << QStringLiteral("LoanTerm1;EntryEdit1=5;CancelBtn") << afterCalculatorCancel;
        QTest::newRow("Cancel in the mortgage screen keeps the status text")
            << QStringLiteral("Mortgage1;CancelBtn") << AfterReset(Screen());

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
        QTest::newRow("calculator to mortgage")
            << QStringLiteral("Payment1;Mortgage1") << [] {
                   return AfterReset(MortgageScreen(QString()));
               }();
        QTest::newRow("Cancel after mortgage then calculator shows the mortgage panel")
            << QStringLiteral("Mortgage1;FinalValue1;CancelBtn") << [] {
                   Screen s = AfterReset(Screen());
                   s.status.clear();
                   s.panel7 = true;
                   s.focus = QStringLiteral("MortEdit1");  // the one tab stop in sight
                   return s;
               }();

        QTest::newRow("report view") << kReport << ReportView();
        QTest::newRow("calculator item in the report view leaves the headings")
            << kReport + QStringLiteral(";FinalValue2") << [] {
                   Screen s = CalculatorScreen(8);
                   s.panel6 = true;
                   s.panel7 = true;
                   return s;
               }();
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
                   s.calculate = true;  // Close leaves the tool buttons as they were
                   s.label1Text = ReportView().label1Text;  // hidden, not emptied
                   return s;
               }();
    }

    void transitions()
    {
        QFETCH(QString, script);
        QFETCH(Screen, expected);
        TemporaryWorkingDirectory directory;
        Run(*window_, script);
        QCOMPARE(Observe(*window_), expected);
        QVERIFY2(boxes_->shown.isEmpty(), qPrintable(boxes_->shown.join(QLatin1Char('|'))));
    }

    // Retry empties the entries of its own screen only, and the result with them.
    void retryEmptiesItsOwnEntries()
    {
        Run(*window_, QStringLiteral("Mortgage1;MortEdit1=5;FinalValue1;EntryEdit1=1;"
                                     "EntryEdit2=2;EntryEdit3=3;EntryEdit4=4"));
        window_->ResultEdit->setText(QStringLiteral("9"));
        Run(*window_, QStringLiteral("RptBtn"));
        for (const QWidget* field : {window_->EntryEdit1, window_->EntryEdit2,
                                     window_->EntryEdit3, window_->EntryEdit4,
                                     window_->ResultEdit})
            QCOMPARE(static_cast<const QLineEdit*>(field)->text(), QString());
        QCOMPARE(window_->MortEdit1->text(), QStringLiteral("5"));
    }

    // With no transaction chosen, Calculate and Retry do nothing; Close leaves them
    // enabled in the welcome screen.
    void commandsWithoutTransaction()
    {
        TemporaryWorkingDirectory directory;
        Run(*window_, kReport + QStringLiteral(";ClearBtn2"));
        const Screen before = Observe(*window_);
        Run(*window_, QStringLiteral("CalcBtn;RptBtn"));
        QCOMPARE(Observe(*window_), before);
        QVERIFY(boxes_->shown.isEmpty());
    }

private:
    std::unique_ptr<RecordingMessageBoxes> boxes_;
    std::unique_ptr<TTv_Form1> window_;
};

QTEST_MAIN(ScreenStatesTest)
#include "screen_states_test.moc"
