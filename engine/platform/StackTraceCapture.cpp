// Capturing a call stack with glibc's backtrace (the desktop); the browser build has its own.
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/StackTrace.h"

namespace Engine {
namespace {

// backtrace_symbols gives "module(mangled+0xoff) [0xaddr]"; show "demangled+0xoff (module)".
std::string Readable(const char* symbol) {
    // For example, "app(_Z3foov+0x1c) [0x5d0]" becomes "foo()+0x1c (app)"; a line without both
    // parentheses is returned unchanged.
    const std::string s = symbol;
    const size_t open = s.find('(');
    // Searching from the parenthesis on keeps a plus sign in the module's path from being taken
    // for the offset.
    const size_t plus = s.find('+', open == std::string::npos ? 0 : open);
    const size_t close = s.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return s;
    const std::string module = s.substr(0, open);
    const size_t nameEnd = plus != std::string::npos && plus < close ? plus : close;
    std::string name = s.substr(open + 1, nameEnd - open - 1);
    const std::string offset = nameEnd < close ? s.substr(nameEnd, close - nameEnd) : "";
    if (!name.empty()) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
        // A plain C name such as main does not demangle and stays as it is.
        if (status == 0 && demangled) name = demangled.get();
    } else {
        name = "??";
    }
    return name + offset + " (" + module + ")";
}

}  // namespace

StackTrace StackTrace::Capture(int skip) {
    void* addresses[64];
    const int count = backtrace(addresses, 64);
    StackTrace trace;
    // The array and its strings are one allocated block, so freeing the array frees both.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(addresses, count), std::free);
    if (!symbols) return trace;
    // Frame 0 is Capture itself, hence the 1. TracedError passes a skip of 1, so its trace starts
    // at frame 2.
    for (int i = 1 + skip; i < count; ++i) trace.frames_.push_back(Readable(symbols.get()[i]));
    return trace;
}

}  // namespace Engine
