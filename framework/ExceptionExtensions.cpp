/*
 * Renders a caught exception as a multi-line text report. A qualified name or compiler signature
 * is first cut into namespace, class and method; ToLogString then prints that location, the error,
 * its nested cause if there is one, optional JSON and the device facts, in that order. The stack
 * helper serves both the outer and the inner error, each with its own indent.
 */
#include "framework/ExceptionExtensions.h"

#include <errno.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/StackTrace.h"

namespace {

std::string SourceOf(const std::exception&) {
    // The module that raised the error: this program.
    return program_invocation_short_name;
}

std::string TraceOf(const std::exception& e, const std::string& indent) {
    // The separator carries the indent to the later frames; the first one gets its indent from
    // ToLogString, which prepends the same string.
    const std::string separator = std::string(ExceptionExtensions::nl) + indent;
    if (const auto* traced = dynamic_cast<const Engine::TracedError*>(&e)) return traced->Trace().ToString(separator);
    return Engine::StackTrace::Capture(2).ToString(separator);
}

// Splits "Ns::Inner::Class::Method" at its last two separators.
StackFrameInfo Split(const std::string& qualified) {
    StackFrameInfo frame;
    // "Norvane::Framework::SaveSystemJson::SaveData" gives method SaveData, class SaveSystemJson
    // and namespace Norvane::Framework. "Main::Run" gives class Main and an empty namespace; a
    // name without "::" fills only MethodName.
    const size_t method = qualified.rfind("::");
    if (method == std::string::npos) {
        frame.MethodName = qualified;
        return frame;
    }
    frame.MethodName = qualified.substr(method + 2);
    const std::string owner = qualified.substr(0, method);
    const size_t cls = owner.rfind("::");
    frame.ClassName = cls == std::string::npos ? owner : owner.substr(cls + 2);
    frame.Namespace = cls == std::string::npos ? "" : owner.substr(0, cls);
    return frame;
}

}  // namespace

StackFrameInfo StackFrameInfo::FromQualifiedName(const std::string& name) { return Split(name); }

StackFrameInfo StackFrameInfo::Here(std::source_location location) {
    // "void Ns::Class::Method(int)" -> "Ns::Class::Method"
    std::string signature = location.function_name();
    // Parameters go first, since they may contain spaces; only then does the last space mark the
    // end of the return type.
    if (const size_t paren = signature.find('('); paren != std::string::npos) signature.resize(paren);
    if (const size_t space = signature.rfind(' '); space != std::string::npos) signature = signature.substr(space + 1);
    return Split(signature);
}

std::string ExceptionExtensions::ToLogString(const std::exception& excep, const StackFrameInfo& stackFrame,
                                             const std::optional<nlohmann::json>& AdditionalInfo) {
    const std::string T = tab;
    std::string s;
    auto line = [&](const std::string& text) { s += text + nl; };
    line("Exception Location:");
    line(T + "Namespace: " + stackFrame.Namespace);
    line(T + "Class Name: " + stackFrame.ClassName);
    line(T + "Method Name: " + stackFrame.MethodName);
    line("Exception Information:");
    line(T + "Message: " + excep.what());
    line(T + "Source: " + SourceOf(excep));
    line("");
    line("Stack Trace: ");
    line(" " + TraceOf(excep, " "));
    line("");
    // std::throw_with_nested throws a type that also derives from std::nested_exception, so this
    // cross-cast finds it. The pointer check must stay: rethrow_nested calls std::terminate when
    // nothing was captured.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&excep); nested && nested->nested_ptr()) {
        line(T);
        line("Inner Exception Info:");
        try {
            // Rethrowing lets the handlers below see the captured error's type. Only this one
            // level is reported; a cause nested inside the inner error is not followed.
            nested->rethrow_nested();
        } catch (const std::exception& inner) {
            line(T + T + "Message: " + inner.what());
            line(T + T + "Source: " + SourceOf(inner));
            line(T + T + "Stack Trace: " + TraceOf(inner, T + T));
        } catch (...) {
            line(T + T + "Message: (not a std::exception)");
            line(T + T + "Source: " + std::string(program_invocation_short_name));
            line(T + T + "Stack Trace: ");
        }
    }
    // A missing optional drops the section, while a JSON null still prints as "null".
    if (AdditionalInfo) {
        line("Additional Object Info");
        line(T + AdditionalInfo->dump());
    }
    line("Device Info:");
    line(T + "Device OS: " + Engine::DeviceInfo::OperatingSystem() + " ");
    line(T + "Device Model: " + Engine::DeviceInfo::Model() + " ");
    line(T + "Device Type: " + Engine::DeviceInfo::TypeName(Engine::DeviceInfo::Type()) + " ");
    line(T + "Device Name: " + Engine::DeviceInfo::Name() + " ");
    line(T + "Device ID: " + Engine::DeviceInfo::UniqueIdentifier() + " ");
    line(T + "Device Memory: " + std::to_string(Engine::DeviceInfo::SystemMemoryMegabytes()) + " ");
    return s;
}
