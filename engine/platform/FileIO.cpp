/*
 * Reads and replaces whole files through POSIX calls and moves unreadable ones aside. Writing goes
 * through a temporary file, a flush, a rename and a flush of the folder, in that order, so the
 * target name refers to either the old or the complete new content. Failures come back as return
 * values with a text or a log warning.
 */
#include "engine/platform/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {
namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string content;
    bool ok = fd >= 0;
    while (ok) {
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of file. An empty file therefore gives an empty string, not nullopt.
        if (n == 0) break;
        // A signal interrupted the read before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            ok = false;
        else
            content.append(buffer, static_cast<size_t>(n));
    }
    // Saved first, because close may change errno.
    const int reason = errno;
    if (fd >= 0) ::close(fd);
    if (ok) return content;
    if (error) *error = std::strerror(reason);
    return std::nullopt;
}

namespace {

bool WriteAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept only part of the data: after 4 of 10 bytes the next round starts at
        // offset 4 with 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename is lasting only once its folder is flushed too. This is best effort: errors are
// ignored, and an empty path means the current folder.
void SyncFolder(const fs::path& folder) {
    const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, const std::string& content, std::string* error) {
    // With `error` given the reason goes there and nothing is logged (a writer thread reports through it).
    const auto fail = [&](const std::string& why) {
        const std::string what = "Could not write " + path.string() + ": " + why;
        if (error)
            *error = what;
        else
            Log::Warning(what);
        return false;
    };
    std::error_code ec;
    const fs::path folder = path.parent_path();
    // An error here is not examined, since the open below then fails and reports the reason.
    if (!folder.empty()) fs::create_directories(folder, ec);
    fs::path tmp = path;
    // Stays in the target's folder because rename cannot cross file systems; the process id keeps
    // two processes from sharing a temporary file.
    tmp += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        fs::remove(tmp, ec);
        return fail(why);
    }
    SyncFolder(folder);
    return true;
}

bool KeepCorruptFile(const fs::path& path, const std::string& reason) {
    fs::path aside = path;
    aside += ".corrupt";
    std::error_code ec;
    // An earlier kept copy is never replaced: the first free of NAME.corrupt, NAME.corrupt.2, ...
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n) {
        // Starts again from `path`, as extending the last name would give NAME.corrupt.corrupt.2.
        aside = path;
        aside += ".corrupt." + std::to_string(n);
    }
    // Only a plain file is moved: a folder in its place is the user's, not a damaged store.
    const bool regular = fs::is_regular_file(fs::symlink_status(path, ec));
    // symlink_status does not follow links, so a symbolic link is refused as well, even one to a
    // plain file.
    if (!regular || ::rename(path.c_str(), aside.c_str()) != 0) {
        const std::string why = regular ? std::strerror(errno) : "not a plain file";
        Log::Warning(path.string() + " could not be read (" + reason + ") nor set aside (" + why +
                     "); it is left as it is and will not be written over");
        return false;
    }
    SyncFolder(path.parent_path());
    Log::Warning(path.filename().string() + " could not be read (" + reason + "); kept aside as " +
                 aside.filename().string());
    return true;
}

}  // namespace Engine
