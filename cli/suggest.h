#pragma once
// The nearest right word for a mistyped one: "--extar" is most likely "--extra".

#include <string>
#include <string_view>
#include <vector>

namespace tarvello::cli {

// The candidate nearest to `typed`, or "" when none is near enough to be a likely typo:
// the one candidate that `typed` begins (an abbreviation), else the one fewest edits
// away (a letter added, left out, changed, or two neighbours swapped) when that is at
// most 2 edits and fewer than half the letters after the leading dashes. A candidate
// equal to `typed` is never suggested, nor one of two equally near.
std::string NearestWord(std::string_view typed, const std::vector<std::string_view>& candidates);

// "; did you mean 'WORD'?" for NearestWord, or "" when there is none: the end of an
// error message that names a wrong word.
std::string DidYouMean(std::string_view typed, const std::vector<std::string_view>& candidates);

} // namespace tarvello::cli
