// The mortgage report view from the window: the report produced and shown, Close, and the
// failures that stop ProcessMortgage part-way.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "ui/tpanel.h"
#include "ui/tv_form1.h"

#include <QAction>
#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using namespace tarvello;
using namespace tarvello::ui;

class ReportViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        directory_ = std::make_unique<TemporaryWorkingDirectory>();
        boxes_ = std::make_unique<RecordingMessageBoxes>();
        window_ = ShowMainWindow();
    }
    void cleanup()
    {
        window_.reset();
        boxes_.reset();
        directory_.reset();
    }

    // The report is written into the working directory and shown from its start, filling
    // the space between the title strip and the status strip.
    void reportShown()
    {
        Run(*window_, QStringLiteral("Mortgage1"));
        EnterMortgage(*window_, "100000", "6", "360", "1");
        Run(*window_, QStringLiteral("CalcBtn"));
        QVERIFY2(boxes_->shown.isEmpty(), qPrintable(boxes_->shown.join('|')));

        QVERIFY(QFileInfo::exists(QStringLiteral("MORTGAGE.TXT")));
        const QPlainTextEdit& memo = *window_->Tv_Memo1;
        QCOMPARE(memo.document()->firstBlock().text(),
                 QStringLiteral("             MORTGAGE - Analysis of loan repayments"));
        QVERIFY(memo.toPlainText().contains(QStringLiteral(" Last payment      =      599.97")));
        QCOMPARE(memo.verticalScrollBar()->value(), 0);
        QCOMPARE(memo.geometry(), QRect(0, 45, 476, 199));
        QVERIFY(memo.isVisible());
        QCOMPARE(window_->Label1->text(),
                 QStringLiteral(" MORTGAGE - Analysis of loan repayments"));
        QVERIFY(window_->Label1->isVisible());
        QVERIFY(window_->Panel6->isVisible());
        QVERIFY(!window_->Panel1->isVisible());
        QVERIFY(window_->clearMortgageEntries());
        // The window adds no payment display of its own.
        QCOMPARE(window_->Label6->text(), QString());
        QCOMPARE(window_->ResultEdit->text(), QString());
    }

    // A failure in the conversion, the schedule or the report file ends ProcessMortgage:
    // what it did before stays done, nothing after it happens, and no report is shown.
    void failureInProduction_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("reportDirectory");
        QTest::addColumn<QString>("box");

        QTest::newRow("fractional term") << QStringList{"1000", "6", "12.5", "1"} << false
                                         << "Tarvello: '12.5' is not a valid integer value.";
        QTest::newRow("rate of zero") << QStringList{"1000", "0", "12", "1"} << false
                                      << "Tarvello: Invalid floating point operation.";
        QTest::newRow("report cannot be written")
            << QStringList{"1000", "12", "12", "1"} << true << QString();
    }

    void failureInProduction()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, reportDirectory);
        QFETCH(QString, box);
        if (reportDirectory)
            QVERIFY(QDir().mkdir(QStringLiteral("MORTGAGE.TXT")));

        Run(*window_, QStringLiteral("Mortgage1"));
        EnterMortgage(*window_, entries[0], entries[1], entries[2], entries[3]);
        Run(*window_, QStringLiteral("CalcBtn"));

        QCOMPARE(boxes_->shown.size(), 1);
        if (box.isEmpty()) {
            QVERIFY2(boxes_->shown[0].startsWith(QStringLiteral("Tarvello: "))
                         && boxes_->shown[0].contains(QStringLiteral("MORTGAGE.TXT")),
                     qPrintable(boxes_->shown[0]));
        } else {
            QCOMPARE(boxes_->shown[0], box);
            QVERIFY(!QFileInfo::exists(QStringLiteral("MORTGAGE.TXT")));
        }
        QVERIFY(window_->Panel1->isHidden());
        QVERIFY(window_->Label1->isHidden());
        QVERIFY(window_->Tv_Memo1->isHidden());
        QCOMPARE(window_->Tv_Memo1->toPlainText(), QString());
        QVERIFY(!window_->Panel6->isHidden());
        QVERIFY(window_->Print1->isEnabled());
        QVERIFY(window_->PrintSetup1->isEnabled());
        QVERIFY(window_->ClearBtn2->isHidden());
        QCOMPARE(window_->Panel2->Caption(), QString());

        // The menu leads out of it.
        Run(*window_, QStringLiteral("Mortgage1"));
        QVERIFY(window_->Panel1->isVisible());
        QVERIFY(window_->Panel7->isVisible());
        QVERIFY(window_->Panel6->isHidden());
    }

    // Close leaves the welcome screen: caption, welcome panel, empty mortgage entries,
    // no transaction; the report stays on disk.
    void close()
    {
        Run(*window_, QStringLiteral("Mortgage1"));
        EnterMortgage(*window_, "1000", "12", "12", "1");
        Run(*window_, QStringLiteral("CalcBtn;ClearBtn2"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tarvello"));
        QCOMPARE(window_->transType(), 0);
        QCOMPARE(MortgageTexts(*window_), (QStringList{"", "", "", ""}));
        QCOMPARE(window_->Tv_Memo1->toPlainText(), QString());
        QVERIFY(window_->Panel5->isVisible());
        QVERIFY(window_->Panel7->isHidden());
        QVERIFY(QFileInfo::exists(QStringLiteral("MORTGAGE.TXT")));
        QVERIFY(boxes_->shown.isEmpty());
    }

    // The report text is the user's to edit; a second report replaces it whole.
    void secondReportReplacesTheText()
    {
        Run(*window_, QStringLiteral("Mortgage1"));
        EnterMortgage(*window_, "1000", "12", "12", "1");
        Run(*window_, QStringLiteral("CalcBtn"));
        QVERIFY(!window_->Tv_Memo1->isReadOnly());
        window_->Tv_Memo1->appendPlainText(QStringLiteral("typed by the user"));
        Run(*window_, QStringLiteral("Mortgage1"));
        EnterMortgage(*window_, "2000", "12", "24", "2");
        Run(*window_, QStringLiteral("CalcBtn"));
        const QString text = window_->Tv_Memo1->toPlainText();
        QVERIFY(!text.contains(QStringLiteral("typed by the user")));
        QVERIFY(text.contains(QStringLiteral(" Principal(amount borrowed) = 2000.00")));
    }

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory_;
    std::unique_ptr<RecordingMessageBoxes> boxes_;
    std::unique_ptr<TTv_Form1> window_;
};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
