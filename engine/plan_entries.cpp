// Reading and checking the planner's entries: the option texts by the table of options
// (plan_options.h), the mortgage's four entries as the mortgage checks them.

#include <algorithm>
#include <string>
#include <vector>

#include "failures.h"
#include "floating_point.h"
#include "loan_plan.h"
#include "mortgage.h"
#include "number_text.h"
#include "plan_options.h"
#include "schedule_arithmetic.h"

namespace tarvello {

namespace {

PlanCheck Rejected(PlanField field, CheckReason reason, std::int32_t row = -1,
                   MessageKind kind = MessageKind::Error)
{
    return PlanCheck{field, row, Message(CheckReasonMessage(reason)), kind, reason};
}

PlanCheck PrincipalOutOfRange()
{
    return Rejected(PlanField::Principal, CheckReason::InvalidPrincipal, -1,
                    MessageKind::Information);
}

// A text that did not read, at its field: the failure's own message, which quotes it.
PlanCheck Unreadable(PlanField field, const Failure& failure, std::int32_t row = -1)
{
    const CheckReason reason = dynamic_cast<const ConversionFailure*>(&failure)
                                   ? CheckReason::NotANumber
                                   : CheckReason::BeyondNumberRange;
    return PlanCheck{field, row, failure.message(), MessageKind::Error, reason};
}

bool Within(double value, double least, double most) { return value >= least && value <= most; }

// Failures met while reading the texts, each at its field (and row): the ordered checks
// report one when they reach that field, so the first failing field decides whether
// its text did not convert or its value broke a rule.
struct ReadFailures {
    std::vector<PlanCheck> failures;
    // Rows of each list as typed, for the rows kept (rows with both texts empty are
    // skipped), by the list's period field.
    std::vector<std::pair<PlanField, std::vector<std::int32_t>>> typedRows;

    const PlanCheck* At(PlanField field, std::int32_t row = -1) const
    {
        for (const PlanCheck& failure : failures)
            if (failure.field == field && failure.row == row)
                return &failure;
        return nullptr;
    }

    std::vector<std::int32_t>& RowsOf(PlanField field)
    {
        for (auto& [list, rows] : typedRows)
            if (list == field)
                return rows;
        return typedRows.emplace_back(field, std::vector<std::int32_t>()).second;
    }

    std::int32_t TypedRow(PlanField field, std::size_t index) const
    {
        for (const auto& [list, rows] : typedRows)
            if (list == field && index < rows.size())
                return rows[index];
        return static_cast<std::int32_t>(index);
    }
};

// ---- Reading the option texts ----------------------------------------------------------

class OptionReader {
public:
    OptionReader(char decimal, exact::RoundingRule rule, LoanPlanInputs& in,
                 ReadFailures& read)
        : decimal_(decimal), rule_(rule), in_(in), read_(read)
    {
    }

    void Read(const PlanOptionRow& row, const PlanEntryTexts& texts)
    {
        switch (row.kind) {
        case PlanOptionKind::Choice: in_.*row.count = texts.*row.number; break;
        case PlanOptionKind::Flag: in_.*row.on = texts.*row.flag; break;
        case PlanOptionKind::Count: ReadCount(row, texts.*row.text); break;
        case PlanOptionKind::Amount:
        case PlanOptionKind::Percent:
            if (!(texts.*row.text).empty()) {
                const std::size_t failuresBefore = read_.failures.size();
                const double value =
                    Real(texts.*row.text, row.kind, row.field, -1, row.outOfRange);
                in_.*row.amount = value;
                // Typed, a percentage's lower limit is exclusive, its empty value too.
                if (read_.failures.size() == failuresBefore &&
                    row.kind == PlanOptionKind::Percent && !(value > row.least))
                    read_.failures.push_back(Rejected(row.field, row.outOfRange));
            }
            break;
        case PlanOptionKind::Word: {
            const std::int32_t index = WordIndex(row, texts.*row.text);
            if (index < 0)
                read_.failures.push_back(Rejected(row.field, row.outOfRange));
            else
                row.setWord(in_, index);
            break;
        }
        case PlanOptionKind::Date: ReadDate(row, texts.*row.text); break;
        case PlanOptionKind::List: ReadList(row, texts); break;
        }
    }

private:
    std::int32_t Whole(const std::string& text, PlanField field, std::int32_t row)
    {
        try {
            return ReadPlanPeriod(text);
        } catch (const Failure& failure) {
            read_.failures.push_back(Unreadable(field, failure, row));
            return 0;
        }
    }

