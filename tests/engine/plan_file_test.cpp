// Plan files: the bytes written for a plan, reading them back to the same plan, numbers
// in place of texts, one message for each way a file can be wrong, and the file
// operations around them.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/failures.h"
#include "engine/plan_file.h"
#include "tests/engine/file_support.h"

namespace tarvello {
namespace {

// Tests plan files from the bytes up to the disk. EveryEntry and kEveryEntryBytes are a matched
// pair, a document and the exact text it must be written as, and several tests lean on both. The
// parsing tests work on strings: write and read back, numbers where texts are usual, and a table
// of broken files with the message each must give. The on-disk tests run in a temporary folder of
// their own and check the file's mode, the replacement of an earlier file and the reasons given
// when opening fails. The last test covers decimal marks and display names.
void ExpectSameEntries(const PlanEntryTexts& a, const PlanEntryTexts& b)
{
    EXPECT_EQ(a.principal, b.principal);
    EXPECT_EQ(a.rate, b.rate);
    EXPECT_EQ(a.months, b.months);
    EXPECT_EQ(a.perMonth, b.perMonth);
    EXPECT_EQ(a.perYear, b.perYear);
    EXPECT_EQ(a.compounding, b.compounding);
    EXPECT_EQ(a.accelerated, b.accelerated);
    // Fatal because the loop indexes both lists by the size of the first; a shorter second list
    // would be read past its end. It leaves only this helper, and the calling test goes on.
    ASSERT_EQ(a.rateChanges.size(), b.rateChanges.size());
    for (std::size_t i = 0; i < a.rateChanges.size(); ++i) {
        EXPECT_EQ(a.rateChanges[i].period, b.rateChanges[i].period);
        EXPECT_EQ(a.rateChanges[i].rate, b.rateChanges[i].rate);
    }
    EXPECT_EQ(a.keepPayment, b.keepPayment);
    EXPECT_EQ(a.interestOnly, b.interestOnly);
    EXPECT_EQ(a.termMonths, b.termMonths);
    EXPECT_EQ(a.extra, b.extra);
    EXPECT_EQ(a.extraFrom, b.extraFrom);
    EXPECT_EQ(a.extraUntil, b.extraUntil);
    // Pairs of pointers let both kinds of lump sum share one loop without copying the lists.
    for (const auto& [x, y] : {std::pair(&a.lumps, &b.lumps),
                               std::pair(&a.yearlyLumps, &b.yearlyLumps)}) {
        ASSERT_EQ(x->size(), y->size());
        for (std::size_t i = 0; i < x->size(); ++i) {
            EXPECT_EQ((*x)[i].period, (*y)[i].period);
            EXPECT_EQ((*x)[i].amount, (*y)[i].amount);
        }
    }
    EXPECT_EQ(a.recast, b.recast);
    EXPECT_EQ(a.start, b.start);
}

// Every entry set (not one plan the planner would take: accelerated with a recast).
PlanDocument EveryEntry()
{
    PlanDocument d;
    // The three escaped bytes are a dash in UTF-8. The file must hold it as it stands, while the
    // quotation marks must be escaped, so one name tests both.
    d.name = "Fixed, then variable \xE2\x80\x94 \"B\"";
    PlanEntryTexts& t = d.entries;
    t.principal = "250000.00";
    // The trailing zeros matter: the rate is written as a text, so "6.500" must not come back as
    // "6.5".
    t.rate = "6.500";
    t.months = "300";
    // The payments a year are held as a number here, not as typed text like the other counts.
    t.perYear = 26;
    t.compounding = "2";
    t.accelerated = true;
    // The second rate is "0", which is a real entry and must not be taken for one left blank.
    t.rateChanges = {{"131", "7.25"}, {"261", "0"}};
    t.keepPayment = true;
    t.interestOnly = "12";
    t.termMonths = "60";
    t.extra = "100";
    t.extraFrom = "13";
    t.extraUntil = "520";
    t.lumps = {{"12", "5000"}, {"24", "2500.50"}};
    t.yearlyLumps = {{"26", "1000"}};
    t.recast = true;
    t.start = "2027-01-15";
    return d;
}

// Compared byte for byte, so member order, two-space indents and the final line break are all part
// of the format. Counts appear as bare numbers, amounts and rates as texts. The rounding member is
// there although EveryEntry never sets it. A change to EveryEntry needs the same change here.
constexpr const char* kEveryEntryBytes = R"({
  "format": "tarvello-plan",
  "version": 1,
  "name": "Fixed, then variable — \"B\"",
  "principal": "250000.00",
  "rate": "6.500",
  "months": 300,
  "paymentsPerYear": 26,
  "compounding": 2,
  "accelerated": true,
  "interestOnlyPayments": 12,
  "rateChanges": [
    {
      "payment": 131,
      "rate": "7.25"
    },
    {
      "payment": 261,
      "rate": "0"
    }
  ],
  "keepPayment": true,
  "extra": "100",
  "extraFrom": 13,
  "extraUntil": 520,
  "lumpSums": [
    {
      "payment": 12,
      "amount": "5000"
    },
    {
      "payment": 24,
      "amount": "2500.50"
    }
  ],
  "yearlyLumpSums": [
    {
      "payment": 26,
      "amount": "1000"
    }
  ],
  "recast": true,
  "termMonths": 60,
  "firstPaymentDate": "2027-01-15",
  "rounding": "half-up"
}
)";

