// Plans side by side: the comparison's figures and best marks, its CSV, and the
// comparison window with plan files and a live plan, exported and printed to PDF (read
// back with pdftotext).

#include "ui/planner/comparison_window.h"
#include "ui/planner/plan_comparison.h"

#include "engine/failures.h"
#include "engine/plan_file.h"
#include "tests/ui/recorded_message_boxes.h"
#include "ui/message_boxes.h"

#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// Entries are texts, as a user would type them. One payment a month is fixed here, and an empty
// extra means no extra payment. The fields not set keep their defaults, so a test that needs a
// start, a term, a lump sum or another frequency sets it on the returned copy.
PlanEntryTexts Loan(const char* principal, const char* rate, const char* months,
                    const char* extra = "")
{
    PlanEntryTexts texts;
    texts.principal = principal;
    texts.rate = rate;
    texts.months = months;
    texts.perMonth = "1";
    texts.extra = extra;
    return texts;
}

// Checks before it builds, so BuildLoanPlan gets only entries that passed. Entries that fail give
// a null plan and the check's English message instead: a rate of "x" takes that way, and the test
// must not follow the plan's pointer then.
ComparedPlan Plan(const QString& name, const PlanEntryTexts& texts)
{
    // The decimal sign given here must be the one given to ReadPlanEntries below, or the check
    // would pass texts that are then read differently.
    const PlanCheck check = CheckPlanEntries(texts, '.');
    if (check.field != PlanField::None)
        return {name, nullptr, QString::fromStdString(check.message.English())};
    return {name, std::make_shared<const LoanPlan>(BuildLoanPlan(ReadPlanEntries(texts, '.'))), {}};
}

// The result points into the caller's list, so the list has to outlive it. A key without a line
// gives null, which matters for lines that appear only for some plans, such as the renewal term's
// balance.
const ComparisonLine* LineOf(const QList<ComparisonLine>& lines, const char* key)
{
    for (const ComparisonLine& line : lines) {
        if (line.key == QLatin1String(key))
            return &line;
    }
    return nullptr;
}

// MarkedText puts "✓ " before a best figure, so comparing these texts checks the figures and the
// marks at once: {"✓ 581.60", "290.80"} says that the first plan is best and the second is not.
QStringList Texts(const ComparisonLine& line)
{
    QStringList texts;
    for (const ComparisonCell& cell : line.cells)
        texts << MarkedText(cell);
    return texts;
}

// The decimal sign comes first, then the sign between groups: 3990041 cents read 39,900.41.
const NumberSeparators kPoint{'.', ','};

} // namespace

// Most tests here build plans in memory with Plan() and look at what CompareLines or ComparisonCsv
// makes of them, finding a line by its key and a plan by its position in the list. The window's
// test goes the long way instead: plan files on disk, a live plan read through callbacks, clicks
// on the real buttons, then the exported and printed files read back. The dialogs are replaced by
// functions, so no test waits for a user.
class PlanComparisonTest : public QObject
{
    Q_OBJECT

private:
    // The folders last as long as the test object and are removed with it, so files written by one
    // test are still there for the next; file names must differ where that matters.
    QTemporaryDir settingsDir_;
    QTemporaryDir files_;

