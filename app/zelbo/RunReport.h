#pragma once
// The runner's account of a run as JSON: frames, game time, scenes, every signal fired, the log, the
// sounds asked for, the preference store and the save file at the end, and the per-frame positions of the
// traced objects.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace Zelbo::App {

class RunReport {
public:
    /// `traces`: paths of objects ("Hero", "Level/Hero") whose positions each frame adds under "traces".
    explicit RunReport(std::vector<std::string> traces = {});
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    /// Called after every frame: the traced objects' world positions and screen positions under the main
    /// camera (null without one), with the frame and the game time.
    void Sample();
    nlohmann::json Finish(Engine::Runtime& runtime) const;
    /// Adds `key` to the report, filled by `section` when the run finishes.
    void AddSection(std::string key, std::function<nlohmann::json()> section);
    /// A few lines for a person: the scenes played, the kills and how the levels ended.
    static std::string Summary(const nlohmann::json& report);

private:
    nlohmann::json signals_ = nlohmann::json::array();
    nlohmann::json log_ = nlohmann::json::array();
    std::vector<std::string> traceNames_;
    nlohmann::json traces_ = nlohmann::json::object();
    nlohmann::json sounds_ = nlohmann::json::array();
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> sections_;
    int observer_;
    int sink_;
    int listener_;
};

}  // namespace Zelbo::App
