#pragma once
// Diagnostic reports of caught errors: where, what, the stack, an inner error, extra data and the device.
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

/// The method where an error was caught, split into namespace, class and method.
struct StackFrameInfo {
    std::string Namespace;
    std::string ClassName;
    std::string MethodName;

    /// The calling function, read from its compiler-given signature.
    static StackFrameInfo Here(std::source_location location = std::source_location::current());
    /// From a qualified name such as "Norvane::Framework::SaveSystemJson::SaveData".
    static StackFrameInfo FromQualifiedName(const std::string& name);
};

/// Builds the multi-line report of an error (lines end with CR LF). An inner error is the exception
/// nested with std::throw_with_nested; the stack trace is the one an Engine::TracedError carries, else
/// the stack at the report.
class ExceptionExtensions {
public:
    static constexpr const char* tab = "   ";
    static constexpr const char* nl = "\r\n";

    static std::string ToLogString(const std::exception& excep, const StackFrameInfo& stackFrame,
                                   const std::optional<nlohmann::json>& AdditionalInfo = std::nullopt);
};