TEST(PlanFileTest, WritesEveryEntryStablyAndReadsTheSamePlan)
{
    const PlanDocument document = EveryEntry();
    const std::string bytes = WritePlanDocument(document);
    EXPECT_EQ(bytes, kEveryEntryBytes);
    const PlanDocument read = ParsePlanDocument(bytes);
    EXPECT_EQ(read.name, document.name);
    ExpectSameEntries(read.entries, document.entries);
    // Writing what was just read must give the same bytes, so opening a plan and saving it
    // untouched leaves the file as it was.
    EXPECT_EQ(WritePlanDocument(read), bytes);
}

// A new plan's rounding (half up when nothing is chosen) is written, because a file
// without the member is one saved before rounding rules and opens under the report rule,
// keeping its figures.
TEST(PlanFileTest, RoundingIsAlwaysWrittenAndAFileWithoutItOpensAsReport)
{
    PlanDocument plan;
    plan.entries = EveryEntry().entries;
    // An empty text stands for no choice made; the writer, not the caller, fills in half-up.
    plan.entries.rounding.clear();
    const PlanDocument read = ParsePlanDocument(WritePlanDocument(plan));
    EXPECT_EQ(read.entries.rounding, "half-up");
    std::string old = kEveryEntryBytes;
    // The cut starts at the comma before the member, because rounding comes last and a comma left
    // behind would be invalid JSON. If the text is not found, replace throws, so a change of
    // layout cannot turn this into a test of nothing.
    old.replace(old.find(",\n  \"rounding\": \"half-up\""),
                std::string(",\n  \"rounding\": \"half-up\"").size(), "");
    const PlanDocument before = ParsePlanDocument(old);
    EXPECT_EQ(before.entries.rounding, "report");
    // Follows the word one step further, to the rule the planner gets from it.
    EXPECT_EQ(ReadPlanEntries(before.entries, '.').rounding, exact::RoundingRule::kReport);
    // The other words are written only when chosen.
    EXPECT_EQ(WritePlanDocument(plan).find("\"dayCount\""), std::string::npos);
}

