#pragma once
// File helpers for the player's data: whole-file atomic writes and keeping unreadable files aside.
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// Reads a whole file; empty when it does not exist or cannot be read (a folder, no permission), with
/// the reason in `error` when one is given.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

/// Writes `content` to a temporary file in the same folder, flushes it to disk, renames it over `path`
/// and flushes the folder, so that a crash leaves either the old or the new file. Returns false (and
/// logs a warning, or puts it in `error` when one is given) when the write fails; the old file is then
/// untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                         std::string* error = nullptr);

/// Moves an unreadable file aside under a name no other kept copy has (NAME.corrupt, NAME.corrupt.2, ...)
/// and logs a warning. False (with a warning that says so) when it could not be moved: the file must
/// then not be written over.
bool KeepCorruptFile(const std::filesystem::path& path, const std::string& reason);

}  // namespace Engine
