// Calculate and the Enter key: results, refusals, empty entries and failures in the
// calculator screens; the mortgage checks and what ClearMortgageEntries keeps.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "engine/transactions.h"
#include "ui/tpanel.h"
#include "ui/tv_form1.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <array>

using namespace tarvello;
using namespace tarvello::ui;

// Drives the calculator window through the names of its menu items, buttons and fields, then reads
// back what it shows. A test picks a screen, fills the entries, starts a calculation, and compares
// the result field, the message boxes and often the focus. Three kinds of outcome run through the
// calculator tables: a computed result; a refusal, which writes "Error!" and shows the formula's
// message; and incomplete entries or a failure, which show a message but leave the result field as
// it was. The mortgage tests follow typed values across screen changes instead, since a flag in
// the window decides whether they are emptied.
class CalculateTest : public WindowTest
{
    Q_OBJECT

private:
    // The four entry fields, in entry order.
    std::array<TKvAlignEdit*, 4> Entries() const
    {
        // Looked up by name at each call, so that no pointer is held across reopenWindow.
        return {field("EntryEdit1"), field("EntryEdit2"), field("EntryEdit3"),
                field("EntryEdit4")};
    }

    // Sets each text whole, without key presses; tests of what can be typed use QTest::keyClicks
    // instead. The list must hold four texts, empty ones included, because the loop indexes it
    // without a check.
    void TypeEntries(const QStringList& entries)
    {
        for (int i = 0; i < 4; ++i)
            Entries()[i]->setText(entries[i]);
    }

private slots:
    // Calculate with the button. ResultEdit starts as "previous" so that a failure that
    // must leave it alone shows.
    void calculator_data()
    {
        // QFETCH finds a column by its name and type, so a change here needs the same change in
        // calculator().
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("shown");

        const QStringList none;
        // Twelve periods at 6/12 = 0.5 percent: 1000 * 1.005^12 = 1061.678, shown with two
        // decimals and a thousands separator.
        QTest::newRow("computed money") << "FinalValue1" << QStringList{"1000", "6", "12", "12"}
                                        << "1,061.68" << none;
        // At 1 percent a month the loan takes 22.43 payments, and the count goes up to the next
        // whole one. The blanks are part of the expected text: this format fills the count up to
        // ten characters.
        QTest::newRow("computed padded count")
            << "LoanTerm1" << QStringList{"10000", "500", "12", "12"} << "        23" << none;
        // The money lasts for 10.28 withdrawals, which counts as 11. Unlike the loan term, this
        // count is shown without leading blanks.
        QTest::newRow("computed plain count")
            << "NumberofWithdrawals1" << QStringList{"1000", "100", "6", "12"} << "11" << none;
        // The first month's interest is 1 percent of 10000, or 100. A payment of 99 does not cover
        // it, so the debt would grow and no term exists.
        QTest::newRow("refused") << "LoanTerm1" << QStringList{"10000", "99", "12", "12"}
                                 << "Error!"
                                 << QStringList{"Error: Your loan payments are too small to "
                                                "achieve amortization"};
        QTest::newRow("incomplete") << "FinalValue1" << QStringList{"1000", "", "12", "12"}
                                    << "previous"
                                    << QStringList{"Error: Data entries incomplete!"};
        // "1-2" is no number, yet only the empty entry is reported: the test for empty entries has
        // to come before any conversion.
        QTest::newRow("incomplete wins over a bad entry")
            << "FinalValue1" << QStringList{"1-2", "", "12", "12"} << "previous"
            << QStringList{"Error: Data entries incomplete!"};
        // The third entry is a whole number on this screen, so 12.5 fails although it would do as
        // a rate. The message quotes the text as typed.
        QTest::newRow("conversion failure")
            << "FinalValue1" << QStringList{"1000", "6", "12.5", "12"} << "previous"
            << QStringList{"Tarvello: '12.5' is not a valid integer value."};
        QTest::newRow("arithmetic failure")
            << "FinalValue1" << QStringList{"1000", "6", "0", "12"} << "previous"
            << QStringList{"Tarvello: Floating point division by zero."};
        // 1e400 lies above the largest double, about 1.8e308, so this one fails on the entry
        // itself, before any formula could use it.
        QTest::newRow("overflow of an entry")
            << "FinalValue1" << QStringList{"1e400", "6", "12", "12"} << "previous"
            << QStringList{"Tarvello: Floating point overflow."};
        // A 6 percent loan pays 599.5505 a month. The entry is rounded down to the cent, so the
        // rate found lies just under 6.
        QTest::newRow("computed rate") << "InterestRate2"
                                       << QStringList{"100000", "599.55", "360", "12"}
                                       << "5.999992" << none;
        // The last of the twelve deposits earns nothing and is already worth 100, so the other
        // eleven would have to be worth nothing for the final value to be 100.
        QTest::newRow("rate refused with the formula's message")
            << "InterestRate3" << QStringList{"100", "100", "12", "12"} << "Error!"
            << QStringList{"Error: No interest rate gives this final value"};
        // Each entry fits a double, but the withdrawal is 1e600 times the principal, so the rate
        // does not fit. That is a failure and not a refusal, hence "previous" stays.
        QTest::newRow("rate beyond the doubles")
            << "InterestRate4" << QStringList{"1e-300", "1e300", "12", "12"} << "previous"
            << QStringList{"Tarvello: Floating point overflow."};
    }

