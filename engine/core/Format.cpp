/*
 * Builds a string from printf-style arguments in two passes, one to measure the text and one to
 * write it.
 */
#include "engine/core/Format.h"

#include <cstdarg>
#include <cstdio>

namespace Engine {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up the list it is given, so it works on a copy.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        // The extra byte is for the terminating zero, which lands on the string's own terminator.
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

}  // namespace Engine
