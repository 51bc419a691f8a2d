// The planner's texts for time: payments as years and months, with the odd half month
// of two payments a month.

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
        QTest::addColumn<int>("perMonth");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0 << 1 << "0 months";
        QTest::newRow("one month") << 1 << 1 << "1 month";
        QTest::newRow("whole years") << 108 << 1 << "9 years";
        QTest::newRow("a year and a month") << 13 << 1 << "1 year 1 month";
        QTest::newRow("years and months") << 148 << 1 << "12 years 4 months";
        QTest::newRow("half a month") << 1 << 2 << "½ month";
        QTest::newRow("two and a half months") << 5 << 2 << "2½ months";
        QTest::newRow("years and a half month") << 25 << 2 << "1 year ½ month";
        QTest::newRow("two a month, whole years") << 48 << 2 << "2 years";
    }

    void durationText()
    {
        QFETCH(int, periods);
        QFETCH(int, perMonth);
        QFETCH(QString, text);
        QCOMPARE(DurationText(periods, perMonth), text);
    }
};

QTEST_APPLESS_MAIN(PlanTextTest)
#include "plan_text_test.moc"