    void calculator()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QStringList, shown);

        Run(window(), item);
        TypeEntries(entries);
        // Set after the item is picked and the entries are filled, so that only Calculate comes
        // between this text and the check on it.
        field("ResultEdit")->setText(QStringLiteral("previous"));

        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(field("ResultEdit")->text(), result);
        QCOMPARE(boxes(), shown);
        // Calculating must not rewrite the entries, whether it succeeds, is refused or fails.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Entries()[i]->text(), entries[i]);
    }

    // Under every rate result a line gives its effective annual rate, which the result's
    // tooltip and accessible description repeat; other results, a refusal and Retry leave
    // no line.
    void effectiveRate_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("line");

        // The rate to six decimals is 9.568969, and twelve compoundings of it give 10.00000053,
        // shown as 10.000001. The unrounded rate would give 10.000000, so the last digit shows
        // which of the two is compounded.
        QTest::newRow("investment") << "InterestRate1" << QStringList{"1000", "1100", "12", "12"}
                                    << "Effective annual rate 10.000001 %";
        QTest::newRow("loan") << "InterestRate2" << QStringList{"100000", "599.55", "360", "12"}
                              << "Effective annual rate 6.167773 %";
        QTest::newRow("deposits") << "InterestRate3" << QStringList{"100", "1233.56", "12", "12"}
                                  << "Effective annual rate 6.168481 %";
        QTest::newRow("withdrawals") << "InterestRate4" << QStringList{"1000", "86.07", "12", "12"}
                                     << "Effective annual rate 6.175988 %";
        // With one period a year nothing compounds within the year, so the effective rate equals
        // the nominal one: 1100 repaid on 1000 after a year is 10 percent.
        QTest::newRow("once a year") << "InterestRate2" << QStringList{"1000", "1100", "1", "1"}
                                     << "Effective annual rate 10.000000 %";
        // The rate for one period is about 1e300 and still fits a double, but two periods compound
        // to about 1e600, which does not. The line then says so in words instead of showing a
        // number.
        QTest::newRow("beyond the doubles")
            << "InterestRate2" << QStringList{"1", "1e300", "2", "2"}
            << "Effective annual rate too large to show";
        QTest::newRow("not a rate") << "FinalValue1" << QStringList{"1000", "6", "12", "12"} << "";
        // Zero withdrawals a year is refused, so there is no rate from which an effective one
        // could be worked out.
        QTest::newRow("refused") << "InterestRate4" << QStringList{"1000", "86.07", "12", "0"}
                                 << "";
    }

    void effectiveRate()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, entries);
        QFETCH(QString, line);

        Run(window(), item);
        TypeEntries(entries);
        Run(window(), QStringLiteral("CalcBtn"));
        auto* effective = window().findChild<QLabel*>(QStringLiteral("EffectiveRate"));
        QVERIFY(effective != nullptr);
        QCOMPARE(effective->text(), line);
        // isVisibleTo asks whether the label would show if the window did, so the check does not
        // depend on the window being on the screen.
        QCOMPARE(effective->isVisibleTo(&window()), !line.isEmpty());
        QCOMPARE(field("ResultEdit")->accessibleDescription(), line);
        // Only the end of the tooltip is compared; whatever stands before the line break is left
        // open here.
        if (!line.isEmpty())
            QVERIFY(field("ResultEdit")->toolTip().endsWith(QLatin1Char('\n') + line));

        // The same window goes on to Retry, which must hide the line and clear the description
        // left by the rate just shown.
        Run(window(), QStringLiteral("RptBtn"));
        QVERIFY(!effective->isVisibleTo(&window()));
        QCOMPARE(field("ResultEdit")->accessibleDescription(), QString());
    }

    // An entry changed after a rate result leaves the effective rate under it out of date
    // too: dimmed as the result is, and said so; the next result clears both marks.
    void effectiveRateOutOfDateWithTheResult()
    {
        Run(window(), QStringLiteral("InterestRate2;EntryEdit1=100000;EntryEdit2=599.55;"
                                     "EntryEdit3=360;EntryEdit4=12;CalcBtn"));
        auto* effective = find<QLabel>(QStringLiteral("EffectiveRate"));
        // Taken while the result is up to date, as the measure for both the dimming and its
        // removal below.
        const int fullAlpha = effective->palette().color(QPalette::WindowText).alpha();
        QCOMPARE(effective->text(), QStringLiteral("Effective annual rate 6.167773 %"));
        QCOMPARE(effective->accessibleDescription(), QString());

        // A single typed character is enough to put both the result and the line out of date; no
        // new calculation is asked for.
        QTest::keyClicks(field("EntryEdit2"), QStringLiteral("9"));
        QCOMPARE(field("ResultEdit")->accessibleDescription(), QStringLiteral("out of date"));
        QCOMPARE(effective->accessibleDescription(), QStringLiteral("out of date"));
        // A label draws its text with WindowText and an edit field with Text, so the two roles are
        // compared across the widgets.
        QCOMPARE(effective->palette().color(QPalette::WindowText).alpha(),
                 field("ResultEdit")->palette().color(QPalette::Text).alpha());
        // The equality above would also hold if neither text were dimmed; this check rules that
        // out.
        QVERIFY(effective->palette().color(QPalette::WindowText).alpha() < fullAlpha);

        // The old value is put back, but the marks are checked only after Calculate has given a
        // new result.
        Run(window(), QStringLiteral("EntryEdit2=599.55;CalcBtn"));
        QCOMPARE(effective->accessibleDescription(), QString());
        QCOMPARE(effective->palette().color(QPalette::WindowText).alpha(), fullAlpha);
    }

    // Under a locale with a decimal comma the comma can be typed, and results use it.
    void decimalComma()
    {
        // The window is reopened for the new marks, decimal first and thousands second, before
        // anything is typed into it.
        QVERIFY(reopenWindow(',', '.'));
        Run(window(), QStringLiteral("FinalValue1;EntryEdit1=1000;EntryEdit3=12;EntryEdit4=12"));
        // Sent as key presses, because the point is that the field lets the comma through; setText
        // would not show that.
        QTest::keyClicks(field("EntryEdit2"), QStringLiteral("6,0"));
        QCOMPARE(field("EntryEdit2")->text(), QStringLiteral("6,0"));
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(field("ResultEdit")->text(), QStringLiteral("1.061,68"));
    }

    // Amounts typed with the locale's thousands separator are grouped, not decimal: a loan
    // of 100,000 pays 632.07 a month, never 0.63; the other decimal mark is the decimal
    // mark where it cannot be grouping. The fields keep what was typed; each says how it
    // was read where that differs.
    void groupedAmounts_data()
    {
        QTest::addColumn<char>("decimal");
        QTest::addColumn<char>("thousands");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("principalNote");
        QTest::addColumn<QString>("rateNote");

        // Read as a decimal mark, the comma would make the principal 100 and the payment 0.63.
        QTest::newRow("en grouped") << '.' << ',' << QStringList{"100,000", "6.5", "360", "12"}
                                    << "632.07" << "read as 100000" << "";
        // One digit after the comma cannot be a group of three, so "6,5" is taken as 6.5 and the
        // field notes that reading.
        QTest::newRow("en grouped, comma decimal")
            << '.' << ',' << QStringList{"100,000", "6,5", "360", "12"} << "632.07"
            << "read as 100000" << "read as 6.5";
        // The note drops the grouping but keeps the decimals as typed, down to the final zero. The
        // principal is about 12.5 times 100,000, and so is the payment: 12.5 * 632.068 = 7900.85.
        QTest::newRow("en grouped with decimals")
            << '.' << ',' << QStringList{"1,250,000.50", "6.5", "360", "12"} << "7,900.85"
            << "read as 1250000.50" << "";
        QTest::newRow("de grouped") << ',' << '.' << QStringList{"100.000", "6,5", "360", "12"}
                                    << "632,07" << "read as 100000" << "";
        // The mirror case: the point is the thousands mark here, but a single digit after it makes
        // it decimal, and the note uses the locale's comma.
        QTest::newRow("de grouped, point decimal")
            << ',' << '.' << QStringList{"100.000", "6.5", "360", "12"} << "632,07"
            << "read as 100000" << "read as 6,5";
        QTest::newRow("de grouped with decimals")
            << ',' << '.' << QStringList{"1.250.000,50", "6,5", "360", "12"} << "7.900,85"
            << "read as 1250000,50" << "";
    }

    void groupedAmounts()
    {
        QFETCH(char, decimal);
        QFETCH(char, thousands);
        QFETCH(QStringList, typed);
        QFETCH(QString, result);
        QFETCH(QString, principalNote);
        QFETCH(QString, rateNote);

        QVERIFY(reopenWindow(decimal, thousands));
        Run(window(), QStringLiteral("Payment1"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(Entries()[i], typed[i]);
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(field("ResultEdit")->text(), result);
        QCOMPARE(boxes(), QStringList());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Entries()[i]->text(), typed[i]);
        // A note is expected only where the reading differs from the text, so a rate typed with
        // the locale's own decimal mark has an empty one.
        QCOMPARE(Entries()[0]->ReadingNote(), principalNote);
        QCOMPARE(Entries()[1]->ReadingNote(), rateNote);
    }

    // Enter in the fourth calculator entry calculates, then the focus moves on as a Tab
    // would, to the first entry; also after a message, never after a failure.
    void enterInFourthEntry_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("focus");

        QTest::newRow("result") << QStringList{"1000", "6", "12", "12"} << int(Qt::NoModifier)
                                << "1,061.68" << QStringList{} << "EntryEdit1";
        QTest::newRow("shift enter") << QStringList{"1000", "6", "12", "12"}
                                     << int(Qt::ShiftModifier) << "1,061.68" << QStringList{}
                                     << "EntryEdit1";
        QTest::newRow("control enter") << QStringList{"1000", "6", "12", "12"}
                                       << int(Qt::ControlModifier) << "1,061.68"
                                       << QStringList{} << "EntryEdit1";
        // An incomplete entry counts as dealt with once its message has been shown, so the focus
        // still moves on, unlike in the failure row below.
        QTest::newRow("empty entry") << QStringList{"1000", "6", "", "12"} << int(Qt::NoModifier)
                                     << "" << QStringList{"Error: Data entries incomplete!"}
                                     << "EntryEdit1";
        QTest::newRow("failure: no Tab")
            << QStringList{"1000", "6", "12", "1.5"} << int(Qt::NoModifier) << ""
            << QStringList{"Tarvello: '1.5' is not a valid integer value."} << "EntryEdit4";
    }

    void enterInFourthEntry()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, modifiers);
        QFETCH(QString, result);
        QFETCH(QStringList, shown);
        QFETCH(QString, focus);

        Run(window(), QStringLiteral("FinalValue1"));
        TypeEntries(entries);
        field("EntryEdit4")->setFocus();
        QTest::keyClick(field("EntryEdit4"), Qt::Key_Return,
                        Qt::KeyboardModifiers(modifiers));
        // The Tab is queued: it has not moved the focus yet.
        QCOMPARE(FocusName(), QStringLiteral("EntryEdit4"));
        // Delivers the queued Tab. Without this the focus would still be in the fourth entry when
        // it is compared below.
        QCoreApplication::processEvents();

        QCOMPARE(field("ResultEdit")->text(), result);
        QCOMPARE(boxes(), shown);
        QCOMPARE(FocusName(), focus);
    }

    // Enter in the fourth entry of each interest-rate screen calculates, a refusal
    // included, and the focus returns to the first entry.
    void enterInRateScreens_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("shown");

        // Twelve payments of 90 return only 1080 of the 1200 borrowed, so the rate is negative,
        // and that is a valid result, not a refusal.
        QTest::newRow("loan") << "InterestRate2" << QStringList{"1200", "90", "12", "12"}
                              << "-19.018206" << QStringList{};
        QTest::newRow("deposits") << "InterestRate3" << QStringList{"100", "1233.56", "12", "12"}
                                  << "6.000662" << QStringList{};
        // At 6 percent the withdrawal would be 86.0664; rounded up to 86.07 it puts the rate a
        // little above 6.
        QTest::newRow("withdrawals") << "InterestRate4" << QStringList{"1000", "86.07", "12", "12"}
                                     << "6.007768" << QStringList{};
        QTest::newRow("withdrawals refused")
            << "InterestRate4" << QStringList{"1000", "86.07", "12", "0"} << "Error!"
            << QStringList{"Error: Principal, withdrawal, term and withdrawals per year must "
                           "be greater than 0"};
    }

    void enterInRateScreens()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QStringList, shown);

        Run(window(), item);
        TypeEntries(entries);
        field("EntryEdit4")->setFocus();
        QTest::keyClick(field("EntryEdit4"), Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(field("ResultEdit")->text(), result);
        QCOMPARE(boxes(), shown);
        QCOMPARE(FocusName(), QStringLiteral("EntryEdit1"));
    }

    // The keypad's Enter key calculates as well; other keys do not.
    void otherKeysInFourthEntry()
    {
        Run(window(), QStringLiteral("FinalValue1;EntryEdit1=1000;EntryEdit2=6;EntryEdit3=12"));
        field("EntryEdit4")->setFocus();
        QTest::keyClicks(field("EntryEdit4"), QStringLiteral("12"));
        // Typing the digits has completed all four entries, yet nothing is calculated until Enter
        // is pressed.
        QCOMPARE(field("ResultEdit")->text(), QString());
        // Qt gives the keypad's Enter a key code of its own, Key_Enter, apart from the Key_Return
        // of the main keyboard.
        QTest::keyClick(field("EntryEdit4"), Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        QCOMPARE(field("ResultEdit")->text(), QStringLiteral("1,061.68"));
        QCOMPARE(FocusName(), QStringLiteral("EntryEdit1"));

        // Enter in another entry does nothing.
        field("ResultEdit")->clear();
        // All four entries are still filled, so if this key calculated, the emptied result field
        // would show it.
        QTest::keyClick(field("EntryEdit2"), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(field("ResultEdit")->text(), QString());
    }

    // Each mortgage check: its message in a box of its kind, the mortgage screen again
    // with all four values kept and the focus on the rejected entry.
    void mortgageChecks_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");

        QTest::newRow("principal") << QStringList{"0", "6", "360", "1"}
                                   << "Information: Invalid Principal Value" << "MortEdit1";
        // Empty mortgage entries are not reported as incomplete, as they are in the calculators.
        // They reach the checks, and the principal's fails first, so its message is the only one.
        QTest::newRow("all empty") << QStringList{"", "", "", ""}
                                   << "Information: Invalid Principal Value" << "MortEdit1";
        // 100 percent itself is already rejected, so the check's upper limit is not above 100.
        QTest::newRow("rate") << QStringList{"1000", "100", "360", "1"}
                              << "Error: Invalid Interest Rate" << "MortEdit2";
        QTest::newRow("term") << QStringList{"1000", "6", "0", "1"}
                              << "Error: Invalid Term of Loan" << "MortEdit3";
        QTest::newRow("repayments") << QStringList{"1000", "6", "360", "3"}
                                    << "Error: Number of payment per month should be 1 or 2"
                                    << "MortEdit4";
    }

    void mortgageChecks()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, box);
        QFETCH(QString, focus);

        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), entries[0], entries[1], entries[2], entries[3]);
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(boxes(), QStringList{box});
        QCOMPARE(MortgageTexts(window()), entries);
        // A failed check must leave the window in the mortgage transaction, with its panel not
        // hidden and the flag set to keep the values.
        QCOMPARE(window().transType(), kMortgageCode);
        QVERIFY(!find<TPanel>("Panel7")->isHidden());
        QVERIFY(!window().clearMortgageEntries());
        QCOMPARE(FocusName(), focus);
    }

    // Enter in the fourth mortgage entry with a bad rate: the message, values kept, the
    // focus in the rate entry, and no Tab after it.
    void enterInFourthMortgageEntry()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "1000", "150", "12", "1");
        field("MortEdit4")->setFocus();
        QTest::keyClick(field("MortEdit4"), Qt::Key_Return);
        // Gives a wrongly queued Tab the chance to move the focus; without this the focus check
        // below would pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(boxes(), QStringList{"Error: Invalid Interest Rate"});
        QCOMPARE(MortgageTexts(window()), (QStringList{"1000", "150", "12", "1"}));
        QCOMPARE(FocusName(), QStringLiteral("MortEdit2"));
    }

    // Right after start, Cancel and Mortgage empty the mortgage entries.
    void mortgageEntriesEmptiedAfterStart()
    {
        // Emptying is the starting state. It holds here because no mortgage check has failed in
        // this window yet.
        QVERIFY(window().clearMortgageEntries());
        Run(window(), QStringLiteral("Mortgage1;MortEdit1=5;MortEdit2=6;CancelBtn"));
        QCOMPARE(MortgageTexts(window()), (QStringList{"", "", "", ""}));
        // Picking Mortgage while its screen is already open empties the entries too, without
        // Cancel in between.
        Run(window(), QStringLiteral("Mortgage1;MortEdit1=5;MortEdit3=7;Mortgage1"));
        QCOMPARE(MortgageTexts(window()), (QStringList{"", "", "", ""}));
    }

    // After a failed check, or a failure inside the checks, the typed values survive
    // Cancel and Mortgage until a Calculate passes all four checks.
    void mortgageEntriesKeptUntilChecksPass_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("box");

        QTest::newRow("failed check") << QStringList{"100000", "6", "360", "5"}
                                      << "Error: Number of payment per month should be 1 or 2";
        // Here the fourth text cannot be converted, so no check gives a verdict on it; the values
        // must be kept all the same.
        QTest::newRow("conversion failure")
            << QStringList{"100000", "6", "360", "x"}
            << "Tarvello: 'x' is not a valid integer value.";
    }

    void mortgageEntriesKeptUntilChecksPass()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, box);

        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), entries[0], entries[1], entries[2], entries[3]);
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(boxes(), QStringList{box});
        // Goes round twice, so that values kept the first time but lost the second would show.
        Run(window(), QStringLiteral("CancelBtn;Mortgage1;CancelBtn;Mortgage1"));
        QCOMPARE(MortgageTexts(window()), entries);
        // Leaving for a calculator screen and coming back is another way to lose the values, and
        // it must keep them as well.
        Run(window(), QStringLiteral("FinalValue1;Mortgage1"));
        QCOMPARE(MortgageTexts(window()), entries);

        // A Calculate that passes the checks turns emptying on again.
        Run(window(), QStringLiteral("MortEdit4=1;CalcBtn"));
        // Only the fourth entry was corrected; the other three passed with the values kept from
        // before, and that success sets the flag back.
        QVERIFY(window().clearMortgageEntries());
        Run(window(), QStringLiteral("Mortgage1"));
        QCOMPARE(MortgageTexts(window()), (QStringList{"", "", "", ""}));
        // The list still holds just the box from the first Calculate, so the second one raised no
        // message.
        QCOMPARE(boxes(), QStringList{box});
    }

};

// Supplies main(), which runs the private slots, those with a _data partner once for each row. The
// class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(CalculateTest)
#include "calculate_test.moc"
