#pragma once
// File path helpers.
#include <string>

/// Folder helpers for file paths.
class FileExtensions {
public:
    /// Creates the directory part of the file path `folder` (everything before its last "/") with any
    /// missing parents; the last component is not created. An empty path does nothing.
    static void CreateDirectoryIfNotExists(const std::string& folder);
};
