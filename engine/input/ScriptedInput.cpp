/*
 * Reads input scripts from JSON, plays them back frame by frame and records another source's
 * events in the same format. LoadInputScript reads the file, ParseInputScript checks the events
 * and sorts them by frame, and ScriptedInput hands them out through Poll, which relies on that
 * order. RecordingInput wraps an InputSource, notes what each Poll delivered and writes it through
 * InputEventsToJson on Save or when destroyed.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonParse.h"
#include "engine/platform/FileIO.h"

namespace Engine {

using nlohmann::json;

std::vector<InputEvent> ParseInputScript(const json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        throw ScriptError(file + ": expected {\"events\": [...]}");
    std::vector<InputEvent> events;
    size_t index = 0;
    for (const json& e : doc["events"]) {
        // Events are numbered from 0 in messages, in file order before sorting.
        const std::string where = file + ": event " + std::to_string(index++);
        if (!e.is_object()) throw ScriptError(where + ": expected an object");
        // The last frame of a run is the script's last frame plus a margin, so frames stay well inside int.
        if (!e.contains("at") || !e["at"].is_number_integer() || e["at"].get<long long>() < 0 ||
            e["at"].get<long long>() > kMaxScriptFrame)
            throw ScriptError(where + ": field 'at': expected a frame number from 0 to " +
                              std::to_string(kMaxScriptFrame));
        InputEvent ev;
        ev.frame = e["at"].get<int>();
        // With both fields present, 'pointer' wins and 'key' is ignored.
        if (e.contains("pointer")) {
            ev.kind = InputEvent::Kind::Pointer;
            const json& p = e["pointer"];
            const std::string a = p.is_string() ? p.get<std::string>() : "";
            if (a == "down") ev.action = InputEvent::Action::Down;
            else if (a == "move") ev.action = InputEvent::Action::Move;
            else if (a == "up") ev.action = InputEvent::Action::Up;
            else throw ScriptError(where + ": field 'pointer': expected \"down\", \"move\" or \"up\"");
            const bool hasX = e.contains("x"), hasY = e.contains("y");
            if (hasX != hasY) throw ScriptError(where + ": fields 'x' and 'y' go together");
            if (hasX) {
                // A number can be valid JSON yet too large for a float, such as 1e39, hence the
                // test on the converted value.
                if (!e["x"].is_number() || !e["y"].is_number() || !std::isfinite(e["x"].get<float>()) ||
                    !std::isfinite(e["y"].get<float>()))
                    throw ScriptError(where + ": fields 'x' and 'y': expected numbers (screen pixels)");
                ev.position = Vec2(e["x"].get<float>(), e["y"].get<float>());
                ev.hasPosition = true;
            } else if (ev.action != InputEvent::Action::Up) {
                // An up may omit them: Input then keeps the last pointer position.
                throw ScriptError(where + ": a pointer " + a + " needs 'x' and 'y'");
            }
        } else if (e.contains("key")) {
            ev.kind = InputEvent::Kind::Key;
            // The name "None" is refused too, as KeyFromName answers it with Key::None.
            if (!e["key"].is_string() || KeyFromName(e["key"].get<std::string>()) == Key::None)
                throw ScriptError(where + ": field 'key': unknown key " + e["key"].dump());
            ev.key = KeyFromName(e["key"].get<std::string>());
            const std::string a = e.contains("action") && e["action"].is_string() ? e["action"].get<std::string>() : "";
            if (a == "down") ev.action = InputEvent::Action::Down;
            else if (a == "up") ev.action = InputEvent::Action::Up;
            else throw ScriptError(where + ": field 'action': expected \"down\" or \"up\"");
        } else {
            throw ScriptError(where + ": expected a 'pointer' or a 'key' event");
        }
        events.push_back(ev);
    }
    // Stable, so a down and an up both at frame 10 stay in file order; swapped, the button would
    // end up held.
    std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

std::vector<InputEvent> LoadInputScript(const std::filesystem::path& file) {
    std::string error;
    const auto text = ReadWholeFile(file, &error);
    if (!text) throw ScriptError(file.string() + ": cannot be read (" + error + ")");
    json doc;
    try {
        doc = ParseJson(*text);
    } catch (const JsonError& e) {
        throw ScriptError(file.string() + ": invalid JSON: " + e.what());
    }
    return ParseInputScript(doc, file.string());
}

json InputEventsToJson(const std::vector<InputEvent>& events) {
    json list = json::array();
    for (const InputEvent& e : events) {
        json j = {{"at", e.frame}};
        const char* action = e.action == InputEvent::Action::Down ? "down" : e.action == InputEvent::Action::Move ? "move" : "up";
        if (e.kind == InputEvent::Kind::Pointer) {
            j["pointer"] = action;
            if (e.hasPosition) {
                // Rounded to hundredths of a pixel: 12.344 is written as about 12.34.
                j["x"] = std::round(e.position.x * 100.0f) / 100.0f;
                j["y"] = std::round(e.position.y * 100.0f) / 100.0f;
            }
        } else {
            j["key"] = KeyName(e.key);
            j["action"] = action;
        }
        list.push_back(std::move(j));
    }
    return json{{"events", list}};
}

ScriptedInput::ScriptedInput(std::vector<InputEvent> events) : events_(std::move(events)) {}

// Takes overdue events as well, so skipped frames lose nothing: with events at 10 and 30, polling
// 9 gives none and then 35 gives both. next_ only moves forward, so frames must be polled in
// rising order.
void ScriptedInput::Poll(int frame, std::vector<InputEvent>& out) {
    while (next_ < events_.size() && events_[next_].frame <= frame) out.push_back(events_[next_++]);
}

// The result is -1 without events, as 0 is a valid frame.
int ScriptedInput::LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

RecordingInput::RecordingInput(InputSource& inner, std::filesystem::path file) : inner_(inner), file_(std::move(file)) {}

// The result is dropped here; call Save first to learn whether writing worked.
RecordingInput::~RecordingInput() { Save(); }

void RecordingInput::Poll(int frame, std::vector<InputEvent>& out) {
    // The list may already hold events from elsewhere; only what inner_ adds is recorded.
    const size_t before = out.size();
    inner_.Poll(frame, out);
    for (size_t i = before; i < out.size(); ++i) {
        InputEvent e = out[i];
        // Stamped with the polled frame, so an event due at 10 but delivered at 12 replays at 12.
        e.frame = frame;
        recorded_.push_back(e);
    }
}

bool RecordingInput::Save() const { return WriteFileAtomically(file_, InputEventsToJson(recorded_).dump(1) + "\n"); }

}  // namespace Engine
