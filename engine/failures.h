#pragma once
// The failures of the engine. Each carries the exact message the user sees: what() is
// the English text, which tarvello-calc prints through FailureReportText, and message()
// the same as a template with its values, which the window shows in the user's language.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "message.h"
#include "translatable.h"

namespace tarvello {

class Failure : public std::runtime_error {
public:
    // A message without values: the English text as it is.
    explicit Failure(const std::string& english);
    explicit Failure(const char* english);
    // what() is message.English().
    explicit Failure(Message message);

    const Message& message() const noexcept { return *message_; }

private:
    // Shared, so that copying the failure cannot throw.
    std::shared_ptr<const Message> message_;
};

// An entry text that is not a number: "'%1' is not a valid floating point value" or
// "'%1' is not a valid integer value", quoting the text as given (the value %1).
class ConversionFailure : public Failure {
public:
    using Failure::Failure;
};

enum class ArithmeticKind { DivisionByZero, InvalidOperation, Overflow };

// "Floating point division by zero", "Invalid floating point operation",
// "Floating point overflow".
class ArithmeticFailure : public Failure {
public:
    explicit ArithmeticFailure(ArithmeticKind kind);
    ArithmeticKind kind() const noexcept { return kind_; }

private:
    ArithmeticKind kind_;
};

// A file could not be read or written (the mortgage report, a plan file, a CSV
// export); the message names the file and the reason.
class FileFailure : public Failure {
public:
    using Failure::Failure;
};

inline constexpr std::string_view kDivisionByZeroMessage =
    TARVELLO_TRANSLATE_NOOP("Messages", "Floating point division by zero");
inline constexpr std::string_view kInvalidOperationMessage =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid floating point operation");
inline constexpr std::string_view kOverflowMessage =
    TARVELLO_TRANSLATE_NOOP("Messages", "Floating point overflow");

// The message as the failure report shows it: a full stop is appended when the last
// character sorts after ".".
std::string FailureReportText(std::string_view message);

} // namespace tarvello
