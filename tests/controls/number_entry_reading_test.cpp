// How typed numbers are read before conversion: grouping, the other decimal mark, and
// texts left as typed, under an English, a German and a Swiss locale's separators.

#include "controls/number_entry_reading.h"

#include <QTest>

using namespace tarvello;

class NumberEntryReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
};

void NumberEntryReadingTest::reading_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");

    const QChar point(u'.');
    const QChar comma(u',');
    const QChar apostrophe(u'\'');
    struct Case {
        const char* name;
        QChar decimal, thousands;
        const char* typed;
        const char* read;
    };
    const Case cases[] = {
        // English: "," groups, "." is the decimal mark.
        {"en grouped", point, comma, "100,000", "100000"},
        {"en grouped with decimals", point, comma, "1,250,000.50", "1250000.50"},
        {"en one group", point, comma, "1,000", "1000"},
        {"en grouped, sign and blanks", point, comma, " -12,345,678 ", " -12345678 "},
        {"en grouped with exponent", point, comma, "1,000e3", "1000e3"},
        {"en comma as decimal", point, comma, "6,5", "6.5"},
        {"en comma before two digits", point, comma, "100,00", "100.00"},
        {"en comma before four digits", point, comma, "1,2345", "1.2345"},
        {"en leading zero is no group", point, comma, "0,500", "0.500"},
        {"en four digits before the comma", point, comma, "1234,567", "1234.567"},
        {"en plain", point, comma, "6.5", "6.5"},
        {"en empty", point, comma, "", ""},
        {"en broken group kept", point, comma, "1,000,00", "1,000,00"},
        {"en comma after the point kept", point, comma, "1.000,5", "1.000,5"},
        {"en two commas, no groups, kept", point, comma, "1,5,2", "1,5,2"},
        {"en group after decimals kept", point, comma, "1.5,000", "1.5,000"},
        // German: "." groups, "," is the decimal mark.
        {"de grouped", comma, point, "100.000", "100000"},
        {"de grouped with decimals", comma, point, "1.250.000,50", "1250000,50"},
        {"de point as decimal", comma, point, "6.5", "6,5"},
        {"de plain", comma, point, "6,5", "6,5"},
        {"de leading zero is no group", comma, point, "0.500", "0,500"},
        {"de broken group kept", comma, point, "1.00.000", "1.00.000"},
        {"de point after the comma kept", comma, point, "6,5.2", "6,5.2"},
        // A locale that groups with an apostrophe: a comma before three digits might be
        // grouping, so it is left for the conversion to refuse.
        {"ch grouped", point, apostrophe, "100'000.5", "100000.5"},
        {"ch comma as decimal", point, apostrophe, "6,5", "6.5"},
        {"ch comma before three digits kept", point, apostrophe, "100,000", "100,000"},
        // No thousands separator: the other mark is a decimal mark only where it cannot
        // be grouping.
        {"no grouping, comma as decimal", point, QChar(), "6,5", "6.5"},
        {"no grouping, comma before three digits kept", point, QChar(), "100,000", "100,000"},
    };
    for (const Case& c : cases)
        QTest::newRow(c.name) << c.decimal << c.thousands << QString::fromLatin1(c.typed)
                              << QString::fromLatin1(c.read);
}

void NumberEntryReadingTest::reading()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QCOMPARE(ReadNumberEntry(typed, decimal, thousands), read);
}

QTEST_GUILESS_MAIN(NumberEntryReadingTest)
#include "number_entry_reading_test.moc"
