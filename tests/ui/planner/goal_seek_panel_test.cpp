// Goal seek beside the extra payment: the smallest whole-cent extra that pays the loan
// off within a number of payments or by a date (checked against the real schedule: the
// extra reaches the goal, one cent less does not), the plain answers when none is needed
// or none can do it, and the button that puts the extra into the plan.

#include "ui/planner/goal_seek_panel.h"

#include "engine/failures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// Runs the goal seek panel without a planner window: one callback hands it the plan's entries,
// another receives the extra to use. Seek chooses the kind of goal, types it, presses Return and
// waits until the search on the worker thread has ended; Found and the result label then hold the
// answer. Answers are checked against schedules that PaymentsWith builds straight from the engine,
// so the panel is not measured by its own search. The callbacks refer to locals of the test, which
// have to be declared before the panel to outlive it.
PlanEntryTexts Loan()
{
    PlanEntryTexts texts;
    texts.principal = "100000";
    texts.rate = "6";
    texts.months = "360";
    texts.perMonth = "1";
    return texts;
}

// Takes the texts by value, so overriding the extra leaves the caller's entries alone. It reads
// them with a decimal point, so entries typed with a comma do not belong here.
std::int32_t PaymentsWith(PlanEntryTexts texts, Cents extra)
{
    texts.extra = FormatCents(extra, '.');
    return BuildLoanPlan(ReadPlanEntries(texts, '.')).Summary().payments;
}

} // namespace

// Lets QtTest keep these entries in a data table column and fetch them again. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(tarvello::PlanEntryTexts)

