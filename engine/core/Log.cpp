/*
 * Passes each log entry to standard error, if its level is high enough, and then to the registered
 * sinks in the order they were added. The sinks, the next handle and the console level live in one
 * shared state without locking. LogCapture is itself a sink that registers on construction and
 * leaves on destruction, storing entries in between.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextHandle = 1;
    LogLevel consoleLevel = LogLevel::Info;
};

// Built on first call, so logging also works from static initialisers of other files.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogEntry entry{level, std::string(text)};
    // The level limits the console only; sinks receive the quieter entries too.
    if (level >= s.consoleLevel) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.text.c_str());
    }
    // A sink may remove itself while being called; iterate over a copy of the handles.
    const auto sinks = s.sinks;
    // A sink added during this loop first hears the next entry, and one removed during it may
    // still get this one.
    for (const auto& [handle, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Handles count up and are not reused, so an old handle cannot remove a newer sink.
    const int handle = s.nextHandle++;
    s.sinks.emplace_back(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) {
    auto& sinks = State().sinks;
    // An unknown handle matches nothing and leaves the list as it was.
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](const auto& p) { return p.first == handle; }),
                sinks.end());
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
LogLevel Log::ConsoleLevel() { return State().consoleLevel; }

// The sink holds this object's address, so the capture must stay in place until its destructor
// removes the sink.
LogCapture::LogCapture() : handle_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(handle_); }

// The level must match exactly: a search at Warning does not find an Error entry.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

bool LogCapture::ContainsText(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace Engine
