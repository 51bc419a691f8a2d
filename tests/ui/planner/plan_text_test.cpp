// The planner's texts for time: payments as years and months, with the odd half month
// of two payments a month, or as years and weeks for payments every two weeks or week.

#include "ui/planner/plan_text.h"

#include <QTest>

using namespace tarvello::ui;

class PlanTextTest : public QObject
{
    Q_OBJECT

private slots:
    void durationText_data()
    {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("perYear");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0 << 12 << "0 months";
        QTest::newRow("one month") << 1 << 12 << "1 month";
        QTest::newRow("whole years") << 108 << 12 << "9 years";
        QTest::newRow("a year and a month") << 13 << 12 << "1 year 1 month";
        QTest::newRow("years and months") << 148 << 12 << "12 years 4 months";
        QTest::newRow("half a month") << 1 << 24 << "½ month";
        QTest::newRow("two and a half months") << 5 << 24 << "2½ months";
        QTest::newRow("years and a half month") << 25 << 24 << "1 year ½ month";
        QTest::newRow("two a month, whole years") << 48 << 24 << "2 years";
        QTest::newRow("quarters") << 5 << 4 << "1 year 3 months";
        QTest::newRow("every two weeks") << 30 << 26 << "1 year 8 weeks";
        QTest::newRow("one week") << 1 << 52 << "1 week";
        QTest::newRow("weekly, whole years") << 104 << 52 << "2 years";
    }

    void durationText()
    {
        QFETCH(int, periods);
        QFETCH(int, perYear);
        QFETCH(QString, text);
        QCOMPARE(DurationText(periods, perYear), text);
    }
};

QTEST_APPLESS_MAIN(PlanTextTest)
#include "plan_text_test.moc"
