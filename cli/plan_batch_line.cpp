/*
 * Splits one batch line at its tabs and turns away lines a batch cannot take, giving the reason in
 * usage. The result is views, not copies, so the line's text must outlive them.
 */
#include "cli/plan_batch_line.h"

namespace tarvello::cli {

namespace {

// Options of `plan` that a batch line may not give: the batch writes JSON with "."
// itself, and reads and writes no files.
constexpr std::string_view kNotInBatch[] = {"--csv", "--save", "--open", "--json",
                                            "--decimal"};

} // namespace

bool ParsePlanBatchLine(std::string_view line, std::vector<std::string_view>& arguments,
                        std::string& usage)
{
    arguments.clear();
    // Done before the empty test, so a line holding only a CR counts as empty. One CR at most is
    // dropped.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty()) {
        usage = "empty line";
        return false;
    }
    if (line.find('\0') != std::string_view::npos) {
        usage = "the line holds a NUL character";
        return false;
    }
    // Empty fields are kept: "a<tab><tab>b" gives "a", "" and "b", and a tab at the end adds an
    // empty last argument.
    for (;;) {
        const std::size_t tab = line.find('\t');
        arguments.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            break;
        // Compares the part before '=', so "--save=x" is refused just as "--save" is.
        const std::string_view name = argument.substr(0, argument.find('='));
        for (const std::string_view option : kNotInBatch) {
            if (name == option) {
                usage = std::string(option) + " is not taken in a plan batch";
                return false;
            }
        }
    }
    return true;
}

} // namespace tarvello::cli
