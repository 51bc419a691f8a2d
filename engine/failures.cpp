#include "failures.h"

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
        break;
    }
    return kOverflowMessage;
}

} // namespace

ArithmeticFailure::ArithmeticFailure(ArithmeticKind kind)
    : Failure(std::string(MessageFor(kind))), kind_(kind)
{
}

std::string FailureReportText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes, so characters above 127 also sort after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace tarvello
