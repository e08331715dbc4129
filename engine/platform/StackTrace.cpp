#include "engine/platform/StackTrace.h"

namespace Engine {

// Out of line, so that the frame left out is this constructor and the trace starts at the raiser.
__attribute__((noinline)) TracedError::TracedError(const std::string& message)
    : std::runtime_error(message), trace_(StackTrace::Capture(1)) {}

std::string StackTrace::ToString(const std::string& separator) const {
    std::string out;
    for (size_t i = 0; i < frames_.size(); ++i) out += (i ? separator : "") + "at " + frames_[i];
    return out;
}

}  // namespace Engine
