#pragma once
// The command line of tarvello-calc.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/request.h"

namespace tarvello::cli {

// The most worker threads --jobs may ask for.
inline constexpr int kMaxJobs = 256;

struct Invocation {
    enum Mode { Request, Batch, List, Help, Plan, Compare, Reconcile, Version, CommandHelp };
    Mode mode = Request;
    std::optional<char> decimal;    // --decimal
    std::optional<char> thousands;  // --thousands
    std::optional<int> jobs;        // --jobs: Batch only, 1 to kMaxJobs
    bool effective = false;         // --effective: Request with a rate code only
    std::int32_t code = 0;          // Request: a transaction code
    EntryTexts texts;               // Request: the four entry texts (views into argv)
    std::vector<std::string_view> planArguments;  // Plan, Compare, Reconcile: what follows
    std::string_view command;       // CommandHelp: the command whose help is asked for
};

struct ParsedArguments {
    Invocation invocation;
    std::string usageError;  // why the command line is wrong; empty when it is right
};

// Options come first; the first argument that is not an option is CODE, and all that
// follow it are entry texts, so a text such as "-5" is never taken for an option.
// "--" ends the options. When CODE is "plan", "compare" or "reconcile", what follows is that
// command's own command line, parsed by it. A command (or --help) followed by --help
// asks for that command's help.
ParsedArguments ParseArguments(int argc, const char* const* argv);

// The number of worker threads a --jobs value names (1 to kMaxJobs), or 0 when it names
// none.
int ParseJobs(std::string_view value);

// Why `value` cannot be the separator named by `option` (the decimal separator when
// decimal is true), or "" when it can.
std::string SeparatorProblem(std::string_view option, std::string_view value, bool decimal);

} // namespace tarvello::cli
