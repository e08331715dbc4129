// The game with --native java: the native plugin's Android path in a real run, through a JVM in the
// process. Level 1's winning script leaves its pulses on the Java side, on the run's own clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace {

// The run's clock at frame N of a headless run (1/60 s a frame, the first frame included).
int64_t MsAtFrame(int frame) {
    return std::llround((frame + 1) * 1000.0 / 60.0);
}

// Selection and impact pulses share the cooldown; notifications bypass it.
bool Gated(const std::string& call) {
    return call == "vibrate 1 1" || call == "vibrate 50 10" || call == "vibrate 100 100" ||
           call == "vibrate 150 255";
}

TEST(JavaNativeRun, AWonLevelLeavesTheWinAndThePressesOnTheJavaSide) {
    TempDir assets, data, out;
    std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets.path, std::filesystem::copy_options::recursive);
    const auto configFile = assets.path / "Config" / "GameConfig.json";
    nlohmann::json config = nlohmann::json::parse(std::ifstream(configFile));
    config["gameSettings"]["haptics"] = true;  // off in the shipped configuration
    std::ofstream(configFile) << config.dump(1);

    const auto script = assets.path / "Solutions" / "1.json";
    const auto report = out.path / "report.json";
    const ZelboRun run = RunZelbo("--headless --quiet --native java --scene 1 --input '" + script.string() +
                                      "' --assets '" + assets.path.string() + "' --data-dir '" +
                                      data.path.string() + "' --report '" + report.string() + "'",
                                  (out.path / "err.txt").string());
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json r = nlohmann::json::parse(std::ifstream(report));

    int won = -1;
    for (const auto& s : r["signals"])
        if (s["signal"] == "LevelCompleteSignal") won = s["frame"];
    ASSERT_GE(won, 0) << "the script wins level 1";
    std::vector<int64_t> presses;
    const nlohmann::json events = nlohmann::json::parse(std::ifstream(script))["events"];
    for (const auto& e : events)
        if (e.value("pointer", "") == "down") presses.push_back(MsAtFrame(e["at"]));
    ASSERT_GE(presses.size(), 2u);

    std::vector<int64_t> selections, gated;
    bool success = false;
    for (const auto& c : r["java"]["calls"]) {
        const std::string call = c["call"];
        const int64_t at = c["atMs"];
        if (call == "vibrate 1 1") selections.push_back(at);
        if (Gated(call)) gated.push_back(at);
        success = success || (call == "vibrate 10 85" && at == MsAtFrame(won));
    }
    EXPECT_TRUE(success) << "the Success pulse of the win, at the frame of the win: " << r["java"].dump();
    EXPECT_EQ(selections, presses) << "a selection pulse at each press (they are more than 200 ms apart)";
    for (size_t i = 1; i < gated.size(); ++i) EXPECT_GE(gated[i] - gated[i - 1], 200) << r["java"].dump();
    for (const auto& l : r["log"]) EXPECT_NE(l["level"], "error") << l["text"];
}

}  // namespace
