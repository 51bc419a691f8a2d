// tarvello-calc reconcile: the lender's statements of the fixtures beside their plans,
// a statement made from the planner's own schedule recognised by its terms, one changed
// cent named as the first difference, and the exit statuses of files it cannot read and
// of wrong use.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

// Adjacent string literals are joined at compile time, so TARVELLO_SOURCE_DIR has to expand to a
// literal. The trailing slash lets a test append a bare file name.
constexpr const char* kData = TARVELLO_SOURCE_DIR "/tests/engine/data/";

// The helpers make the two inputs of a reconcile run by running the program itself: SavedPlan
// writes the plan file and StatementOfPlan a statement. Given the same arguments, both describe
// the same schedule. GoogleTest builds a new fixture object for each test, so files of one test
// are not seen by another.
class ReconcileTest : public testing::Test {
protected:
    // Only joins the path and creates nothing, which is why tests can also use it to name a file
    // that must be missing.
    std::string File(const std::string& name) const { return (dir_.path() / name).string(); }

    // The plan of `args` saved as NAME.tarvello; its path.
    std::string SavedPlan(const std::string& name, std::vector<std::string> args)
    {
        const std::string file = File(name + ".tarvello");
        // `args` is taken by value because the subcommand and its options are put in front of the
        // loan's own arguments here.
        args.insert(args.begin(), {"plan", "--save", file});
        const CalcRun run = RunCalc(args);
        // An EXPECT, because GoogleTest's ASSERT macros cannot be used in a function that returns
        // a value. After a failed save the path is still returned and the test goes on, already
        // marked as failed.
        EXPECT_EQ(run.status, 0) << run.err;
        return file;
    }

    // The planner's CSV of `args` as a lender's statement: date, payment, interest,
    // principal and balance of each row, with one cent more interest in `changedRow`.
    std::string StatementOfPlan(std::vector<std::string> args, int changedRow = 0)
    {
        args.insert(args.begin(), {"plan", "--csv"});
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line);  // the planner's header
        std::string statement = "Date,Payment,Interest,Principal,Balance\n";
        int row = 0;
        while (std::getline(lines, line)) {
            // std::getline stops at '\n', so a row ended by CR LF keeps its '\r'. The test for an
            // empty line comes first because back() needs at least one character.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::vector<std::string> fields;
            // A plain split at commas: an empty cell between two commas keeps its place, but
            // quoted commas are not understood. Each row must give at least seven cells, since the
            // indexes up to 6 are used below without a check.
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');)
                fields.push_back(cell);
            // period,date,payment,extra,interest,principal,balance,...
            std::string interest = fields[4];
            // Rows count from 1 and the counter moves on every row, so the default changedRow of 0
            // matches none and leaves the statement exact.
            if (++row == changedRow) {
                // Works in whole cents to keep binary fractions out of the changed amount. It
                // relies on a point and exactly two decimals: "41.67" gives 41 * 100 + 67 + 1 =
                // 4168.
                const long cents = std::stol(interest.substr(0, interest.size() - 3)) * 100 +
                                   std::stol(interest.substr(interest.size() - 2)) + 1;
                // The two digits are written separately so that a zero is kept: 405 cents become
                // "4.05", not "4.5". A carry comes out right too, as 41.99 becomes 4200 cents and
                // then "42.00".
                interest = std::to_string(cents / 100) + "." +
                           std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
            }
            // Payment, principal and balance are copied unchanged even in the changed row, so the
            // interest is the one cell there that differs from the plan. The planner's extra
            // column, fields[3], is left out.
            statement += fields[1] + "," + fields[2] + "," + interest + "," + fields[5] + "," +
                         fields[6] + "\n";
        }
        // The name depends on the changed row alone. An exact and a changed statement can exist
        // side by side, but a second loan with the same row number gets the same path, so each
        // statement has to be used before the next is made.
        const std::string file = File("statement" + std::to_string(changedRow) + ".csv");
        WriteFile(file, statement);
        return file;
    }

    TempDir dir_;
};

