/*
 * Gives the harnesses a scratch folder, an input writer and a way to stop on a broken property.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace Fuzz {

const std::filesystem::path& Scratch() {
    // Runs on the first call only, which also quiets the log. The process id in the name keeps
    // harnesses running side by side out of each other's files.
    static const std::filesystem::path dir = [] {
        // Expected errors are the point of fuzzing: only the harness's own failures are printed.
        Engine::Log::SetConsoleLevel(static_cast<Engine::LogLevel>(static_cast<int>(Engine::LogLevel::Error) + 1));
        auto d = std::filesystem::temp_directory_path() / ("zelbo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    // The stream closes on return, so the caller can load the file at once.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz property failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace Fuzz
