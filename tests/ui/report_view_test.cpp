// The mortgage report view from the window: the report produced and shown, Close, and the
// failures that stop ProcessMortgage part-way.

#include "window_test_support.h"
#include "progress_watch.h"

#include "controls/KvAlignEdit.h"
#include "engine/transactions.h"
#include "ui/tpanel.h"
#include "ui/print/long_work.h"
#include "ui/print/report_line_view.h"
#include "ui/tv_form1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QTimer>
#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tarvello;
using namespace tarvello::ui;

class ReportViewTest : public WindowTest
{
    Q_OBJECT

private slots:
    // The report is written into the working directory and shown from its start, filling
    // the space between the title strip and the status strip.
    void reportShown()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "100000", "6", "360", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('|')));

        QVERIFY(QFileInfo::exists(QStringLiteral("MORTGAGE.TXT")));
        const ReportLineView& memo = *find<ReportLineView>("Tv_Memo1");
        QCOMPARE(memo.Lines().Line(0),
                 QStringLiteral("             MORTGAGE - Analysis of loan repayments"));
        QCOMPARE(memo.LineCount(), 375);
        QCOMPARE(memo.Lines().Line(372), QStringLiteral(" Last payment      =      599.97"));
        QCOMPARE(memo.verticalScrollBar()->value(), 0);
        QCOMPARE(memo.geometry(), QRect(0, 45, 476, 199));
        QVERIFY(memo.isVisible());
        QCOMPARE(find<QLabel>("Label1")->text(),
                 QStringLiteral(" MORTGAGE - Analysis of loan repayments"));
        QVERIFY(find<QLabel>("Label1")->isVisible());
        QVERIFY(find<TPanel>("Panel6")->isVisible());
        QVERIFY(!find<TPanel>("Panel1")->isVisible());
        QVERIFY(window().clearMortgageEntries());
        // The window adds no payment display of its own.
        QCOMPARE(find<QLabel>("Label6")->text(), QString());
        QCOMPARE(field("ResultEdit")->text(), QString());
    }

    // A failure in the conversion, the schedule or the report file: after the failure box
    // the mortgage screen comes back with the four entries as typed and the focus in the
    // entry that does not convert, else in the rate; no report is shown.
    void failureInProduction_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("reportDirectory");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");

        QTest::newRow("fractional term") << QStringList{"1000", "6", "12.5", "1"} << false
                                         << "Tarvello: '12.5' is not a valid integer value."
                                         << "MortEdit3";
        QTest::newRow("rate of zero") << QStringList{"1000", "0", "12", "1"} << false
                                      << "Tarvello: Invalid floating point operation."
                                      << "MortEdit2";
        QTest::newRow("report cannot be written")
            << QStringList{"1000", "12", "12", "1"} << true << QString() << "MortEdit2";
    }

    void failureInProduction()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, reportDirectory);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        if (reportDirectory)
            QVERIFY(QDir().mkdir(QStringLiteral("MORTGAGE.TXT")));

        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), entries[0], entries[1], entries[2], entries[3]);
        Run(window(), QStringLiteral("CalcBtn"));

        QCOMPARE(boxes().size(), 1);
        if (box.isEmpty()) {
            QVERIFY2(boxes()[0].startsWith(QStringLiteral("Tarvello: "))
                         && boxes()[0].contains(QStringLiteral("MORTGAGE.TXT")),
                     qPrintable(boxes()[0]));
        } else {
            QCOMPARE(boxes()[0], box);
            QVERIFY(!QFileInfo::exists(QStringLiteral("MORTGAGE.TXT")));
        }
        QCOMPARE(MortgageTexts(window()), entries);
        QCOMPARE(FocusName(), focus);
        QCOMPARE(window().transType(), kMortgageCode);
        QVERIFY(!window().clearMortgageEntries());
        QVERIFY(find<QWidget>("Panel7")->isVisible());
        QVERIFY(find<QWidget>("CalcBtn")->isEnabled());
        for (const char* gone : {"Panel6", "Tv_Memo1", "ClearBtn2", "PrintBtn"})
            QVERIFY2(find<QWidget>(gone)->isHidden(), gone);
        QVERIFY(!find<QAction>("Print1")->isEnabled());
        QCOMPARE(find<ReportLineView>("Tv_Memo1")->LineCount(), 0);

        // Mended entries then give the report.
        EnterMortgage(window(), "1000", "6", "12", "1");
        QDir().rmdir(QStringLiteral("MORTGAGE.TXT"));
        Run(window(), QStringLiteral("CalcBtn"));
        QVERIFY(find<QWidget>("Tv_Memo1")->isVisible());
        QCOMPARE(boxes().size(), 1);
    }

    // A realistic report loads before any progress shows. Loading that takes longer shows
    // a progress dialog; Cancel there returns to the mortgage screen with the entries as
    // typed, and the report stays written.
    void longLoadShowsProgressAndCanBeCancelled()
    {
        {
            testing::ProgressWatch watch(false);
            Run(window(), QStringLiteral("Mortgage1"));
            EnterMortgage(window(), "100000", "6", "360", "1");
            Run(window(), QStringLiteral("CalcBtn"));
            QVERIFY(find<QWidget>("Tv_Memo1")->isVisible());
            QCOMPARE(watch.shown(), 0);
        }

        LongWork::SetShowDelay(0);
        testing::ProgressWatch watch(true);
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "100000", "6", "360", "2");
        Run(window(), QStringLiteral("CalcBtn"));
        LongWork::SetShowDelay(LongWork::kDefaultShowDelayMs);
        QCOMPARE(watch.shown(), 1);
        QVERIFY(boxes().isEmpty());
        QCOMPARE(MortgageTexts(window()), (QStringList{"100000", "6", "360", "2"}));
        QVERIFY(find<QWidget>("Panel7")->isVisible());
        for (const char* gone : {"Panel6", "Tv_Memo1", "ClearBtn2", "PrintBtn"})
            QVERIFY2(find<QWidget>(gone)->isHidden(), gone);
        QCOMPARE(find<ReportLineView>("Tv_Memo1")->LineCount(), 0);
        QCOMPARE(FocusName(), QStringLiteral("MortEdit1"));
        QVERIFY(QFileInfo(QStringLiteral("MORTGAGE.TXT")).size() > 0);
    }

    // Close leaves the welcome screen: caption, welcome panel, empty mortgage entries,
    // no transaction; the report stays on disk.
    void close()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "1000", "12", "12", "1");
        Run(window(), QStringLiteral("CalcBtn;ClearBtn2"));
        QCOMPARE(window().windowTitle(), QStringLiteral("Tarvello"));
        QCOMPARE(window().transType(), 0);
        QCOMPARE(MortgageTexts(window()), (QStringList{"", "", "", ""}));
        QCOMPARE(find<ReportLineView>("Tv_Memo1")->LineCount(), 0);
        QVERIFY(find<TPanel>("Panel5")->isVisible());
        QVERIFY(find<TPanel>("Panel7")->isHidden());
        QVERIFY(QFileInfo::exists(QStringLiteral("MORTGAGE.TXT")));
        QVERIFY(boxes().isEmpty());
    }

    // A second report replaces the first whole, shown from its start.
    void secondReportReplacesTheText()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "1000", "12", "12", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        auto* view = find<ReportLineView>("Tv_Memo1");
        QVERIFY(view->GoTo(ReportGoTo::Payment, 12));
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "2000", "12", "24", "2");
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(view->LineCount(), 10 + 48 + 5);
        QCOMPARE(view->Lines().Line(2), QStringLiteral(" Principal(amount borrowed) = 2000.00   "));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    }

    // Ctrl+G in the report view goes to a year of the loan.
    void goToFromTheWindow()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "100000", "6", "360", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        auto* view = find<ReportLineView>("Tv_Memo1");
        QApplication::setActiveWindow(&window());
        view->setFocus();
        QTimer::singleShot(0, [view] {
            auto* dialog = view->findChild<QDialog*>(QStringLiteral("GoToDialog"));
            QVERIFY(dialog);
            dialog->findChild<QComboBox*>(QStringLiteral("GoToKind"))->setCurrentIndex(1);
            dialog->findChild<QSpinBox*>(QStringLiteral("GoToNumber"))->setValue(30);
            dialog->accept();
        });
        QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(view->currentIndex().data().toString().startsWith(QStringLiteral("  349 ")));
        QCOMPARE(window().focusWidget(), view);  // back in the report
    }

};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
