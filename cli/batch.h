#pragma once
// tarvello-calc --batch: requests on standard input, one answer line for each.

#include <string_view>

#include "cli/io.h"
#include "engine/number_text.h"

namespace tarvello::cli {

// Lines longer than this are answered with USAGE without being looked at.
inline constexpr std::size_t kMaxBatchLineBytes = 64 * 1024;

// Appends the answer to one request line (without its line end) to out.
void AnswerBatchLine(std::string_view line, const NumberSeparators& separators,
                     OutputBuffer& out);

// Answers every line of inFd on outFd, in order, in constant memory. Throws IoFailure
// when a stream fails; the answers to the lines before are written first.
void RunBatch(int inFd, int outFd, const NumberSeparators& separators);

} // namespace tarvello::cli