    // An amount (rounded to whole cents) or a percentage; a number beyond every range
    // (cents past 64 bits, a rate past the double range) is refused as out of range.
    double Real(const std::string& text, PlanOptionKind kind, PlanField field, std::int32_t row,
                CheckReason outOfRange)
    {
        try {
            if (exact::IsExactRule(rule_))
                return kind == PlanOptionKind::Amount ? ReadExactAmount(text, decimal_, rule_)
                                                      : ReadExactPercent(text, decimal_);
            if (kind == PlanOptionKind::Amount)
                return ReadPlanAmount(text, decimal_);
            FloatingPointScope scope;
            return ConvertReal(text, decimal_);
        } catch (const ConversionFailure& failure) {
            read_.failures.push_back(Unreadable(field, failure, row));
        } catch (const Failure&) {
            read_.failures.push_back(Rejected(field, outOfRange, row));
        }
        return 0;
    }

    void ReadCount(const PlanOptionRow& row, const std::string& text)
    {
        if (text.empty())
            return;
        const std::size_t failuresBefore = read_.failures.size();
        const std::int32_t value = Whole(text, row.field, -1);
        if (read_.failures.size() != failuresBefore)
            return;
        in_.*row.count = value;
        // Typed, the value an empty entry means is no value of its own (compounding 0).
        if (value == row.empty && !Within(value, row.least, row.most))
            read_.failures.push_back(Rejected(row.field, row.outOfRange));
    }

    void ReadDate(const PlanOptionRow& row, const std::string& text)
    {
        if (text.empty())
            return;
        in_.*row.date = ParsePlanDate(text);
        if (!(in_.*row.date))
            read_.failures.push_back(Rejected(
                row.field, HasDateShape(text) ? row.valueOutOfRange : row.outOfRange));
    }

    void ReadList(const PlanOptionRow& row, const PlanEntryTexts& texts)
    {
        const PlanListAccess& list = *row.list;
        std::vector<std::int32_t>& typedRows = read_.RowsOf(row.field);
        for (std::size_t i = 0; i < list.typedSize(texts); ++i) {
            const std::string& period = list.typedPeriod(texts, i);
            const std::string& value = list.typedValue(texts, i);
            if (period.empty() && value.empty())
                continue;
            const auto at = static_cast<std::int32_t>(i);
            std::int32_t periodValue = 0;
            if (period.empty())
                read_.failures.push_back(Rejected(row.field, row.outOfRange, at));
            else if (const std::optional<PlanDate> date = ParsePlanDate(period))
                periodValue = PeriodOfDate(row, *date, texts, at);
            else
                periodValue = Whole(period, row.field, at);
            double amount = 0;
            if (value.empty())
                read_.failures.push_back(Rejected(row.valueField, row.valueOutOfRange, at));
            else
                amount = Real(value, row.valueKind, row.valueField, at, row.valueOutOfRange);
            list.add(in_, periodValue, amount);
            typedRows.push_back(at);
        }
    }

    // A list's period given as a date: the first payment on or after it, counted from
    // the start (0, out of every range, when none falls before the year 9999 ends).
    std::int32_t PeriodOfDate(const PlanOptionRow& row, const PlanDate& date,
                              const PlanEntryTexts& texts, std::int32_t at)
    {
        const std::optional<PlanDate> start = ParsePlanDate(texts.start);
        if (!start) {
            read_.failures.push_back(Rejected(row.field, CheckReason::PeriodDateNeedsStart, at));
            return 0;
        }
        // Without the payments a year, the payments a month give them (a month's text
        // that does not read is refused at its own field, later).
        const std::int32_t perYear =
            texts.perYear != 0 ? texts.perYear : (texts.perMonth == "2" ? 24 : 12);
        return PaymentOnOrAfter(*start, perYear, date);
    }

