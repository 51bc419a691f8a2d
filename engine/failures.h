#pragma once
// The failures of the engine. Each carries the exact message the user sees; the
// window's failure report and tarvello-calc show what() through FailureReportText.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvello {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An entry text that is not a number: "'%s' is not a valid floating point value" or
// "'%s' is not a valid integer value", quoting the text as given.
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

// The report file could not be written or read; the message names the file and the
// system's reason.
class FileFailure : public Failure {
public:
    using Failure::Failure;
};

inline constexpr std::string_view kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";

// The message as the failure report shows it: a full stop is appended when the last
// character sorts after ".".
std::string FailureReportText(std::string_view message);

} // namespace tarvello
