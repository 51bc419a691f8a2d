/*
 * Builds the engine's failures: each constructor here ends in the one taking a Message, so what()
 * and message() come from one object.
 */
#include "failures.h"

#include <utility>

namespace tarvello {

namespace {

std::string_view MessageFor(ArithmeticKind kind)
{
    switch (kind) {
    case ArithmeticKind::DivisionByZero:
        return kDivisionByZeroMessage;
    case ArithmeticKind::InvalidOperation:
        return kInvalidOperationMessage;
    case ArithmeticKind::Overflow:
        // Leaves the switch for the return below, which also gives a value outside the enumerators
        // a text.
        break;
    }
    return kOverflowMessage;
}

} // namespace

Failure::Failure(const std::string& english) : Failure(Message(english)) {}

Failure::Failure(const char* english) : Failure(Message(english)) {}

// The base is initialised first, so English() is read before the message is moved from.
Failure::Failure(Message message)
    : std::runtime_error(message.English()),
      message_(std::make_shared<const Message>(std::move(message)))
{
}

ArithmeticFailure::ArithmeticFailure(ArithmeticKind kind)
    : Failure(Message(std::string(MessageFor(kind)))), kind_(kind)
{
}

// "Overflow" becomes "Overflow.", while "Stop!" stays, as "!" (33) sorts before "." (46).
std::string FailureReportText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes, so characters above 127 also sort after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace tarvello