// One statement from the data directory with the loan it belongs to. `plan` holds the loan's
// arguments without the subcommand, `lines` must open the output, and `dateChoice` may stand
// anywhere in it.
struct FixtureCase {
    const char* name;
    std::vector<std::string> plan;
    const char* statement;
    const char* lines;  // the first lines printed
    const char* dateChoice;
};

// Terms a lender may use that every fixture matches besides the plan's own.
constexpr const char* kAlsoMatching[] = {
    "\n  rounding report, day count periodic\n",
    "\n  rounding half-even, payment rounded up, day count periodic\n",
};

TEST_F(ReconcileTest, FixturesMatchTheirPlansUnderSeveralTerms)
{
    // The dates of the two statements are settled in different ways. The points of the German file
    // give day.month.year by themselves, while slashes leave the order open until a number above
    // 12 turns up: in 03/15/2027 the 15 cannot be a month.
    const FixtureCase cases[] = {
        {"german", {"--start", "2027-01-01", "24000", "4.5", "24", "1"}, "statement_de.csv",
         "statement rows: 24\nmatching rows with the plan's terms: 24 of 24\n"
         "terms that match every row:\n"
         "  rounding half-up, payment rounded to nearest, day count periodic\n",
         "read: dates day.month.year\n"},
        {"us", {"--start", "2027-03-15", "18500", "6.25", "12", "1"}, "statement_us.csv",
         "statement rows: 12\nmatching rows with the plan's terms: 12 of 12\n"
         "terms that match every row:\n"
         "  rounding half-up, payment rounded to nearest, day count periodic\n",
         "read: dates month/day/year, found from '03/15/2027' on line 2\n"},
    };
    for (const FixtureCase& test : cases) {
        SCOPED_TRACE(test.name);
        const CalcRun run = RunCalc(
            {"reconcile", SavedPlan(test.name, test.plan), std::string(kData) + test.statement});
        EXPECT_EQ(run.status, 0) << run.err;
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the rest of the output.
        EXPECT_EQ(run.out.rfind(test.lines, 0), 0u) << run.out;
        EXPECT_NE(run.out.find(test.dateChoice), std::string::npos) << run.out;
        // These terms start and end with a line break, so each has to be a whole line of the list.
        // A line with something added at its end would not do.
        for (const char* terms : kAlsoMatching)
            EXPECT_NE(run.out.find(terms), std::string::npos) << terms;
        EXPECT_EQ(run.err, "");
    }
}

// The amounts are those of the German fixture, with the plan starting in February instead of
// January. Most dates still occur in both, but on a shared date the plan is one period behind the
// statement, so not even those rows match.
TEST_F(ReconcileTest, APlanMovedByOneMonthMatchesNoRowAndNoTerms)
{
    const CalcRun run =
        RunCalc({"reconcile", SavedPlan("late", {"--start", "2027-02-01", "24000", "4.5", "24", "1"}),
                 std::string(kData) + "statement_de.csv"});
    // Status 1 means that both files were read and differ. Files that cannot be read give 2.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out.rfind("statement rows: 24\nmatching rows with the plan's terms: 0 of 24\n"
                            "first difference: row 1: the plan has no payment on 2027-01-01\n"
                            "no terms match every row; closest: rounding half-up, payment "
                            "rounded to nearest, day count periodic (no rows)\n",
                            0),
              0u)
        << run.out;
}

// The same `loan` goes to SavedPlan and StatementOfPlan, so plan and statement agree by
// construction. `terms` leaves out indent and line break, which the test adds. Where a day count
// needs a funding date and none is given, the expected one lies a month before the first payment,
// cut to the month's end: a start on 2027-03-31 gives 2027-02-28.
struct GeneratedCase {
    std::vector<std::string> loan;  // the plan's options and texts, with its terms
    const char* terms;              // the terms' line among those that match
};

