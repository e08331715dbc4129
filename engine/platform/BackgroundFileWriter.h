#pragma once
// Writes one file atomically on a thread of its own, so that writing and syncing it never holds up a
// frame. Content handed over while a write is pending replaces it: each content is the whole file, so a
// burst of changes costs one write, and the newest always lands last.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class BackgroundFileWriter {
public:
    /// What the writes finished since the last Take() came to.
    struct Outcome {
        int written = 0;
        std::vector<std::string> errors;  // one reason per failed write, oldest first
    };

    explicit BackgroundFileWriter(std::filesystem::path file);
    /// Finishes the pending write.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    /// Hands `content` over and returns at once. (A build without threads, the browser's, writes it here.)
    void Write(std::string content);
    /// Returns once everything handed over is on disk (or has failed).
    void Wait();
    /// The outcome of the writes finished since the last call, without waiting.
    Outcome Take();

private:
    void Finish(bool ok, std::string error);
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    Outcome outcome_;
#ifndef __EMSCRIPTEN__
    std::thread thread_;  // started with the first write
#endif
};

}  // namespace Engine
