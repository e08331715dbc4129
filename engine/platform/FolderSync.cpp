/*
 * Serialises copies of a folder and holds each request's callback until a copy covering it
 * succeeds. Request queues, Start hands the queue to a copy, and Finished either schedules a retry
 * or runs the callbacks.
 */
#include "engine/platform/FolderSync.h"

#include "engine/core/Log.h"

namespace Engine {

FolderSync::FolderSync(std::string what, Copy copy, Later later)
    : what_(std::move(what)), copy_(std::move(copy)), later_(std::move(later)) {}

void FolderSync::Request(std::function<void()> kept) {
    queued_.push_back(std::move(kept));
    if (running_ || waiting_) {
        again_ = true;
        return;
    }
    Start();
}

void FolderSync::Start() {
    // Set before copy_ is called, because that may report back before it returns.
    running_ = true;
    again_ = false;
    // Appended, since after a failure `copying_` still holds the callbacks of the failed copy.
    for (auto& k : queued_) copying_.push_back(std::move(k));
    queued_.clear();
    copy_([this](const std::string& error) { Finished(error); });
}

void FolderSync::Finished(const std::string& error) {
    running_ = false;
    if (!error.empty()) {
        ++failures_;
        // The writes stay unkept: their callbacks wait for a copy that succeeds.
        Log::Warning("Could not keep " + what_ + " (" + error + "); trying again");
        waiting_ = true;
        later_([this] {
            waiting_ = false;
            Start();
        });
        return;
    }
    std::vector<std::function<void()>> kept;
    // Emptied before the calls, because a callback may call Request and so start a new copy that
    // fills `copying_` again.
    kept.swap(copying_);
    for (auto& k : kept)
        if (k) k();
    // A callback may already have started the next copy; the flags prevent a second one beside it.
    if (again_ && !running_ && !waiting_) Start();
}

}  // namespace Engine
