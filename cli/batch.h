#pragma once
// tarvello-calc --batch: requests on standard input, one answer line for each.

#include <string>
#include <string_view>

#include "cli/io.h"
#include "engine/batch_evaluation.h"
#include "engine/number_text.h"

namespace tarvello::cli {

// Lines longer than this are answered with USAGE without being looked at.
inline constexpr std::size_t kMaxBatchLineBytes = 64 * 1024;

// Splits a request line (without its line feed) into its code and four texts. False
// when the line is no request: `usage` then holds the reason.
bool ParseBatchLine(std::string_view line, BatchRequest& request, std::string& usage);

// Append one answer line to out: the status field first, texts quoted as by
// QuoteUnprintable. OverlongLineReason is the USAGE reason of a line over the limit.
void AppendAnswerLine(std::string& out, const Answer& answer);
void AppendUsageLine(std::string& out, std::string_view why);
std::string OverlongLineReason();

// The most bytes the answer line to a request line of `lineBytes` bytes can take
// (for an overlong line, 0): every byte of the line quoted, and the longest fixed text
// or result beside it.
inline constexpr std::size_t kMaxAnswerFixedBytes = 512;
constexpr std::size_t AnswerBytesBound(std::size_t lineBytes)
{
    return 4 * lineBytes + kMaxAnswerFixedBytes;
}

// Answers every line of inFd on outFd, in order, in constant memory, the lines
// evaluated in blocks by `jobs` worker threads. Answers go out as soon as they and all
// before them are ready. Throws IoFailure when a stream fails; the answers to the lines
// before are written first. On SIGINT or SIGTERM the answers ready are written, then
// the process ends as the signal's default action ends it.
void RunBatch(int inFd, int outFd, const NumberSeparators& separators, int jobs);

} // namespace tarvello::cli
