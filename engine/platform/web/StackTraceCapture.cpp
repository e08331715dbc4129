// Capturing a call stack in the browser: the JavaScript engine's stack, whose frames name the wasm functions.
#include <emscripten.h>

#include <sstream>
#include <vector>

#include "engine/platform/StackTrace.h"

namespace Engine {

StackTrace StackTrace::Capture(int skip) {
    const int flags = EM_LOG_C_STACK | EM_LOG_NO_PATHS;
    const int size = emscripten_get_callstack(flags, nullptr, 0);
    std::vector<char> text(static_cast<size_t>(size > 0 ? size : 1));
    emscripten_get_callstack(flags, text.data(), static_cast<int>(text.size()));
    StackTrace trace;
    std::istringstream lines(text.data());
    // The first frames are the capture itself; the caller's frame follows them.
    int index = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("at ");
        if (at == std::string::npos) continue;
        if (index++ < 1 + skip) continue;
        trace.frames_.push_back(line.substr(at + 3));
    }
    return trace;
}

}  // namespace Engine