class GoalSeekPanelTest : public QObject
{
    Q_OBJECT

private:
    // Mode 0 is a goal in number of payments, mode 1 a goal by a date. A failed wait returns only
    // from this helper, so the calling test still runs on to its own checks.
    static void Seek(GoalSeekPanel& panel, int mode, const QString& target)
    {
        panel.findChild<QComboBox*>(QStringLiteral("goalSeekModeCombo"))->setCurrentIndex(mode);
        auto* edit = panel.findChild<QLineEdit*>(QStringLiteral("goalSeekTargetEdit"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, target);
        QTest::keyClick(edit, Qt::Key_Return);
        // The search runs on a worker thread; its result comes shortly.
        QTRY_VERIFY(!panel.Searching());
    }

    // The label holds either the extra found or the reason there is none, so it doubles as the
    // failure message in the tests.
    static QString Result(GoalSeekPanel& panel)
    {
        return panel.findChild<QLabel*>(QStringLiteral("goalSeekResult"))->text();
    }

private slots:
    void findsTheSmallestExtraThatReachesTheGoal_data()
    {
        QTest::addColumn<PlanEntryTexts>("entries");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("target");
        // The goal as a number of payments, worked out by hand for the date rows so that both
        // modes are checked the same way.
        QTest::addColumn<int>("within");

        QTest::newRow("within 252 payments") << Loan() << 0 << "252" << 252;
        // The shortest goal: the first payment has to clear 100000 plus 500 interest, so beyond
        // the regular 599.55 the extra is about 99900.
        QTest::newRow("within 1 payment") << Loan() << 0 << "1" << 1;
        PlanEntryTexts lumps = Loan();
        lumps.lumps.push_back({"12", "5000"});
        // The extra acts only on payments 24 to 120, so 97 payments have to do the work, helped by
        // the lump sum at payment 12.
        lumps.extraFrom = "24";
        QTest::newRow("with a lump sum, from payment 24") << lumps << 0 << "120" << 120;
        PlanEntryTexts dated = Loan();
        dated.start = "2027-01";
        // Payments from 2027-01 to 2039-12: 156.
        QTest::newRow("by a month") << dated << 1 << "2039-12" << 156;
        QTest::newRow("by a day") << dated << 1 << "2039-12-31" << 156;
    }

    void findsTheSmallestExtraThatReachesTheGoal()
    {
        QFETCH(PlanEntryTexts, entries);
        QFETCH(int, mode);
        QFETCH(QString, target);
        QFETCH(int, within);
        // An extra already typed does not count.
        entries.extra = "5";
        QString set;
        GoalSeekPanel panel({'.', ','}, [&entries] { return entries; },
                            [&set](const QString& extra) { set = extra; });
        QSignalSpy applied(&panel, &GoalSeekPanel::extraApplied);
        Seek(panel, mode, target);
        QVERIFY2(panel.Found().has_value(), qPrintable(Result(panel)));
        const Cents extra = *panel.Found();
        QVERIFY(PaymentsWith(entries, extra) <= within);
        // Together with the line above this proves the extra is the smallest: it reaches the goal,
        // and one cent less needs at least one payment more.
        QVERIFY(PaymentsWith(entries, extra - 1) > within);
        QVERIFY2(Result(panel).contains(QString::fromStdString(FormatCents(extra, '.'))),
                 qPrintable(Result(panel)));

        auto* use = panel.findChild<QPushButton*>(QStringLiteral("goalSeekUseButton"));
        QVERIFY(use->isEnabled());
        QTest::mouseClick(use, Qt::LeftButton);
        QCOMPARE(set, QString::fromStdString(FormatCents(extra, '.')));
        // One click announces the extra once; a second signal would mean it was applied twice.
        QCOMPARE(applied.count(), 1);
    }

    void saysPlainlyWhenNoneIsNeededOrNoneCanDoIt_data()
    {
        QTest::addColumn<PlanEntryTexts>("entries");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("result");

        // The edge case: the loan's own 360 payments exactly meet the goal, so an extra of nothing
        // is enough.
        QTest::newRow("none needed") << Loan() << 0 << "360"
                                     << "No extra is needed: without one the loan is paid off "
                                        "within 360 payments.";
        PlanEntryTexts late = Loan();
        // One payment past the goal of 120, the earliest start at which the extra comes too late.
        late.extraFrom = "121";
        QTest::newRow("the extra starts after the goal")
            << late << 0 << "120"
            << "No extra can pay the loan off within 120 payments: the extra starts with "
               "payment 121, after payment 120.";
        PlanEntryTexts dated = Loan();
        dated.start = "2027-01";
        QTest::newRow("a date before the first payment")
            << dated << 1 << "2026-12"
            << "The first payment falls after 2026-12: no extra can pay the loan off by then.";
        QTest::newRow("a date without a first payment date")
            << Loan() << 1 << "2040-01" << "A goal by a date needs the plan's first payment date.";
        QTest::newRow("not a count") << Loan() << 0 << "ten"
                                     << "Type the number of payments as a whole number, 1 or more.";
        // Right in shape but month 13 does not exist, so matching the pattern alone would not be
        // enough to refuse it.
        QTest::newRow("not a date") << dated << 1 << "2040-13"
                                    << "Type the date as YYYY-MM or YYYY-MM-DD.";
        // The engine's own message about the bad rate is expected after the panel's introduction,
        // so rewording it in the engine changes this row too.
        PlanEntryTexts broken = Loan();
        broken.rate = "x";
        QTest::newRow("an entry fails") << broken << 0 << "100"
                                        << "Correct the plan's entries first: 'x' is not a valid "
                                           "floating point value";
    }

    void saysPlainlyWhenNoneIsNeededOrNoneCanDoIt()
    {
        QFETCH(PlanEntryTexts, entries);
        QFETCH(int, mode);
        QFETCH(QString, target);
        QFETCH(QString, result);
        // The second callback fails the test if the panel ever hands over an extra, since none of
        // these rows has one.
        GoalSeekPanel panel({'.', ','}, [&entries] { return entries; }, [](const QString&) {
            QFAIL("no extra to use");
        });
        Seek(panel, mode, target);
        QCOMPARE(Result(panel), result);
        QVERIFY(!panel.Found());
        QVERIFY(!panel.findChild<QPushButton*>(QStringLiteral("goalSeekUseButton"))->isEnabled());
    }

    // A goal typed while the search of the one before still runs: only the new goal's
    // answer is shown.
    void aNewGoalReplacesTheSearchUnderWay()
    {
        PlanEntryTexts entries = Loan();
        GoalSeekPanel panel({'.', ','}, [&entries] { return entries; }, [](const QString&) {});
        // The mode is left as the panel starts, which has to be the number of payments for "252"
        // and "120" to be goals.
        auto* edit = panel.findChild<QLineEdit*>(QStringLiteral("goalSeekTargetEdit"));
        QTest::keyClicks(edit, QStringLiteral("252"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(panel.Searching());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("120"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(!panel.Searching());
        QVERIFY2(Result(panel).contains(QStringLiteral("within 120 payments")), qPrintable(Result(panel)));
        QVERIFY(PaymentsWith(entries, *panel.Found()) <= 120);
        QVERIFY(PaymentsWith(entries, *panel.Found() - 1) > 120);
    }

    void followsTheEntriesWithTheWindowsDecimal()
    {
        PlanEntryTexts entries = Loan();
        // Readable only with a decimal comma, so an extra is found only if the panel passes its
        // own separator on when reading the entries.
        entries.rate = "6,0";
        GoalSeekPanel panel({',', '.'}, [&entries] { return entries; }, [](const QString&) {});
        Seek(panel, 0, QStringLiteral("252"));
        QVERIFY(panel.Found().has_value());
        const Cents first = *panel.Found();
        QVERIFY(Result(panel).contains(QString::fromStdString(FormatCents(first, ','))));
        // The search follows the entries as they are now.
        entries.rate = "5,0";
        // The panel cannot see that the local entries changed; Refresh makes it call the callback
        // again and search anew.
        panel.Refresh();
        QTRY_VERIFY(!panel.Searching());
        QVERIFY(panel.Found().has_value());
        QVERIFY(*panel.Found() != first);
    }
};

QTEST_MAIN(GoalSeekPanelTest)
#include "goal_seek_panel_test.moc"