    // Writes the entries as a plan file in the test's folder and returns its path. An empty name
    // is allowed: the window then heads the column with the file's base name, as "more" for
    // more.tarvello.
    QString WritePlan(const char* file, const char* name, const PlanEntryTexts& texts)
    {
        PlanDocument document;
        document.name = name;
        document.entries = texts;
        const QString path = files_.filePath(QString::fromLatin1(file));
        // The engine takes the path as bytes, so it is encoded the way QFile encodes names for the
        // file system.
        WritePlanFile(document, QFile::encodeName(path).toStdString());
        return path;
    }

private slots:
    void initTestCase()
    {
        // The path counts only for QSettings objects made afterwards. QTest runs initTestCase
        // before the first test, so the windows made later find it set.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }

    void figuresOfThreePlansWithTheBestMarked()
    {
        // The plain loan, 100 more with each payment (108 payments and 39,900.41 of
        // interest saved), and a lump sum.
        PlanEntryTexts lump = Loan("100000", "6", "360");
        lump.lumps.push_back({"1", "30000"});
        const QList<ComparedPlan> plans{Plan("Plain", Loan("100000", "6", "360")),
                                        Plan("Pay 100 more", Loan("100000", "6", "360", "100")),
                                        Plan("Lump", lump)};
        // Cells follow the order of the plans, so cell 0 is the plain loan, 1 the one with 100
        // more and 2 the lump sum on every line below.
        const QList<ComparisonLine> lines = CompareLines(plans, kPoint);
        QStringList keys;
        for (const ComparisonLine& line : lines)
            keys << line.key;
        // No renewal term in any plan: no line for its balance.
        QCOMPARE(keys, (QStringList{"RegularPayment", "Payments", "PayoffDate", "TotalPaid",
                                    "TotalInterest", "InterestSaved"}));

        // The same regular payment everywhere: nothing is best.
        QCOMPARE(Texts(*LineOf(lines, "RegularPayment")),
                 (QStringList{"599.55", "599.55", "599.55"}));
        const ComparisonLine& payments = *LineOf(lines, "Payments");
        QCOMPARE(payments.cells[0].text, QStringLiteral("360"));
        QCOMPARE(payments.cells[1].text, QStringLiteral("252"));
        // Interest saved is measured against the plan's own loan without extras, so the plain loan
        // saves 0.00. For the second plan it is 115,838.45 − 75,938.04 = 39,900.41, the two totals
        // checked below.
        const ComparisonLine& saved = *LineOf(lines, "InterestSaved");
        QCOMPARE(saved.cells[0].text, QStringLiteral("0.00"));
        QCOMPARE(saved.cells[1].text, QStringLiteral("39,900.41"));
        QCOMPARE(LineOf(lines, "TotalInterest")->cells[0].text, QStringLiteral("115,838.45"));
        QCOMPARE(LineOf(lines, "TotalInterest")->cells[1].text, QStringLiteral("75,938.04"));
        // A cell holds its figure twice: text is grouped for the screen, plainText has no group
        // signs, so 39,900.41 becomes 39900.41.
        QCOMPARE(payments.cells[1].plainText, QStringLiteral("252"));
        QCOMPARE(saved.cells[1].plainText, QStringLiteral("39900.41"));

        // Each line marks its one best plan: least paid and interest, most interest
        // saved, earliest payoff; never the plain loan here. The count of payments is
        // shown, not compared.
        for (const ComparisonCell& cell : payments.cells)
            QVERIFY(!cell.best);
        for (const char* key : {"PayoffDate", "TotalPaid", "TotalInterest", "InterestSaved"}) {
            const ComparisonLine& line = *LineOf(lines, key);
            // The lump plan's length is taken from the plan itself rather than written down. With
            // fewer than the 252 payments of the second plan it must win all four lines, otherwise
            // the second plan must.
            const int lumpPayments = plans[2].plan->Summary().payments;
            const int best = lumpPayments < 252 ? 2 : 1;
            QVERIFY2(!line.cells[0].best, key);
            QVERIFY2(line.cells[best].best, key);
            // 3 - best is the other of the two plans with extras: 1 when best is 2, and 2 when
            // best is 1.
            QVERIFY2(!line.cells[3 - best].best, key);
            QVERIFY(MarkedText(line.cells[best]).startsWith(QStringLiteral("✓ ")));
        }
        // Without first payment dates the payoff is the time it takes.
        QCOMPARE(LineOf(lines, "PayoffDate")->cells[0].text, QStringLiteral("after 30 years"));
        // 252 monthly payments are 252 / 12 = 21 years, as 360 are 30.
        QCOMPARE(LineOf(lines, "PayoffDate")->cells[1].text, QStringLiteral("after 21 years"));
    }

    void tiesAndMissingFigures()
    {
        // A start month turns this plan's payoff into a date, while the plans without one give a
        // length of time. That mix is what the payoff line is tested with.
        PlanEntryTexts dated = Loan("100000", "6", "360");
        dated.start = "2027-01";
        // The renewal term adds a balance to report but changes nothing in the payments, so this
        // plan still ties with A and B on interest.
        PlanEntryTexts renewed = Loan("100000", "6", "360", "100");
        renewed.termMonths = "60";
        // The list's order fixes the cell numbers used below: 0 and 1 are the equal pair, 2 the
        // dated plan, 3 the one with a term, 4 the plan that could not be built.
        const QList<ComparedPlan> plans{Plan("A", Loan("100000", "6", "360", "100")),
                                        Plan("B", Loan("100000", "6", "360", "100")),
                                        Plan("C", dated), Plan("D", renewed),
                                        Plan("Broken", Loan("100000", "x", "360"))};
        const QList<ComparisonLine> lines = CompareLines(plans, kPoint);
        // Plans that share the best are all marked; the broken plan has no figures.
        const ComparisonLine& interest = *LineOf(lines, "TotalInterest");
        QVERIFY(interest.cells[0].best && interest.cells[1].best && interest.cells[3].best);
        QVERIFY(!interest.cells[2].best);
        // A missing figure is a dash on the screen and an empty plainText, so the dash does not
        // pass for a value where plain figures are wanted.
        QCOMPARE(interest.cells[4].text, QStringLiteral("–"));
        QVERIFY(interest.cells[4].plainText.isEmpty());
        QVERIFY(!plans[4].failure.isEmpty());
        // A date and times are not compared with each other.
        const ComparisonLine& payoff = *LineOf(lines, "PayoffDate");
        // The first of 360 payments falls in 2027-01, so the last comes 359 months later: 29 years
        // and 11 months on, 2056-12.
        QCOMPARE(payoff.cells[2].text, QStringLiteral("2056-12"));
        for (const ComparisonCell& cell : payoff.cells)
            QVERIFY(!cell.best);
        // The renewal term's balance where a plan has one, and no mark for a lone figure.
        const ComparisonLine* term = LineOf(lines, "TermEndBalance");
        // The line is there only when some plan has a term, so the pointer is checked before its
        // cells are read.
        QVERIFY(term != nullptr);
        QCOMPARE(term->cells[0].text, QStringLiteral("–"));
        QVERIFY(term->cells[3].text != QStringLiteral("–"));
        QVERIFY(!term->cells[3].best);
        // When every plan has the same figure, none is marked.
        const QList<ComparisonLine> same =
            CompareLines({plans[0], plans[1]}, kPoint);
        for (const ComparisonLine& line : same) {
            for (const ComparisonCell& cell : line.cells)
                QVERIFY2(!cell.best, qPrintable(line.key));
        }
    }

    void plansPaidAtDifferentFrequencies()
    {
        // 100,000 at 5 % compounded twice a year over 25 years: 581.60 a month, or 290.80
        // every two weeks, accelerated, which ends years earlier with more payments.
        PlanEntryTexts monthly = Loan("100000", "5", "300");
        monthly.compounding = "2";
        monthly.start = "2027-01-15";
        PlanEntryTexts biweekly = monthly;
        // Accelerated means half the monthly payment every two weeks: 581.60 / 2 = 290.80. Paid 26
        // times, that makes 13 monthly payments a year instead of 12, which is why the loan ends
        // sooner.
        biweekly.perYear = 26;
        biweekly.accelerated = true;
        const QList<ComparedPlan> plans{Plan("Monthly", monthly), Plan("Every two weeks", biweekly)};
        const QList<ComparisonLine> lines = CompareLines(plans, kPoint);

        // 581.60 × 12 = 6,979.20 a year beats 290.80 × 26 = 7,560.80, and the label says
        // that it is the year's payments that are compared.
        const ComparisonLine& regular = *LineOf(lines, "RegularPayment");
        QCOMPARE(Texts(regular), (QStringList{"✓ 581.60", "290.80"}));
        QVERIFY2(regular.label.contains(QStringLiteral("payment × payments a year")),
                 qPrintable(regular.label));
        // The note about what is compared belongs to the label on the screen; the CSV label stays
        // the same whatever frequencies the plans have.
        QCOMPARE(regular.csvLabel, QStringLiteral("Regular payment"));

        // The plan paid every two weeks is free first, though it takes more payments.
        const ComparisonLine& payoff = *LineOf(lines, "PayoffDate");
        // 300 monthly payments end 299 months after 2027-01-15, on 2051-12-15. The 559th payment
        // every two weeks comes 558 × 14 = 7,812 days after the same start, on 2048-06-05. Both
        // plans have a start, so the dates can be compared.
        QCOMPARE(Texts(payoff), (QStringList{"2051-12-15", "✓ 2048-06-05"}));
        QVERIFY2(payoff.label.contains(QStringLiteral("date")), qPrintable(payoff.label));
        const ComparisonLine& payments = *LineOf(lines, "Payments");
        // Neither text has a tick, so this also checks that the smaller count is not marked as
        // best.
        QCOMPARE(Texts(payments), (QStringList{"300", "559"}));
        QVERIFY2(payments.label.contains(QStringLiteral("not compared")), qPrintable(payments.label));

        // Paid as often, the payments are compared as they are.
        PlanEntryTexts cheaper = monthly;
        cheaper.principal = "90000";
        // Both plans are paid twelve times a year here, so the label needs no note and the smaller
        // loan's lower payment is simply the best.
        const QList<ComparisonLine> same = CompareLines({plans[0], Plan("Less", cheaper)}, kPoint);
        QCOMPARE(LineOf(same, "RegularPayment")->label, QStringLiteral("Regular payment"));
        QVERIFY(LineOf(same, "RegularPayment")->cells[1].best);
    }

    // Each row gives an amount in cents and its text under both conventions, decimal point and
    // decimal comma, so one amount checks that the two signs trade places and nothing else
    // changes.
    void amountsAreExactAndGroupedWithTheWindowsSeparators_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("zero") << qint64(0) << "0.00" << "0,00";
        QTest::newRow("below a thousand") << qint64(99999) << "999.99" << "999,99";
        QTest::newRow("a thousand") << qint64(100000) << "1,000.00" << "1.000,00";
        // The sign stays in front and is not counted as a digit when the groups are made: 1234567
        // splits into 1, 234 and 567.
        QTest::newRow("negative") << qint64(-123456789) << "-1,234,567.89" << "-1.234.567,89";
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Passed
        // through a double it would become ...992 and the text would end in .92, so the amount has
        // to stay an integer all the way.
        QTest::newRow("beyond a double's cents") << qint64(9007199254740993) << "90,071,992,547,409.93"
                                                 << "90.071.992.547.409,93";
    }

