#pragma once
// Keeps a folder's writes in a slower store that copies the whole folder at a time (the browser's IndexedDB
// under the web build's data folder), one copy at a time.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// A write asks for a copy with Request. A request made while a copy runs gets one more copy after it,
/// since that copy may have missed the write. A failed copy is logged and tried again later; a request's
/// `kept` callback runs only once a copy that began after the request has succeeded.
class FolderSync {
public:
    /// Starts one copy of the folder and calls `done` when it ends: with an empty text, or the error.
    using Copy = std::function<void(std::function<void(const std::string& error)> done)>;
    /// Calls `retry` some time later (a failed copy is tried again then).
    using Later = std::function<void(std::function<void()> retry)>;

    FolderSync(std::string what, Copy copy, Later later);

    void Request(std::function<void()> kept = {});
    /// True while a copy runs or waits to be tried again.
    bool Busy() const { return running_ || waiting_; }
    /// Copies that failed so far.
    int Failures() const { return failures_; }

private:
    void Start();
    void Finished(const std::string& error);

    std::string what_;
    Copy copy_;
    Later later_;
    std::vector<std::function<void()>> queued_;   // requested since the running copy began
    std::vector<std::function<void()>> copying_;  // kept once the running copy succeeds
    bool running_ = false;
    bool waiting_ = false;
    bool again_ = false;
    int failures_ = 0;
};

}  // namespace Engine