TEST(PlanFileTest, LeavesOutWhatIsNotSetAndKeepsTextsThatAreNotCounts)
{
    // The mortgage's four entries alone: the payments a month stand in for the year's.
    PlanDocument minimal;
    minimal.entries.principal = "100000";
    minimal.entries.rate = "6";
    minimal.entries.months = "360";
    // Only the payments a month are set, so the file has paymentsPerMonth and no paymentsPerYear.
    minimal.entries.perMonth = "1";
    minimal.entries.lumps = {{"", ""}};  // an empty row, which the planner skips
    const std::string bytes = WritePlanDocument(minimal);
    EXPECT_EQ(bytes,
              "{\n"
              "  \"format\": \"tarvello-plan\",\n"
              "  \"version\": 1,\n"
              "  \"principal\": \"100000\",\n"
              "  \"rate\": \"6\",\n"
              "  \"months\": 360,\n"
              "  \"paymentsPerMonth\": 1,\n"
              "  \"rounding\": \"half-up\"\n"
              "}\n");
    const PlanDocument read = ParsePlanDocument(bytes);
    EXPECT_TRUE(read.entries.lumps.empty());
    // Reading does not work out the year's payments from the month's; the entry stays at 0, as in
    // the plan that was written.
    EXPECT_EQ(read.entries.perYear, 0);

    // Texts typed that are not plain whole numbers stay texts, so nothing is lost; the
    // planner's checks say what is wrong with them when the plan is opened.
    PlanDocument odd = minimal;
    odd.entries.lumps.clear();
    // Each of these would change if it were written as a number: " 360" would lose its blank,
    // "012" its zero, and the twenty nines below exceed 64 bits. They are therefore quoted in the
    // file.
    odd.entries.months = " 360";
    odd.entries.perMonth = "x";
    odd.entries.extraFrom = "012";
    odd.entries.termMonths = "99999999999999999999";
    // A row with only one of its two texts filled is not an empty row, so it has to survive the
    // round trip.
    odd.entries.lumps = {{"1.5", ""}};
    odd.entries.principal = "1,5";
    const std::string oddBytes = WritePlanDocument(odd);
    EXPECT_NE(oddBytes.find("\"months\": \" 360\""), std::string::npos) << oddBytes;
    EXPECT_NE(oddBytes.find("\"extraFrom\": \"012\""), std::string::npos) << oddBytes;
    const PlanDocument oddRead = ParsePlanDocument(oddBytes);
    ExpectSameEntries(oddRead.entries, odd.entries);
    EXPECT_EQ(WritePlanDocument(oddRead), oddBytes);
}

// A number in the file becomes the text the JSON library writes for it, which need not be the text
// that stood there. The months are given as a text to show that a count may be either, and the
// last list puts amount before payment to show that order does not matter.
TEST(PlanFileTest, ReadsNumbersInPlaceOfTexts)
{
    const PlanDocument read = ParsePlanDocument(R"({
        "format": "tarvello-plan", "version": 1,
        "principal": 100000, "rate": 6.5, "months": "360", "paymentsPerYear": 12,
        "extra": 1e2, "lumpSums": [{"payment": 12, "amount": 2500.5}],
        "rateChanges": [{"payment": 61, "rate": 0.000001}],
        "yearlyLumpSums": [{"amount": 18446744073709551615, "payment": -3}]
    })");
    const PlanEntryTexts& t = read.entries;
    EXPECT_EQ(t.principal, "100000");
    EXPECT_EQ(t.rate, "6.5");
    EXPECT_EQ(t.months, "360");
    EXPECT_EQ(t.perYear, 12);
    // 1e2 has an exponent, so it is read as a floating point value and comes back with a decimal
    // point.
    EXPECT_EQ(t.extra, "100.0");
    ASSERT_EQ(t.lumps.size(), 1u);
    EXPECT_EQ(t.lumps[0].amount, "2500.5");
    ASSERT_EQ(t.rateChanges.size(), 1u);
    // The text may come out in exponent form: 0.000001 turns into 1e-06.
    EXPECT_EQ(t.rateChanges[0].rate, "1e-06");
    ASSERT_EQ(t.yearlyLumps.size(), 1u);
    // The largest unsigned 64-bit integer; passing through a double would change its last digits.
    EXPECT_EQ(t.yearlyLumps[0].amount, "18446744073709551615");
    // A negative count is read without complaint, since parsing checks the kind of value here and
    // not its range.
    EXPECT_EQ(t.yearlyLumps[0].period, "-3");
}