    void amountsAreExactAndGroupedWithTheWindowsSeparators()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QCOMPARE(CentsText(cents, {'.', ','}), point);
        QCOMPARE(CentsText(cents, {',', '.'}), comma);
    }

    void csvHasOneColumnPerPlan()
    {
        // At a rate of 0 the figures can be done by hand: 1200 / 12 = 100.00 a month, and with 100
        // extra 200 a month, so 6 payments. No interest arises, hence none is saved either.
        const QList<ComparedPlan> plans{Plan("Plain", Loan("1200", "0", "12")),
                                        Plan("Pay, \"more\"", Loan("1200", "0", "12", "100"))};
        // The second name holds a comma and quotes, so its field is quoted and the quotes inside
        // are doubled. Lines end with CR LF, amounts have no group signs, and the ticks and notes
        // of the screen are left out.
        QCOMPARE(ComparisonCsv(plans),
                 QByteArray("measure,Plain,\"Pay, \"\"more\"\"\"\r\n"
                            "Regular payment,100.00,100.00\r\n"
                            "Number of payments,12,6\r\n"
                            "Paid off,after 1 year,after 6 months\r\n"
                            "Total paid,1200.00,1200.00\r\n"
                            "Total interest,0.00,0.00\r\n"
                            "Interest saved against its own base,0.00,0.00\r\n"));
    }

    void theWindowComparesFilesAndFollowsAnOpenPlan()
    {
        RecordedBoxes boxes;
        const QString fixed = WritePlan("fixed.tarvello", "Stay fixed", Loan("100000", "6", "360"));
        const QString more = WritePlan("more.tarvello", "", Loan("100000", "6", "360", "100"));
        const QString broken = files_.filePath(QStringLiteral("broken.tarvello"));
        {
            // The inner block closes the file before the window reads it, so the bytes are on disk
            // by then. They are no valid JSON, which makes the reading fail.
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{]");
        }
        QString csvFile = files_.filePath(QStringLiteral("compared.csv"));
        QString pdfFile = files_.filePath(QStringLiteral("compared.pdf"));
        PlanDocumentDialogs dialogs;
        // The broken file stands between the two good ones, so the count of 2 below also shows
        // that a failure does not stop the files after it.
        dialogs.chooseCompareFiles = [&](QWidget*, const QString&) {
            return QStringList{fixed, broken, more};
        };
        dialogs.chooseCsvFile = [&](QWidget*, const QString&) { return csvFile; };
        // Takes the place of the print dialog: it sends the printer's output to a PDF file, and
        // true lets the printing go on.
        dialogs.confirmPrint = [&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfFile);
            return true;
        };
        ComparisonWindow window(kPoint, dialogs, nullptr);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("compareAddFilesButton")),
                          Qt::LeftButton);
        // The file that cannot be read is reported; the others are in.
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().startsWith(QStringLiteral("Cannot open ") + broken));
        QCOMPARE(window.PlanCount(), 2);

        // An open plan follows its planner's entries.
        PlanEntryTexts live = Loan("100000", "6", "360", "200");
        QObject planner;
        QVERIFY(window.AddLivePlan(&planner, [] { return QStringLiteral("Live"); },
                                   [&live] { return live; }, '.'));
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("comparisonTable"));
        QVERIFY(table != nullptr);
        QCOMPARE(table->columnCount(), 3);
        // Columns stand in the order the plans were added. The first is headed by the name stored
        // in its file, the second by its file's base name, the third by what the live plan's
        // callback returns.
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Stay fixed"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("more"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Live"));
        QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("Number of payments (not compared)"));
        // Rows follow the order of the comparison's lines: 0 is the regular payment, 1 the number
        // of payments, 2 the payoff.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("252"));
        // The payoff's line: the earliest is marked.
        QVERIFY(table->item(2, 2)->text().startsWith(QStringLiteral("✓ ")));
        QVERIFY(table->item(2, 2)->font().bold());
        QVERIFY(!table->item(2, 1)->font().bold());

        // With 50 extra the live plan falls behind the one that pays 100 more, so the tick has to
        // leave column 2 and appear in column 1. The table must clear old marks as well as set new
        // ones.
        live.extra = "50";
        window.Refresh();
        QVERIFY(table->item(2, 1)->text().startsWith(QStringLiteral("✓ ")));
        QVERIFY(!table->item(2, 2)->text().startsWith(QStringLiteral("✓ ")));
        const int withFifty = window.Plans()[2].plan->Summary().payments;
        QCOMPARE(table->item(1, 2)->text(), QString::number(withFifty));

        // Four at most; one file once; plans of one name told apart.
        QVERIFY(!window.AddPlanFile(fixed));
        live.extra = "50";
        QVERIFY(window.AddLivePlan(nullptr, [] { return QStringLiteral("Stay fixed"); },
                                   [&live] { return live; }, '.'));
        // Two plans now share a name, so each header gets an addition: the file's name for a plan
        // from a file, "(open)" for a live one. Once the twin is removed below, the addition goes
        // again.
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Stay fixed (fixed.tarvello)"));
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Stay fixed (open)"));
        // The remove button acts on the selected column, so the selection must come before the
        // click.
        table->selectColumn(3);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("compareRemoveButton")),
                          Qt::LeftButton);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Stay fixed"));
        // This fills the place just freed. The next file is then refused, and the button for
        // adding files is disabled while the comparison is full.
        QVERIFY(window.AddPlanFile(WritePlan("fourth.tarvello", "", Loan("90000", "5", "240"))));
        QVERIFY(!window.AddPlanFile(WritePlan("fifth.tarvello", "", Loan("90000", "5", "240"))));
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("compareAddFilesButton"))->isEnabled());

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("compareExportButton")),
                          Qt::LeftButton);
        QFile csv(csvFile);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so its CR LF line ends are compared byte for byte
        // with the CSV of the window's present plans.
        QCOMPARE(csv.readAll(), ComparisonCsv(window.Plans()));

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("comparePrintButton")),
                          Qt::LeftButton);
        QProcess pdftotext;
        // The "-" makes pdftotext write to its standard output, which is read below instead of a
        // second file.
        pdftotext.start(QStringLiteral(PDFTOTEXT_PROGRAM), {pdfFile, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // "✓ after 20 years" comes from the fourth plan, 240 / 12 years and the earliest payoff of
        // the four. Finding it shows that the mark reaches the printed page too.
        for (const char* text : {"Loan plans compared", "Stay fixed", "more", "Live", "fourth",
                                 "Number of payments", "✓ after 20 years", "Balance owed"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), text);
        // Still just the message about the broken file: the refused plans, the export and the
        // printing added no box.
        QVERIFY(boxes.shown.size() == 1);

        // More files chosen than places free: those left out are named.
        const QString sixth = WritePlan("sixth.tarvello", "", Loan("80000", "5", "240"));
        const QString seventh = WritePlan("seventh.tarvello", "", Loan("70000", "5", "240"));
        // Two plans will be in the window already, so of these three files the first two fill it
        // and the last is left over. The order decides which one the message names.
        dialogs.chooseCompareFiles = [&](QWidget*, const QString&) {
            return QStringList{sixth, seventh, fixed};
        };
        ComparisonWindow three(kPoint, dialogs, nullptr);
        QVERIFY(three.AddPlanFile(WritePlan("first.tarvello", "", Loan("90000", "5", "240"))));
        QVERIFY(three.AddPlanFile(more));
        // Drops the earlier message about the broken file, so the comparison below sees only what
        // this click reports.
        boxes.shown.clear();
        QTest::mouseClick(three.findChild<QPushButton*>(QStringLiteral("compareAddFilesButton")),
                          Qt::LeftButton);
        QCOMPARE(three.PlanCount(), 4);
        QCOMPARE(boxes.shown, (QStringList{QStringLiteral(
                                  "The comparison holds up to 4 plans. Not added: fixed.tarvello")}));

        // Removed, a plan's column goes; a closed planner's plan stays as last seen.
        table->selectColumn(0);
        // Four plans were left in this window. With the first gone the others move one column to
        // the left, so "more" heads column 0.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("compareRemoveButton")),
                          Qt::LeftButton);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("more"));
        QCOMPARE(window.PlanCount(), 3);
    }
};

QTEST_MAIN(PlanComparisonTest)
#include "plan_comparison_test.moc"
