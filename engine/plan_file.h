#pragma once
// Plan files: a loan plan as a document of its own, one JSON object per file
// (extension .tarvello), holding the planner's entries as typed so that nothing is
// lost. The format is described for users in docs/plan-file.md.
//
// Reading is strict: anything that is not a version-1 plan file gives one message
// saying what is wrong (a PlanFileFailure), and nothing is half read. The entries
// themselves are not checked here: whoever opens a plan runs CheckPlanEntries on them,
// as on entries typed, so they get the planner's own messages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "failures.h"
#include "loan_plan.h"

namespace tarvello {

inline constexpr const char* kPlanFileExtension = ".tarvello";
inline constexpr std::size_t kLargestPlanFile = 1 << 20;  // 1 MB

// The value of the "format" member, and the newest version this program reads.
inline constexpr const char* kPlanFileFormat = "tarvello-plan";
inline constexpr std::int64_t kPlanFileVersion = 1;

// A plan as a document: its optional name and the planner's entries as typed, with
// "." as the decimal separator in every amount and rate.
struct PlanDocument {
    std::string name;           // empty: none
    PlanEntryTexts entries;
};

// Thrown for a document that is not a valid plan file; what() says what is wrong
// (with the JSON parser's line where it gives one), without the file's name.
class PlanFileFailure : public Failure {
public:
    using Failure::Failure;
};

// The document's bytes: stable (same plan, same bytes), two-space indented, members in
// a fixed order, optional members only when set, ending with a newline. Counts whose
// text is a whole number are written as JSON integers, other count texts as strings so
// that nothing typed is lost. Never throws for a document's content (bytes that are not
// UTF-8 are written as U+FFFD).
std::string WritePlanDocument(const PlanDocument& document);

// Reads a document from its bytes. Throws PlanFileFailure.
PlanDocument ParsePlanDocument(std::string_view bytes);

// Reads a plan file. Throws FileFailure "Cannot open NAME: reason" (reason: the
// PlanFileFailure's text, or the system's for a missing or unreadable file or a
// directory, or "larger than 1 MB").
PlanDocument ReadPlanFile(const std::string& fileName);

// Writes a plan file: atomic through ReplaceFile (an interrupted save leaves the earlier
// file whole), keeping the earlier file's mode. Throws FileFailure
// "Cannot write NAME: reason".
void WritePlanFile(const PlanDocument& document, const std::string& fileName);

// The entries with every amount and rate text's decimal separator `from` and `to`
// exchanged (the window types with the locale's; the file holds "."). Exchanging both
// ways keeps even a text that is not a number whole through a round trip.
PlanEntryTexts ConvertDecimal(const PlanEntryTexts& texts, char from, char to);

// The member of a plan file that holds a field's entry ("principal", "lumpSums"); null
// for PlanField::None.
const char* PlanFileMember(PlanField field);

// A plan's display name: the document's name, else the file name without directory
// and without ".tarvello".
std::string PlanDisplayName(const PlanDocument& document, const std::string& fileName);

} // namespace tarvello
