#pragma once
// Shared set-up of the fuzz harnesses: a quiet log and a private scratch folder for the files a harness
// writes its input to.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Fuzz {

/// A folder of this process, made once (and left for the operating system's temporary cleanup).
const std::filesystem::path& Scratch();
/// Writes the fuzz input to `file`, replacing it.
void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size);
/// Stops the harness with a message when a property does not hold (libFuzzer records the input).
[[noreturn]] void Fail(const std::string& what);

}  // namespace Fuzz