    // True for a text of the shape YYYY-MM or YYYY-MM-DD, digits and hyphens, whether
    // or not the date exists.
    static bool HasDateShape(const std::string& text)
    {
        if (text.size() != 7 && text.size() != 10)
            return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool hyphen = i == 4 || i == 7;
            if (hyphen ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
                return false;
        }
        return true;
    }

    char decimal_;
    exact::RoundingRule rule_;
    LoanPlanInputs& in_;
    ReadFailures& read_;
};

// Reads the option texts into inputs. A text that does not read leaves its value as
// it was and is recorded at its field: the conversion's message for a text that is not
// a number, the field's own message for a value out of every range (an amount too
// large for cents, a rate beyond the double range, an empty half of a row).
void ReadOptions(const PlanEntryTexts& texts, char decimal, LoanPlanInputs& in,
                 ReadFailures& read)
{
    OptionReader reader(decimal, RoundingOfText(texts.rounding), in, read);
    for (const PlanOptionRow& row : PlanOptions())
        reader.Read(row, texts);
}

// ---- Checking the option values --------------------------------------------------------

class OptionChecker {
public:
    OptionChecker(const LoanPlanInputs& in, const ReadFailures* read) : in_(in), read_(read) {}

    PlanCheck Check(const PlanOptionRow& row)
    {
        if (row.kind == PlanOptionKind::List)
            return CheckList(row);
        if (const PlanCheck* failed = Failed(row.field))
            return *failed;
        if (!ValueFits(row))
            return Rejected(row.field, row.outOfRange);
        return Rules(row, 0, -1);
    }

private:
    const PlanCheck* Failed(PlanField field, std::int32_t row = -1) const
    {
        return read_ ? read_->At(field, row) : nullptr;
    }

    bool ValueFits(const PlanOptionRow& row) const
    {
        switch (row.kind) {
        case PlanOptionKind::Choice: {
            // 0 from typed entries: the payments a month give the payments a year.
            const std::int32_t value = in_.*row.count;
            return (read_ && value == 0) ||
                   std::find(row.choices.begin(), row.choices.end(), value) != row.choices.end();
        }
        case PlanOptionKind::Count: {
            // Given as numbers, the value an empty entry means passes.
            const double value = in_.*row.count;
            return value == row.empty || Within(value, row.least, row.most);
        }
        case PlanOptionKind::Amount: return Within(in_.*row.amount, row.least, row.most);
        case PlanOptionKind::Percent:
            return in_.*row.amount < row.most &&
                   (in_.*row.amount == row.empty || in_.*row.amount > row.least);
        case PlanOptionKind::Date: return !(in_.*row.date) || IsValidPlanDate(*(in_.*row.date));
        case PlanOptionKind::Word:
            return row.word(in_) >= 0 && row.word(in_) < static_cast<std::int32_t>(row.words.size());
        default: return true;
        }
    }

    PlanCheck CheckList(const PlanOptionRow& row)
    {
        const PlanListAccess& list = *row.list;
        for (std::size_t i = 0; i < list.size(in_); ++i) {
            const std::int32_t typed = read_ ? read_->TypedRow(row.field, i)
                                             : static_cast<std::int32_t>(i);
            if (const PlanCheck* failed = Failed(row.field, typed))
                return *failed;
            if (!Within(list.period(in_, i), row.least, row.most))
                return Rejected(row.field, row.outOfRange, typed);
            if (const PlanCheck* failed = Failed(row.valueField, typed))
                return *failed;
            const double value = list.value(in_, i);
            const bool fits = row.valueKind == PlanOptionKind::Percent
                                  ? value < row.valueMost
                                  : Within(value, row.valueLeast, row.valueMost);
            if (!fits)
                return Rejected(row.valueField, row.valueOutOfRange, typed);
            if (PlanCheck check = Rules(row, i, typed); !check.Passed())
                return check;
        }
        return PlanCheck{};
    }

