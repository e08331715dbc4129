/*
 * Builds a command line for the headless binary, runs it in a temporary data folder and parses the
 * report it prints to standard output. The other functions are plain queries on that report or on
 * a script's events, and keep no state. Most accept a report without signals or log, as a failed
 * run returns.
 */
#include "support/LevelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace LevelRun {

using nlohmann::json;

json Play(const std::string& scene, const std::string& script, const Options& options) {
    TempDir dir;
    std::string cmd = "--headless --assets '" + std::string(ZELBO_SOURCE_ASSETS) + "' --scene " + scene +
                      " --input '" + script + "' --frames " + std::to_string(options.frames) + " --seed " +
                      std::to_string(options.seed) + " --data-dir '" + dir.path.string() + "' --report -";
    for (const std::string& t : options.traces) cmd += " --trace '" + t + "'";
    const ZelboRun r = RunZelbo(cmd, (dir.path / "err.txt").string());
    EXPECT_EQ(r.code, 0) << "scene " << scene << ", script " << script << "\n" << r.err;
    // The expectation above does not end the function, so this return keeps incomplete output away
    // from the parser.
    if (r.code != 0) return json::object();
    return json::parse(r.out);
}

json PlayEvents(const std::string& scene, const json& events, const Options& options) {
    TempDir dir;
    const auto file = dir.path / "script.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the binary opens it.
    std::ofstream(file) << json{{"events", events}}.dump();
    return Play(scene, file.string(), options);
}

std::vector<std::string> NumberedLevels(const std::string& assets) {
    std::ifstream in(assets + "/build.json");
    const json build = json::parse(in);
    std::vector<std::string> out;
    for (const json& s : build["scenes"]) {
        const std::string name = s.get<std::string>();
        // all_of is true for an empty range, so an empty name has to be ruled out first.
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
            out.push_back(name);
    }
    return out;
}

int LastFrame(const json& events) {
    // Events may come in any order; an empty script gives 0.
    int last = 0;
    for (const json& e : events) last = std::max(last, e["at"].get<int>());
    return last;
}

std::vector<json> Fired(const json& report, const std::string& name) {
    std::vector<json> out;
    for (const json& s : report.value("signals", json::array()))
        if (s["signal"] == name) out.push_back(s);
    return out;
}

std::vector<std::vector<json>> ByLevelLoad(const json& report) {
    // Signals A, LevelLoadSignal, B become [A] and [LevelLoadSignal, B]. The first list exists
    // even when nothing came before the first load.
    std::vector<std::vector<json>> loads(1);
    for (const json& s : report.value("signals", json::array())) {
        if (s["signal"] == "LevelLoadSignal") loads.emplace_back();
        loads.back().push_back(s);
    }
    return loads;
}

int Coins(const json& report) {
    const json& ints = report["prefs"]["int"];
    // Looked up only after the check, since indexing a const object needs the key to be present.
    return ints.contains("CURRENCYKEY") ? ints["CURRENCYKEY"].get<int>() : 0;
}

std::vector<std::string> Errors(const json& report) {
    std::vector<std::string> out;
    for (const json& l : report.value("log", json::array()))
        if (l["level"] == "error") out.push_back(l["text"]);
    return out;
}

}  // namespace LevelRun
