#pragma once
// printf-style formatting into a std::string: the one way log lines and texts put numbers into words.
#include <string>

namespace Engine {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string Format(const char* format, ...);

}  // namespace Engine
