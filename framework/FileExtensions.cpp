/*
 * Prepares the folder for a file path.
 */
#include "framework/FileExtensions.h"

#include <filesystem>

void FileExtensions::CreateDirectoryIfNotExists(const std::string& folder) {
    if (folder.empty()) return;
    const size_t last = folder.find_last_of('/');
    // "save.json" has no directory part and "/save.json" sits in the root, so neither needs a
    // folder.
    if (last == std::string::npos || last == 0) return;
    const std::filesystem::path directory = folder.substr(0, last);
    if (!std::filesystem::exists(directory)) std::filesystem::create_directories(directory);
}
