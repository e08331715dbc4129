/*
 * Passes whole-file contents to a worker thread through a single pending slot and collects the
 * results until they are taken. One mutex guards the slot, the flags and the outcome, and one
 * condition variable signals both new and finished work. The browser build writes inside the call
 * instead.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include <utility>

#include "engine/platform/FileIO.h"

namespace Engine {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path file) : file_(std::move(file)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
#ifndef __EMSCRIPTEN__
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The thread exists only once something has been written.
    if (thread_.joinable()) thread_.join();
#endif
}

void BackgroundFileWriter::Write(std::string content) {
#ifdef __EMSCRIPTEN__
    std::string error;
    const bool ok = WriteFileAtomically(file_, content, &error);
    Finish(ok, std::move(error));
#else
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(content);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    // Wakes all waiters because the worker and callers of Wait share this condition variable;
    // waking just one could pick a caller.
    changed_.notify_all();
#endif
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

BackgroundFileWriter::Outcome BackgroundFileWriter::Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, {});
}

void BackgroundFileWriter::Finish(bool ok, std::string error) {
    if (ok)
        ++outcome_.written;
    else
        outcome_.errors.push_back(std::move(error));
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still writes what is pending: nothing handed over is dropped.
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        std::string content = std::move(*pending_);
        pending_.reset();
        // Set before the lock is released: with the slot already emptied, Wait would otherwise
        // return while the file is still being written.
        writing_ = true;
        lock.unlock();
        std::string error;
        const bool ok = WriteFileAtomically(file_, content, &error);
        lock.lock();
        writing_ = false;
        Finish(ok, std::move(error));
        changed_.notify_all();
    }
}

}  // namespace Engine
