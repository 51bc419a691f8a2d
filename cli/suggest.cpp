/*
 * Picks the word a mistyped one most likely meant and phrases it as the end of an error message.
 * NearestWord turns away input that cannot give a useful guess, then looks for a single candidate
 * the typed text begins, and compares edit distances only when that fails. An empty string stands
 * for no suggestion, and DidYouMean passes it on as an empty ending.
 */
#include "cli/suggest.h"

#include <algorithm>
#include <cstddef>

namespace tarvello::cli {

namespace {

// Edits between a and b: insertions, deletions, substitutions and swaps of neighbours
// (the optimal string alignment distance).
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i)
        at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            // Compared with the cell two rows and two columns back, a swap costs one edit: "extar"
            // to "extra" is 1, where substitutions alone would make it 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
}

std::size_t LettersAfterDashes(std::string_view word)
{
    return word.size() - std::min(word.find_first_not_of('-'), word.size());
}

} // namespace

std::string NearestWord(std::string_view typed, const std::vector<std::string_view>& candidates)
{
    // A long typo costs the edit table its square; nobody types a 64-letter option.
    constexpr std::size_t kLongest = 64;
    // Dashes alone would count as an abbreviation of every option.
    if (typed.size() > kLongest || LettersAfterDashes(typed) == 0)
        return {};
    if (std::find(candidates.begin(), candidates.end(), typed) != candidates.end())
        return {};

    std::string_view abbreviated;
    int abbreviations = 0;
    for (const std::string_view candidate : candidates) {
        if (candidate.substr(0, typed.size()) == typed) {
            abbreviated = candidate;
            ++abbreviations;
        }
    }
    // With two or more matches the abbreviation is ambiguous, and the edit distances decide.
    if (abbreviations == 1)
        return std::string(abbreviated);

    std::string_view nearest;
    std::size_t best = 3;  // more than 2 edits is no typo
    bool tied = false;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(typed, candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
            tied = false;
        } else if (distance == best) {
            // A later, strictly nearer candidate clears the tie again.
            tied = true;
        }
    }
    // For "--extar" one edit against five letters passes (2 < 5); for "--ab" it does not (2 >= 2).
    if (nearest.empty() || tied || 2 * best >= LettersAfterDashes(typed))
        return {};
    return std::string(nearest);
}

std::string DidYouMean(std::string_view typed, const std::vector<std::string_view>& candidates)
{
    const std::string nearest = NearestWord(typed, candidates);
    return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

} // namespace tarvello::cli
