#pragma once
// Input scripts: {"events": [{"at": 10, "pointer": "down", "x": 270, "y": 300}, {"at": 30, "key": "E",
// "action": "down"}, ...]}. Frames count from 0; an event applies at the start of its frame.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"

namespace Engine {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Latest frame an event may name.
inline constexpr long long kMaxScriptFrame = 1'000'000'000;

/// Parses a script; errors name the file and the event.
std::vector<InputEvent> ParseInputScript(const nlohmann::json& doc, const std::string& file);
std::vector<InputEvent> LoadInputScript(const std::filesystem::path& file);
nlohmann::json InputEventsToJson(const std::vector<InputEvent>& events);

/// Plays a script, frame by frame.
class ScriptedInput : public InputSource {
public:
    explicit ScriptedInput(std::vector<InputEvent> events);
    void Poll(int frame, std::vector<InputEvent>& out) override;
    int LastFrame() const;

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
};

/// Passes another source through and keeps what it delivered, to be written as a script.
class RecordingInput : public InputSource {
public:
    RecordingInput(InputSource& inner, std::filesystem::path file);
    ~RecordingInput() override;
    void Poll(int frame, std::vector<InputEvent>& out) override;
    bool Save() const;

private:
    InputSource& inner_;
    std::filesystem::path file_;
    std::vector<InputEvent> recorded_;
};

}  // namespace Engine