// Statements written from the planner's own CSV under each rounding rule, payment
// rounding and day count, with and without a funding date.
const GeneratedCase kGenerated[] = {
    {{"--start", "2027-02-01", "100000", "6", "360", "1"},
     "rounding half-up, payment rounded to nearest, day count periodic"},
    {{"--rounding", "half-even", "--payment-rounding", "up", "--start", "2027-02-01", "401", "6",
      "24", "1"},
     "rounding half-even, payment rounded up, day count periodic"},
    {{"--rounding", "report", "--start", "2027-01-15", "--per-year", "26", "--compounding", "2",
      "150000", "5", "300"},
     "rounding report, day count periodic"},
    {{"--day-count", "actual/365", "--funded", "2027-01-20", "--start", "2027-03-01", "10000",
      "7.5", "24", "1"},
     "rounding half-up, payment rounded to nearest, day count actual/365, funded 2027-01-20"},
    {{"--rounding", "half-even", "--day-count", "30/360", "--start", "2027-03-31", "20000", "4",
      "36", "1"},
     "rounding half-even, payment rounded to nearest, day count 30/360, funded 2027-02-28"},
    {{"--day-count", "actual/actual", "--lump", "5:1000", "--extra", "25", "--start",
      "2027-03-10", "20000", "7.25", "48", "1"},
     "rounding half-up, payment rounded to nearest, day count actual/actual, funded 2027-02-10"},
};

TEST_F(ReconcileTest, ThePlannersOwnScheduleIsRecognisedAndOneCentIsNamed)
{
    for (const GeneratedCase& test : kGenerated) {
        SCOPED_TRACE(test.terms);
        // Every case reuses the name "loan", so the plan file belongs to the current case only and
        // both runs must finish before the next one.
        const std::string plan = SavedPlan("loan", test.loan);

        const CalcRun exact = RunCalc({"reconcile", plan, StatementOfPlan(test.loan)});
        EXPECT_EQ(exact.status, 0) << exact.err;
        // Indent and line break around the terms demand a whole line, so "day count periodic" does
        // not pass if a funding date follows it.
        EXPECT_NE(exact.out.find(std::string("\n  ") + test.terms + "\n"), std::string::npos)
            << exact.out;

        // Each loan must run past row 17 for the change to be made at all. Rows 18 onwards still
        // equal the plan, yet 16 are expected, so the count ends at the first difference. The
        // total is left open because it varies with the loan.
        const CalcRun changed = RunCalc({"reconcile", plan, StatementOfPlan(test.loan, 17)});
        EXPECT_EQ(changed.status, 1) << changed.err;
        EXPECT_NE(changed.out.find("matching rows with the plan's terms: 16 of "),
                  std::string::npos)
            << changed.out;
        EXPECT_NE(changed.out.find("\nfirst difference: row 17, interest "), std::string::npos)
            << changed.out;
        // The range printed for the closest terms: they too hold only up to the row before the
        // changed cent.
        EXPECT_NE(changed.out.find("(rows 1 to 16)\n"), std::string::npos) << changed.out;
        EXPECT_EQ(changed.out.find("terms that match every row"), std::string::npos);
    }
}