struct BadFile {
    const char* what;
    // Owned strings, because many rows are put together at run time from temporaries.
    std::string bytes;
    std::string message;
};

std::string Plan(const std::string& members)
{
    return R"({"format": "tarvello-plan", "version": 1, "principal": "1000", "rate": "6",
               "months": 12, "paymentsPerYear": 12)" +
           members + "}";
}

class PlanFileBadTest : public testing::TestWithParam<BadFile> {};

TEST_P(PlanFileBadTest, SaysWhatIsWrong)
{
    try {
        ParsePlanDocument(GetParam().bytes);
        // Reached only when the broken file was accepted; the catch alone would let that pass.
        ADD_FAILURE() << "read without a failure";
    } catch (const PlanFileFailure& failure) {
        EXPECT_EQ(failure.what(), GetParam().message);
    }
}

// Some rows pin the order of the checks. The newer file also holds an unknown member, yet the
// message is about its version, so the version is judged first. The missing case lacks several
// members and names principal. The truncated case keeps 40 characters, so the error is at column
// 41. In tooLarge the name alone is as long as the limit, and the rest of the file takes it over.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanFileBadTest,
    testing::Values(
        BadFile{"empty", " \n", "the file is empty"},
        BadFile{"notJson", "{\n  \"format\": \"tarvello-plan\",\n  version: 1\n}",
                "not valid JSON at line 3, column 3: syntax error while parsing object key - "
                "invalid literal; last read: '\"tarvello-plan\",<U+000A>  v'; expected string "
                "literal"},
        BadFile{"truncated", Plan("").substr(0, 40),
                "not valid JSON at line 1, column 41: syntax error while parsing object - "
                "unexpected end of input; expected '}'"},
        BadFile{"notUtf8", Plan(", \"name\": \"\xFF\""),
                "not valid JSON at line 2, column 62: syntax error while parsing value - "
                "invalid string: ill-formed UTF-8 byte; last read: '\"\xFF'"},
        BadFile{"numberOverflow", Plan(", \"extra\": 1e309"),
                "not valid JSON: number overflow parsing '1e309'"},
        BadFile{"list", "[1, 2]", "not a Tarvello plan file: it holds a list, not an object"},
        BadFile{"noFormat", R"({"version": 1})",
                "not a Tarvello plan file: no \"format\": \"tarvello-plan\""},
        BadFile{"otherFormat", R"({"format": "tarvello-report", "version": 1})",
                "not a Tarvello plan file: \"format\" should be \"tarvello-plan\""},
        BadFile{"newer", R"({"format": "tarvello-plan", "version": 2, "future": true})",
                "written by a newer Tarvello (plan file version 2; this Tarvello reads "
                "version 1)"},
        BadFile{"versionZero", R"({"format": "tarvello-plan", "version": 0})",
                "unknown plan file version 0"},
        BadFile{"versionText", R"({"format": "tarvello-plan", "version": "1"})",
                "\"version\" should be a whole number, not a text"},
        BadFile{"noVersion", R"({"format": "tarvello-plan"})", "missing member \"version\""},
        BadFile{"unknown", Plan(R"(, "rat": "6.5")"), "unknown member \"rat\""},
        BadFile{"twice", Plan(R"(, "rate": "7")"), "member \"rate\" given twice"},
        BadFile{"missing", R"({"format": "tarvello-plan", "version": 1, "rate": "6"})",
                "missing member \"principal\""},
        BadFile{"noPerYear", R"({"format": "tarvello-plan", "version": 1, "principal": "1",
                                 "rate": "6", "months": 12})",
                "missing member \"paymentsPerYear\""},
        BadFile{"bothPerYearAndPerMonth", Plan(R"(, "paymentsPerMonth": 1)"),
                "give \"paymentsPerYear\" or \"paymentsPerMonth\", not both"},
        BadFile{"perYearZero", R"({"format": "tarvello-plan", "version": 1, "principal": "1",
                                   "rate": "6", "months": 12, "paymentsPerYear": 0})",
                "\"paymentsPerYear\" should be 1, 2, 4, 12, 24, 26 or 52, not 0"},
        BadFile{"countType", Plan(R"(, "extraFrom": 1.5)"),
                "\"extraFrom\" should be a whole number, not a number with a decimal point "
                "or exponent"},
        BadFile{"amountType", Plan(R"(, "extra": [100])"),
                "\"extra\" should be a number or a text such as \"6.5\", not a list"},
        BadFile{"boolType", Plan(R"(, "recast": "yes")"),
                "\"recast\" should be true or false, not a text"},
        BadFile{"nameType", Plan(R"(, "name": null)"), "\"name\" should be a text, not null"},
        BadFile{"listType", Plan(R"(, "lumpSums": {"payment": 1, "amount": "5"})"),
                "\"lumpSums\" should be a list, not an object"},
        BadFile{"itemType", Plan(R"(, "rateChanges": [[61, "8"]])"),
                "item 1 of \"rateChanges\" should be an object such as {\"payment\": 12, "
                "\"rate\": \"1000\"}, not a list"},
        BadFile{"itemMissing", Plan(R"(, "lumpSums": [{"payment": 1, "amount": "5"},
                                                       {"payment": 2}])"),
                "missing member \"amount\" in item 2 of \"lumpSums\""},
        BadFile{"itemUnknown",
                Plan(R"(, "yearlyLumpSums": [{"payment": 1, "amonut": "5"}])"),
                "unknown member \"amonut\" in item 1 of \"yearlyLumpSums\""},
        BadFile{"itemValueType",
                Plan(R"(, "lumpSums": [{"payment": true, "amount": "5"}])"),
                "\"payment\" in item 1 of \"lumpSums\" should be a whole number, not true"},
        BadFile{"tooLarge", Plan(", \"name\": \"" + std::string(kLargestPlanFile, 'x') + "\""),
                "larger than 1 MB"}),
    [](const testing::TestParamInfo<BadFile>& row) { return row.param.what; });

