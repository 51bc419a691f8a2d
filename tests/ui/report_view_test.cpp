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
#include <QToolButton>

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
        // Between the title strip (45 pixels) and the status strip (34), the whole width.
        const QWidget& client = *window().centralWidget();
        QTRY_COMPARE(memo.geometry(), QRect(0, 45, client.width(), client.height() - 45 - 34));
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

    // The report opens at a useful size: the window grows to show every column without
    // scrolling sideways and more than twice the design's 13 lines; Close gives the
    // window its size back.
    void reportOpensAtAUsefulSize()
    {
        const QSize before = window().size();
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "100000", "6", "360", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        const ReportLineView& memo = *find<ReportLineView>("Tv_Memo1");
        QTRY_VERIFY(memo.viewport()->height() >= 28 * memo.sizeHintForRow(0));
        QVERIFY(memo.viewport()->width() >= memo.sizeHintForColumn(0));
        QVERIFY(!memo.horizontalScrollBar()->isVisible());
        Run(window(), QStringLiteral("ClearBtn2"));
        QTRY_COMPARE(window().size(), before);
    }

    // Amounts of nine digits and more keep the schedule in columns: every row's amounts
    // end where the columns end, and each heading stands as far from the end of its first
    // column as in a report of ordinary amounts. Ordinary reports show as written.
    void longAmountsKeepTheirColumns_data()
    {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("perMonth");
        QTest::addColumn<bool>("widened");
        QTest::newRow("ordinary") << "100000" << "1" << false;
        QTest::newRow("nine digits") << "100000000" << "1" << true;
        QTest::newRow("ten digits, twice a month") << "9000000000" << "2" << true;
    }

    void longAmountsKeepTheirColumns()
    {
        QFETCH(QString, principal);
        QFETCH(QString, perMonth);
        QFETCH(bool, widened);

        // The headings' distances from their columns in an ordinary report.
        const auto distances = [this] {
            const ReportLineView& memo = *find<ReportLineView>("Tv_Memo1");
            const int character = memo.fontMetrics().horizontalAdvance(QLatin1Char('0'));
            const int origin = memo.viewport()->mapTo(&window(), QPoint(0, 0)).x();
            QList<int> out;
            const std::pair<const char*, int> headings[] = {
                {"Label10", 0}, {"Label11", 2}, {"Label12", 4}};
            for (const auto& [name, column] : headings) {
                const QLabel* label = find<QLabel>(QString::fromLatin1(name));
                out << origin + memo.ColumnEnds().at(std::size_t(column)) * character
                        - label->mapTo(&window(), QPoint(0, 0)).x();
            }
            return out;
        };
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "100000", "6", "360", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        const QList<int> ordinary = distances();

        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), principal, "6", "360", perMonth);
        Run(window(), QStringLiteral("CalcBtn"));
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('|')));
        const ReportLineView& memo = *find<ReportLineView>("Tv_Memo1");
        const std::array<int, 6> ends = memo.ColumnEnds();
        const int payments = 360 * perMonth.toInt();
        for (int row = 0; row < memo.LineCount(); ++row) {
            const QString shown = memo.model()->index(row, 0).data().toString();
            const bool schedule = row >= 10 && row < 10 + payments;
            if (!schedule || !widened) {
                QCOMPARE(shown, memo.Lines().Line(row));
                continue;
            }
            QCOMPARE(shown.simplified(), memo.Lines().Line(row).simplified());
            // Each amount ends at its column's end, with a blank before it.
            int column = 0;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (shown.at(i) != u' ' && (i + 1 == shown.size() || shown.at(i + 1) == u' ')) {
                    QVERIFY(column < 6);
                    QCOMPARE(int(i + 1), ends.at(std::size_t(column++)));
                }
            }
            QCOMPARE(column, 6);
        }
        QCOMPARE(ends != ReportLineModel::DesignColumnEnds(), widened);
        QCOMPARE(distances(), ordinary);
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
        // Nothing for Calculate, Retry and Cancel to act on, as when the program starts.
        for (const char* name : {"CalcBtn", "RptBtn", "CancelBtn"})
            QVERIFY2(!find<QToolButton>(QString::fromLatin1(name))->isEnabled(), name);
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

    // Ctrl+G in the report view goes to a year of the loan, wherever in the window the
    // focus is.
    void goToFromTheWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the report") << "Tv_Memo1";
        QTest::newRow("Close") << "ClearBtn2";
        QTest::newRow("Print") << "PrintBtn";
        QTest::newRow("Loan Planner") << "PlannerBtn";
    }

    void goToFromTheWindow()
    {
        QFETCH(QString, focus);
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "100000", "6", "360", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        auto* view = find<ReportLineView>("Tv_Memo1");
        QApplication::setActiveWindow(&window());
        QWidget* focused = find(focus);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        QTimer::singleShot(0, [view] {
            auto* dialog = view->findChild<QDialog*>(QStringLiteral("GoToDialog"));
            QVERIFY(dialog);
            dialog->findChild<QComboBox*>(QStringLiteral("GoToKind"))->setCurrentIndex(1);
            dialog->findChild<QSpinBox*>(QStringLiteral("GoToNumber"))->setValue(30);
            dialog->accept();
        });
        QTest::keyClick(focused, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(view->currentIndex().data().toString().startsWith(QStringLiteral("  349 ")));
        QCOMPARE(window().focusWidget(), view);  // back in the report
    }

};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
