#pragma once
// Readable call stacks (glibc backtrace with demangled names; the browser's own stack there) for diagnostic
// reports.
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// The frames of a call stack, innermost first, one readable line each.
class StackTrace {
public:
    /// The current call stack, leaving out `skip` frames above the caller.
    static StackTrace Capture(int skip = 0);

    const std::vector<std::string>& Frames() const { return frames_; }
    /// The frames joined with `separator`, each prefixed "at ".
    std::string ToString(const std::string& separator = "\n") const;

private:
    std::vector<std::string> frames_;
};

/// An error that remembers where it was raised.
class TracedError : public std::runtime_error {
public:
    explicit TracedError(const std::string& message);
    const StackTrace& Trace() const { return trace_; }

private:
    StackTrace trace_;
};

}  // namespace Engine