// Each test gets a new folder, so tests running side by side cannot see each other's files.
class PlanFileOnDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array and not a pointer to a literal, because mkdtemp puts the chosen name in
        // place of the X's.
        char pattern[] = "/tmp/tarvello-plan-file-XXXXXX";
        // A fatal failure here keeps the test body from running. With dir_ empty, Path would give
        // names relative to the working directory.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    // Takes the pipe and the mode 0 file along with the rest: removing an entry needs rights on
    // the folder, not on the file.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    // Gives the failure's message, or "opened" when there was none, so an unexpected success shows
    // up as a plain mismatch in the caller's comparison.
    static std::string OpenFailure(const std::string& name)
    {
        try {
            ReadPlanFile(name);
        } catch (const FileFailure& failure) {
            return failure.what();
        }
        return "opened";
    }

    std::filesystem::path dir_;
};

TEST_F(PlanFileOnDiskTest, WritesAtomicallyKeepingTheModeAndReadsBack)
{
    const std::string name = Path("plan.tarvello");
    {
        // The inner block closes the stream, so the earlier text is on disk before the plan
        // replaces it.
        std::ofstream earlier(name);
        earlier << "earlier";
    }
    // With the common umask a new file would get 0644, so finding 0640 afterwards shows that the
    // mode was carried over from the earlier file.
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    WritePlanFile(EveryEntry(), name);
    EXPECT_EQ(test::ReadFile(name), kEveryEntryBytes);
    struct stat status {};
    ASSERT_EQ(::stat(name.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also holds and keeps the permission, set-id
    // and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ExpectSameEntries(ReadPlanFile(name).entries, EveryEntry().entries);
    // Nothing else is left in the folder.
    EXPECT_EQ(test::FileNamesIn(dir_), std::vector<std::string>{"plan.tarvello"});

    // The folder does not exist, so the write has to fail, and the message must name the target
    // the caller gave and end with the system's reason.
    const std::string nowhere = Path("missing/plan.tarvello");
    try {
        WritePlanFile(EveryEntry(), nowhere);
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileFailure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Cannot write " + nowhere + ": No such file or directory");
    }
}

TEST_F(PlanFileOnDiskTest, NamesTheFileAndTheReasonWhenItCannotBeOpened)
{
    const std::string missing = Path("none.tarvello");
    EXPECT_EQ(OpenFailure(missing), "Cannot open " + missing + ": No such file or directory");
    EXPECT_EQ(OpenFailure(dir_.string()), "Cannot open " + dir_.string() + ": Is a directory");

    const std::string large = Path("large.tarvello");
    std::ofstream(large).close();
    // Growing the empty file makes it one byte too large without writing a megabyte of data.
    std::filesystem::resize_file(large, kLargestPlanFile + 1);
    EXPECT_EQ(OpenFailure(large), "Cannot open " + large + ": larger than 1 MB");

    const std::string fifo = Path("fifo.tarvello");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The
    // refusal has to come without that wait, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(OpenFailure(fifo), "Cannot open " + fifo + ": not a regular file");

    const std::string broken = Path("broken.tarvello");
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before it is read.
    std::ofstream(broken) << R"({"format": "tarvello-plan", "version": 7})";
    // A fault in the content also arrives as a FileFailure: the parser's message is kept and the
    // file's name is put in front.
    EXPECT_EQ(OpenFailure(broken), "Cannot open " + broken +
                                       ": written by a newer Tarvello (plan file version 7; "
                                       "this Tarvello reads version 1)");

    if (::geteuid() != 0) {  // root reads whatever the mode says
        const std::string locked = Path("locked.tarvello");
        WritePlanFile(EveryEntry(), locked);
        // The plan is written first and locked afterwards, so only the reading can fail.
        ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
        EXPECT_EQ(OpenFailure(locked), "Cannot open " + locked + ": Permission denied");
    }
}

TEST(PlanFileTest, ConvertsDecimalsBothWaysAndNamesPlans)
{
    PlanEntryTexts typed;
    typed.principal = "1000,50";
    typed.rate = "6,5";
    typed.months = "360";
    // Both marks are exchanged, not just one replaced. Turning only the comma into a point would
    // give "1.000.5", from which the typed text could not be recovered.
    typed.extra = "1.000,5";  // not a number either way: still whole after a round trip
    typed.lumps = {{"12", "5,25"}};
    typed.yearlyLumps = {{"12", "7,75"}};
    typed.rateChanges = {{"61", "8,125"}};
    const PlanEntryTexts file = ConvertDecimal(typed, ',', '.');
    EXPECT_EQ(file.principal, "1000.50");
    EXPECT_EQ(file.rate, "6.5");
    EXPECT_EQ(file.months, "360");
    EXPECT_EQ(file.extra, "1,000.5");
    EXPECT_EQ(file.lumps[0].amount, "5.25");
    EXPECT_EQ(file.yearlyLumps[0].amount, "7.75");
    EXPECT_EQ(file.rateChanges[0].rate, "8.125");
    // The same call undoes itself, since exchanging two characters twice restores the text; the
    // arguments need not be turned round.
    ExpectSameEntries(ConvertDecimal(file, ',', '.'), typed);

    PlanDocument unnamed;
    // Without a name of its own a plan takes the file's name, less the folder and the .tarvello
    // ending.
    EXPECT_EQ(PlanDisplayName(unnamed, "/home/a/plans/Fixed 5y.tarvello"), "Fixed 5y");
    // Another ending is kept, as only .tarvello is dropped.
    EXPECT_EQ(PlanDisplayName(unnamed, "plan.json"), "plan.json");
    // Here the ending is the whole name; dropping it would leave nothing to show, so it stays.
    EXPECT_EQ(PlanDisplayName(unnamed, ".tarvello"), ".tarvello");
    PlanDocument named;
    // A name stored in the plan wins over the path.
    named.name = "Variable";
    EXPECT_EQ(PlanDisplayName(named, "dir/x.tarvello"), "Variable");
}

} // namespace
} // namespace tarvello
