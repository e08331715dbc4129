/*
 * Gathers what happens during a run and turns it into one JSON document at the end. Signals, log
 * lines and sounds arrive through callbacks registered for the lifetime of the object, while
 * traced positions are pulled in by Sample, which the caller runs after a frame. Finish adds what
 * the runtime, the preference store and the save file hold at that moment, and Summary reads its
 * counts back from the finished document.
 */
#include "RunReport.h"

#include "engine/audio/Audio.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/SignalHub.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"

namespace Zelbo::App {
namespace {

/// Signal fields are plain values; references show as object paths.
class SignalWriter : public Engine::WriteContext {
public:
    nlohmann::json ObjectPath(const Engine::SceneObject* o) override {
        return o ? nlohmann::json(o->Path()) : nlohmann::json();
    }
    nlohmann::json ComponentPath(const Engine::SceneComponent* c) override {
        return c ? nlohmann::json(c->Object()->Path() + ":" + c->TypeName()) : nlohmann::json();
    }
    nlohmann::json RecordPath(const void* r) override { return Engine::Resources::PathOf(r); }
};

}  // namespace

// The three callbacks capture `this`, so the object must stay at one address while they are
// registered.
RunReport::RunReport(std::vector<std::string> traces) : traceNames_(std::move(traces)) {
    // Each trace starts as an empty array, so a name that never matches an object still shows in
    // the report as [].
    for (const std::string& name : traceNames_) traces_[name] = nlohmann::json::array();
    observer_ = Engine::SignalHub::AddObserver([this](const Engine::TypeInfo& type, const void* signal) {
        SignalWriter writer;
        nlohmann::json entry = {{"frame", Engine::Time::FrameCount()}, {"signal", type.name}};
        // The signal's own fields sit beside "frame" and "signal" in one flat object, so a field
        // with either of those names would replace the value.
        for (const auto& f : type.fields) entry[f.name] = f.write(signal, writer);
        signals_.push_back(std::move(entry));
    });
    sink_ = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
        log_.push_back({{"level", Engine::LogLevelName(e.level)}, {"text", e.text}});
    });
    listener_ = Engine::Audio::AddObserver([this](const std::string& name, bool music) {
        nlohmann::json entry = {{"frame", Engine::Time::FrameCount()}, {"name", name}};
        // The "music" key is left out for plain sounds; readers must test for its presence.
        if (music) entry["music"] = true;
        sounds_.push_back(std::move(entry));
    });
}

// Unregistering here keeps a later signal, log line or sound from calling into a destroyed report.
RunReport::~RunReport() {
    Engine::SignalHub::RemoveObserver(observer_);
    Engine::Log::RemoveSink(sink_);
    Engine::Audio::RemoveObserver(listener_);
}

namespace {
// Three numbers in braces become a JSON array, [x, y, z].
nlohmann::json Triple(const Engine::Vec3& v) { return {v.x, v.y, v.z}; }

/// The object at `path` in the first loaded scene that has one.
Engine::SceneObject* FindLoaded(const std::string& path) {
    // Scenes are tried in the order the world holds them, skipping those that are not loaded, so
    // the first match hides an object at the same path in a later scene.
    for (const auto& scene : Engine::World::Current().Scenes())
        if (scene->IsLoaded())
            if (Engine::SceneObject* o = scene->Find(path)) return o;
    return nullptr;
}
}  // namespace

void RunReport::Sample() {
    if (traceNames_.empty()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    for (const std::string& name : traceNames_) {
        const Engine::SceneObject* o = FindLoaded(name);
        // A missing object adds no entry, so a gap in the frame numbers shows when it was absent.
        if (!o) continue;
        const Engine::Vec3 world = o->Position();
        traces_[name].push_back({{"frame", Engine::Time::FrameCount()},
                                 {"gameTime", Engine::Time::GameTime()},
                                 {"world", Triple(world)},
                                 {"screen", camera ? Triple(camera->WorldToScreenPoint(world)) : nlohmann::json()}});
    }
}

nlohmann::json RunReport::Finish(Engine::Runtime& runtime) const {
    nlohmann::json save = nullptr;
    if (const auto text = Engine::ReadWholeFile(Engine::DataFolder::Path() / "SaveData")) {
        // Parsing without exceptions gives a discarded value for text that is not JSON; the raw
        // text is then stored as a string. With no save file the entry stays null.
        save = nlohmann::json::parse(*text, nullptr, false);
        if (save.is_discarded()) save = *text;
    }
    nlohmann::json report = {{"frames", runtime.FramesRun()},
                             {"gameTime", Engine::Time::GameTime()},
                             {"scenes", runtime.Scenes().History()},
                             {"signals", signals_},
                             {"log", log_},
                             {"sounds", sounds_},
                             {"prefs", runtime.Prefs().ToJson()},
                             {"save", save},
                             {"traces", traces_}};
    // Sections are evaluated only now, after the built-in keys, so a section that reuses a key
    // such as "log" replaces that entry.
    for (const auto& [key, section] : sections_) report[key] = section();
    return report;
}

void RunReport::AddSection(std::string key, std::function<nlohmann::json()> section) {
    sections_.emplace_back(std::move(key), std::move(section));
}

std::string RunReport::Summary(const nlohmann::json& report) {
    std::string scenes;
    for (const auto& s : report["scenes"]) scenes += (scenes.empty() ? "" : ", ") + s.get<std::string>();
    int kills = 0, wins = 0, fails = 0, starts = 0;
    for (const auto& s : report["signals"]) {
        const std::string name = s["signal"].get<std::string>();
        // Each comparison adds 0 or 1. Names must match exactly, including the qualifier that only
        // the kill signal carries.
        kills += name == "GameSignals.KillSignal";
        wins += name == "LevelCompleteSignal";
        fails += name == "LevelFailSignal";
        starts += name == "LevelStartSignal";
    }
    int warnings = 0, errors = 0;
    for (const auto& l : report["log"]) {
        warnings += l["level"] == "warning";
        errors += l["level"] == "error";
    }
    const std::string game = Engine::Format("%.1f", report["gameTime"].get<double>());
    std::string out =
        "Played " + std::to_string(report["frames"].get<int>()) + " frames (" + game + " s of game time).\n";
    out += "Scenes: " + (scenes.empty() ? std::string("none") : scenes) + "\n";
    out += "Levels started: " + std::to_string(starts) + ", enemies killed: " + std::to_string(kills) + "\n";
    // A win outranks any loss: 1 win and 2 fails read "level complete (1 won, 2 lost)".
    out += "Outcome: " +
           std::string(wins    ? "level complete"
                       : fails ? "level failed"
                               : "no level ended") +
           " (" + std::to_string(wins) + " won, " + std::to_string(fails) + " lost)\n";
    if (warnings || errors)
        out += "Log: " + std::to_string(warnings) + " warnings, " + std::to_string(errors) + " errors\n";
    return out;
}

}  // namespace Zelbo::App
