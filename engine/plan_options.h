#pragma once
// The loan planner's options in one table: what each is called in the plan file and on
// the command line, the field a check marks, the kind and limits of its value, what an
// empty entry means, the reason a value out of its limits is refused, and its line in
// `tarvello-calc plan --help`. The entry checks, the plan file's reader and writer and
// the command line's parser, messages and help read it (and so can the fuzz targets'
// model, from fuzz/), so an option is described once.
//
// Rules between options (accelerated payments with what they cannot go with, the last
// payment with the extra before its first, the extra and the lump sums together) and
// between an option and the loan (interest-only payments fewer than the payments, the
// first payment date's day for the payments a year) live in CheckPlanRules, beside the
// table.
//
// Adding an option:
//   1. its entry text in PlanEntryTexts and its value in LoanPlanInputs (loan_plan.h),
//      its PlanField (entry_check.h);
//   2. its row in PlanOptions() (plan_options.cpp), where its plan file member is to be
//      written: a kind and limits the values are checked against, and a CheckReason for
//      a value outside them (with its message in CheckReasonMessage);
//   3. its rules with other options or the loan in CheckPlanRules, each with a reason of
//      its own, and the command line's wording of each reason (cli/plan_command.cpp);
//   4. its arithmetic in the schedule (schedule_stepper.h, loan_plan.cpp).
// Then the window's field, the help topics, docs/plan-file.md, the manual page, the bash
// completion and a fuzz seed (CONTRIBUTING's checklist).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry_check.h"
#include "loan_plan.h"

namespace tarvello {

enum class PlanOptionKind {
    Choice,   // one of the row's choices (the payments a year: kept as its number)
    Count,    // a whole number from least to most
    Amount,   // an amount, rounded to whole cents, from least to most
    Percent,  // a rate in percent, below most
    Date,     // YYYY-MM or YYYY-MM-DD, a date that exists
    Flag,     // on or off, no value
    List,     // rows PERIOD:VALUE: the period a Count, the value of valueKind
    Word,     // one of the row's words, kept as its index (an enumeration's value)
};

// Where an option stands in the command line's help.
enum class PlanHelpGroup { Payments, ExtraPayments, DatesAndOutput };

// A list option's rows, typed and read. Made by PlanListOf for one list of
// PlanEntryTexts and its list of LoanPlanInputs.
struct PlanListAccess {
    std::size_t (*typedSize)(const PlanEntryTexts&);
    const std::string& (*typedPeriod)(const PlanEntryTexts&, std::size_t);
    const std::string& (*typedValue)(const PlanEntryTexts&, std::size_t);
    std::string& (*editValue)(PlanEntryTexts&, std::size_t);
    void (*addTyped)(PlanEntryTexts&, std::string period, std::string value);
    std::size_t (*size)(const LoanPlanInputs&);
    std::int32_t (*period)(const LoanPlanInputs&, std::size_t);
    double (*value)(const LoanPlanInputs&, std::size_t);
    void (*add)(LoanPlanInputs&, std::int32_t period, double value);
};

struct PlanOptionRow {
    const char* member = nullptr;        // the plan file's member: "compounding"
    const char* valueMember = nullptr;   // a list item's value member: "amount"
    const char* commandLine = nullptr;   // "--compounding"
    const char* valueName = nullptr;     // the value in the help: "C", "K:R"; none for a flag
    PlanOptionKind kind = PlanOptionKind::Flag;
    PlanField field = PlanField::None;   // the field a check marks; a list's period
    PlanField valueField = PlanField::None;  // a list's value
    PlanOptionKind valueKind = PlanOptionKind::Amount;  // a list's value