TEST_F(ReconcileTest, CsvListsEveryCellWithItsDifference)
{
    const std::vector<std::string> loan = {"--start", "2027-02-01", "10000", "5", "24", "1"};
    const CalcRun run =
        RunCalc({"reconcile", "--csv", SavedPlan("loan", loan), StatementOfPlan(loan, 17)});
    EXPECT_EQ(run.status, 1) << run.err;
    std::vector<std::string> lines;
    std::istringstream text(run.out);
    for (std::string line; std::getline(text, line);) {
        // An ASSERT, because back() and size() - 1 below need a line that is not empty.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        lines.push_back(line.substr(0, line.size() - 1));
    }
    // A header and four cells for each of 24 rows make 97 lines. This has to hold before the fixed
    // indexes below are used.
    ASSERT_EQ(lines.size(), 1u + 24 * 4);
    EXPECT_EQ(lines[0], "row,date,column,statement,plan,difference");
    // Row 17 (2028-06-01): interest one cent above the plan's, the other cells equal.
    const std::size_t first = 1 + 16 * 4;
    // With the header at index 0, the sixteen rows before row 17 fill indexes 1 to 64, so its
    // cells are at 65 to 68.
    EXPECT_EQ(lines[first].rfind("17,2028-06-01,interest,", 0), 0u) << lines[first];
    // The comma is part of the comparison, so the whole last field must be 0.01. "-0.01" would
    // fail, which fixes the sign as statement minus plan.
    EXPECT_EQ(lines[first].substr(lines[first].size() - 5), ",0.01");
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_EQ(lines[first + k].substr(lines[first + k].size() - 5), ",0.00") << lines[first + k];
    // The cells of a row come as interest, principal, payment, balance, which is not the column
    // order of the statement file.
    EXPECT_EQ(lines[first + 1].rfind("17,2028-06-01,principal,", 0), 0u);
    EXPECT_EQ(lines[first + 2].rfind("17,2028-06-01,payment,", 0), 0u);
    EXPECT_EQ(lines[first + 3].rfind("17,2028-06-01,balance,", 0), 0u);
}

TEST_F(ReconcileTest, AStatementItCannotReadExitsTwoNamingWhy)
{
    const std::string plan = SavedPlan("loan", {"--start", "2027-03-04", "1000", "5", "12", "1"});
    // Neither date has a number above 12, so both readings are possible and the program has to ask
    // instead of choosing.
    WriteFile(File("ambiguous.csv"), "date,payment,interest\n03/04/2027,100,4\n04/04/2027,100,3\n");
    WriteFile(File("amount.csv"), "Datum;Rate;Zinsen\n04.03.2027;100;12,3,4\n");
    // Messages are compared whole, with the path as given. The last case pairs a missing plan with
    // a statement that is itself unreadable, and expects the plan to be the one reported.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"reconcile", plan, File("ambiguous.csv")},
         File("ambiguous.csv") + ": Dates like 03/04/2027 could be day/month or month/day: "
                                 "choose with --date-order dmy or mdy\n"},
        {{"reconcile", plan, File("amount.csv")},
         File("amount.csv") + ": line 2, column 'Zinsen': '12,3,4' is not an amount\n"},
        {{"reconcile", plan, File("missing.csv")},
         "Cannot open " + File("missing.csv") + ": No such file or directory.\n"},
        {{"reconcile", File("missing.tarvello"), File("amount.csv")},
         "Cannot open " + File("missing.tarvello") + ": No such file or directory.\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.args[2]);
        const CalcRun run = RunCalc(test.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, test.message);
        EXPECT_EQ(run.out, "");
    }
    // The order chosen reads the same file.
    const CalcRun chosen =
        RunCalc({"reconcile", plan, File("ambiguous.csv"), "--date-order", "dmy"});
    // Only reading is tested here. The amounts are not those of the plan, so a status of 1 for
    // differences is as good as 0.
    EXPECT_NE(chosen.status, 2) << chosen.err;
    EXPECT_NE(chosen.out.find("read: dates day/month/year, as chosen\n"), std::string::npos)
        << chosen.out;
}

TEST_F(ReconcileTest, WrongUseExits64)
{
    // None of these files is created. Wrong use must therefore be found before anything is opened,
    // or the status would be the 2 of a missing file.
    const std::vector<std::vector<std::string>> cases = {
        {"reconcile"},
        {"reconcile", "a.tarvello"},
        {"reconcile", "a.tarvello", "b.csv", "c.csv"},
        {"reconcile", "a.tarvello", "b.csv", "--date-order", "ymd"},
        {"reconcile", "a.tarvello", "b.csv", "--date-order"},
        {"reconcile", "a.tarvello", "b.csv", "--decimal", ","},
        {"reconcile", "a.tarvello", "b.csv", "--csv=yes"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.back());
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 64);
        // Usage errors start with the program's name, unlike the messages about unreadable files
        // in the test above.
        EXPECT_EQ(run.err.rfind("tarvello-calc: ", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace tarvello::test
