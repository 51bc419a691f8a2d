#pragma once
// Running one engine call the way the fuzz targets do: under the caller's floating-point
// environment chosen from the input, with a check afterwards that the environment is
// as it was, and the call's Failure (if any) caught and kept as text to compare.

#include <exception>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/failures.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

// A step's failure: its message and which kind of Failure it was.
struct FailureText {
    std::string message;
    std::string type;  // "conversion", "arithmetic", "check" (plain Failure), "file"
};

inline std::string TypeOf(const tarvello::Failure& failure)
{
    if (dynamic_cast<const tarvello::ConversionFailure*>(&failure))
        return "conversion";
    if (dynamic_cast<const tarvello::ArithmeticFailure*>(&failure))
        return "arithmetic";
    if (dynamic_cast<const tarvello::FileFailure*>(&failure))
        return "file";
    return "check";
}

// Runs step under the chosen environment and checks that the environment is as it was
// afterwards; a Failure comes back as its text, anything else thrown fails the check.
// The default environment is set again before returning.
template <typename Step>
auto Run(const FpChoice& environment, const std::string& what, Step step)
    -> std::pair<std::optional<decltype(step())>, FailureText>
{
    std::optional<decltype(step())> value;
    FailureText failure;
    SetFpEnvironment(environment);
    const FpState before = ReadFpState();
    FpState after{};
    try {
        value.emplace(step());
        after = ReadFpState();
    } catch (const tarvello::Failure& f) {
        after = ReadFpState();
        failure = {f.what(), TypeOf(f)};
    } catch (const std::exception& e) {
        SetDefaultFpEnvironment();
        FUZZ_CHECK(false, what + "\nthrew " + typeid(e).name() + ": " + e.what());
    }
    SetDefaultFpEnvironment();
    CheckFpUnchanged(before, after, what.c_str());
    return {std::move(value), std::move(failure)};
}

} // namespace fuzz