    PlanCheck Rules(const PlanOptionRow& row, std::size_t index, std::int32_t typed)
    {
        PlanRuleAt at;
        at.stage = PlanRuleStage::AfterValue;
        at.option = &row;
        at.index = index;
        at.typedRow = typed;
        at.together = &together_;
        return CheckPlanRules(in_, at);
    }

    const LoanPlanInputs& in_;
    const ReadFailures* read_;
    Extended together_ = 0;
};

// The option values, each on its own with the rules that follow it, in table order.
PlanCheck CheckOptionValues(const LoanPlanInputs& in, const ReadFailures* read)
{
    OptionChecker checker(in, read);
    for (const PlanOptionRow& row : PlanOptions())
        if (PlanCheck check = checker.Check(row); !check.Passed())
            return check;
    return PlanCheck{};
}

PlanCheck RulesAt(const LoanPlanInputs& in, PlanRuleStage stage)
{
    PlanRuleAt at;
    at.stage = stage;
    return CheckPlanRules(in, at);
}

// ---- The loan's entries ---------------------------------------------------------------

// The planner's range of the principal: at least half a cent, at most the largest
// amount.
bool IsPlanPrincipal(Extended principal)
{
    return principal >= 0.005L && principal <= kPlanLargestAmount;
}

// Runs one reading step; a failure becomes a rejection of the field with its message.
template <class Read>
bool Reads(Read&& read, PlanField field, PlanCheck& check)
{
    try {
        read();
        return true;
    } catch (const Failure& failure) {
        check = Unreadable(field, failure);
        return false;
    }
}

// The mortgage check threw: it converts the entries in order and stops at the first
// rejection, so the failing entry is the first whose own conversion fails.
PlanCheck FirstUnconvertible(const std::string* const typed[4], int count, char decimal,
                             const Failure& failure)
{
    const PlanField fields[4] = {PlanField::Principal, PlanField::Rate, PlanField::Months,
                                 PlanField::PerMonth};
    PlanCheck check;
    for (int i = 0; i < count; ++i) {
        const std::string& text = *typed[i];
        const bool converts = Reads(
            [&] {
                if (!text.empty()) {
                    if (i < 3)
                        ConvertRealExtended(text, decimal);
                    else
                        ConvertWhole(text);
                }
            },
            fields[i], check);
        if (!converts)
            return check;
    }
    return Unreadable(PlanField::Principal, failure);
}

// The mortgage's four entries exactly as ValidateMortgageEntries checks them (the
// payments a month only without perYear), then read field by field in the same order,
// so a failure is reported at the field whose text caused it; then the planner's range
// of the principal.
PlanCheck CheckLoanEntries(const PlanEntryTexts& texts, char decimal, LoanPlanInputs& in)
{
    const bool perMonthGiven = texts.perYear == 0;
    const std::string& perMonth = perMonthGiven ? texts.perMonth : std::string("1");
    const std::string* const typed[4] = {&texts.principal, &texts.rate, &texts.months,
                                         &perMonth};
    try {
        const MortgageCheck mortgage = ValidateMortgageEntries(
            texts.principal, texts.rate, texts.months, perMonth, decimal);
        if (!mortgage.Passed())
            return mortgage;
    } catch (const Failure& failure) {
        return FirstUnconvertible(typed, perMonthGiven ? 4 : 3, decimal, failure);
    }

    {
        FloatingPointScope scope;
        if (!IsPlanPrincipal(ConvertRealExtended(texts.principal, decimal)))
            return PrincipalOutOfRange();
    }
    PlanCheck check;
    std::int32_t perMonthValue = 1;
    if (!Reads([&] { in.principal = ConvertReal(texts.principal, decimal); },
               PlanField::Principal, check) ||
        !Reads([&] { in.rate = ConvertReal(texts.rate, decimal); }, PlanField::Rate, check) ||
        !Reads([&] { in.months = ConvertWhole(texts.months); }, PlanField::Months, check) ||
        !Reads([&] { perMonthValue = ConvertWhole(perMonth); }, PlanField::PerMonth, check))
        return check;
    if (perMonthGiven)
        in.perYear = 12 * perMonthValue;
    // What the text checks above cannot see: a rate just below 100 that rounds to 100
    // as a double, a principal that rounds out of the range.
    if (!(in.rate < 100))
        return Rejected(PlanField::Rate, CheckReason::InvalidRate);
    if (!IsPlanPrincipal(in.principal))
        return PrincipalOutOfRange();
    return check;
}

} // namespace

// ---- Reading amounts and counts --------------------------------------------------------

double ReadPlanAmount(std::string_view text, char decimal)
{
    FloatingPointScope scope;
    return schedule::RoundToCents(ConvertReal(text, decimal));
}

double ReadExactAmount(std::string_view text, char decimal, exact::RoundingRule rule)
{
    FloatingPointScope scope;
    const exact::Cents cents = exact::ReadExactCents(text, decimal, rule, kInvalidExtraPayment);
    return static_cast<double>(cents) / 100;
}

double ReadExactPercent(std::string_view text, char decimal)
{
    FloatingPointScope scope;
    return exact::RateAsDouble(exact::ReadExactRate(text, decimal, kInvalidRate));
}

std::int32_t ReadPlanPeriod(std::string_view text)
{
    return ConvertWhole(text);
}

// ---- The checks -------------------------------------------------------------------------

PlanCheck CheckPlanInputs(const LoanPlanInputs& in)
{
    PlanCheck check = CheckOptionValues(in, nullptr);
    if (check.Passed())
        check = RulesAt(in, PlanRuleStage::AfterOptions);
    if (!check.Passed())
        return check;
    if (!(in.principal > 0))
        return PrincipalOutOfRange();
    if (!(in.rate < 100))
        return Rejected(PlanField::Rate, CheckReason::InvalidRate);
    if (in.months < 1 || in.months > kLongestMortgageTermMonths)
        return Rejected(PlanField::Months, CheckReason::InvalidTerm);
    if (!IsPlanPrincipal(in.principal))
        return PrincipalOutOfRange();
    return RulesAt(in, PlanRuleStage::AfterLoan);
}

PlanCheck CheckPlanOptions(const PlanEntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    LoanPlanInputs in;
    ReadFailures read;
    ReadOptions(texts, decimal, in, read);
    return CheckOptionValues(in, &read);
}

PlanCheck CheckPlanEntries(const PlanEntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    LoanPlanInputs in;
    ReadFailures read;
    ReadOptions(texts, decimal, in, read);
    PlanCheck check = CheckOptionValues(in, &read);
    if (check.Passed())
        check = RulesAt(in, PlanRuleStage::AfterOptions);
    if (check.Passed())
        check = CheckLoanEntries(texts, decimal, in);
    if (check.Passed())
        check = RulesAt(in, PlanRuleStage::AfterLoan);
    return check;
}

LoanPlanInputs ReadPlanEntries(const PlanEntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    LoanPlanInputs in;
    ReadFailures read;
    ReadOptions(texts, decimal, in, read);
    if (!read.failures.empty())
        throw Failure(read.failures.front().message);
    const std::string& perMonth = texts.perYear == 0 ? texts.perMonth : std::string("1");
    const MortgageTerms terms =
        ReadMortgageTerms(texts.principal, texts.rate, texts.months, perMonth, decimal);
    in.principal = terms.principal;
    in.rate = terms.rate;
    in.months = terms.months;
    in.perYear = texts.perYear == 0 ? 12 * terms.perMonth : texts.perYear;
    if (exact::IsExactRule(in.rounding)) {
        // The typed decimals, exactly: the principal rounded to cents by the rule, the
        // rate as the double nearest its decimal.
        in.principal = ReadExactAmount(texts.principal, decimal, in.rounding);
        in.rate = ReadExactPercent(texts.rate, decimal);
    }
    return in;
}

} // namespace tarvello