    // Limits of a Count or Amount (inclusive), a Percent (below most), a list's period
    // (least, most) and value (valueLeast, valueMost). An empty entry means `empty`,
    // which may lie outside the limits (compounding: empty is "with each payment").
    double least = 0, most = 0;
    double valueLeast = 0, valueMost = 0;
    double empty = 0;
    std::vector<std::int32_t> choices;   // a Choice's values
    std::vector<const char*> words;      // a Word's values by index, as written and typed;
                                         // empty means words[empty]
    // A Word's value that a plan file without the member means (-1: as an empty entry),
    // so that plans saved before the option keep their figures; a file then always
    // holds the member.
    std::int32_t missing = -1;

    CheckReason outOfRange = CheckReason::None;       // a value (a list: its period)
    CheckReason valueOutOfRange = CheckReason::None;  // a list's value

    // The command line's words for the value it takes: "--compounding takes USAGE, not
    // 'x'"; a list's period and value each have theirs.
    const char* usage = nullptr;
    const char* valueUsage = nullptr;
    PlanHelpGroup group = PlanHelpGroup::Payments;
    const char* help = nullptr;          // its lines in --help, from the 22nd column

    // Where the option lives: one of these, by kind.
    std::int32_t PlanEntryTexts::*number = nullptr;   // Choice
    std::string PlanEntryTexts::*text = nullptr;      // Count, Amount, Percent, Date
    bool PlanEntryTexts::*flag = nullptr;             // Flag
    std::int32_t LoanPlanInputs::*count = nullptr;    // Choice, Count
    double LoanPlanInputs::*amount = nullptr;         // Amount, Percent
    bool LoanPlanInputs::*on = nullptr;               // Flag
    std::optional<PlanDate> LoanPlanInputs::*date = nullptr;  // Date
    const PlanListAccess* list = nullptr;             // List
    std::int32_t (*word)(const LoanPlanInputs&) = nullptr;     // Word: read
    void (*setWord)(LoanPlanInputs&, std::int32_t) = nullptr;  // ... and set
};

// The index of a word among a Word row's words; -1 when it is none of them. An empty
// text is the row's empty value.
std::int32_t WordIndex(const PlanOptionRow& row, std::string_view text);

// The rounding rule an entry's text names (an empty text: half up); report for a text
// that names none (the checks refuse it).
exact::RoundingRule RoundingOfText(std::string_view text);

// The options in the order of the plan file's members, which is also the order of the
// command line's help and of the checks (the first failing option is reported).
const std::vector<PlanOptionRow>& PlanOptions();

// The row of a command-line option ("--extra") or a plan file member; null if none.
const PlanOptionRow* FindPlanOption(std::string_view commandLineOrMember);
// The row whose field (or list value field) is `field`; null for the loan's entries.
const PlanOptionRow* PlanOptionOf(PlanField field);

// ---- Rules between options -------------------------------------------------------------

// When a rule is checked: right after an option's value (a list's: after each of its
// rows), once every option value has passed, or once the loan's entries are read too.
enum class PlanRuleStage { AfterValue, AfterOptions, AfterLoan };

struct PlanRuleAt {
    PlanRuleStage stage = PlanRuleStage::AfterOptions;
    const PlanOptionRow* option = nullptr;  // AfterValue: the option just checked
    std::size_t index = 0;                  // ... and its list row, in LoanPlanInputs
    std::int32_t typedRow = -1;             // ... which is this row as typed
    // The extra and the lump sums checked so far, added up in the extended format
    // (where sums of amounts this size are exact to the cent); AfterValue keeps it.
    long double* together = nullptr;
};

// The rules between options and between an option and the loan, in order, stopping at
// the first that fails: the one place that knows how options go together.
PlanCheck CheckPlanRules(const LoanPlanInputs& in, const PlanRuleAt& at);

// Every check of inputs given as numbers, in the order CheckPlanEntries runs them:
// what BuildLoanPlan refuses.
PlanCheck CheckPlanInputs(const LoanPlanInputs& in);

// The value's text of a single-valued option in `texts` ("" for a flag that is off,
// "true" for one that is on; the number of a Choice when set, else "").
std::string OptionText(const PlanOptionRow& row, const PlanEntryTexts& texts);

} // namespace tarvello
