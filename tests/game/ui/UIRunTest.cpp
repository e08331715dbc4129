// The zelbo runner plays the UI demo script over the shipped assets (haptics switched on): the start
// button, a won level with its coin spray, continue to level 2, and a lost level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace {

TEST(UIRun, DemoScriptWinsContinuesAndLoses) {
    TempDir assets, data, out;
    std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets.path, std::filesystem::copy_options::recursive);
    const auto configFile = assets.path / "Config" / "GameConfig.json";
    nlohmann::json config = nlohmann::json::parse(std::ifstream(configFile));
    config["gameSettings"]["haptics"] = true;
    std::ofstream(configFile) << config.dump(1);

    const auto report = out.path / "report.json";
    const ZelboRun run = RunZelbo("--headless --scene 1 --frames 660 --input '" +
                                      (assets.path / "Demo" / "ui-screens.json").string() + "' --assets '" +
                                      assets.path.string() + "' --data-dir '" + data.path.string() +
                                      "' --report '" + report.string() + "' --quiet",
                                  (out.path / "err.txt").string());
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["scenes"], nlohmann::json({"1", "UI", "2", "UI"}));
    for (const auto& l : r["log"]) EXPECT_NE(l["level"], "error") << l["text"];

    int complete = -1, next = -1, fail = -1, coinsArrived = 0, firstCoin = -1, starts = 0;
    for (const auto& s : r["signals"]) {
        const std::string name = s["signal"];
        const int frame = s["frame"];
        if (name == "LevelCompleteSignal") complete = frame;
        if (name == "LevelLoadNextSignal") next = frame;
        if (name == "LevelFailSignal") fail = frame;
        if (name == "LevelStartSignal" && frame > 0 && frame < 400) ++starts;
        if (name == "CurrencyUpdateSignal" && complete >= 0 && next < 0) {
            ++coinsArrived;
            if (firstCoin < 0) firstCoin = frame;
        }
    }
    EXPECT_EQ(starts, 1);  // the PLAY button
    EXPECT_EQ(complete, 210);
    // 60 points spray 6 coins; the first lands after the panel (0.5 s), the score panel (0.6 s), the
    // count (0.25 s) and at least a spray and a flight (1 s).
    EXPECT_EQ(coinsArrived, 6);
    EXPECT_GE(firstCoin - complete, 140);
    EXPECT_LE(firstCoin - complete, 175);
    EXPECT_EQ(next, 401);  // the CONTINUE button
    EXPECT_EQ(fail, 470);
    EXPECT_EQ(r["prefs"]["int"]["LEVELKEY"], 2);
    EXPECT_EQ(r["prefs"]["int"]["CURRENCYKEY"], 60);
    int successPulses = 0;
    for (const auto& l : r["log"])
        if (l["text"].get<std::string>().rfind("Haptic Success", 0) == 0) ++successPulses;
    // A level with a feedback manager plays one Success pulse of its own on the win, and one for each
    // button click it hears (a UI game event message): PLAY on level 1, CONTINUE, PLAY on level 2.
    std::ifstream level(assets.path / "Scenes" / "1.json");
    const std::string levelText((std::istreambuf_iterator<char>(level)), {});
    const int levelPulses = levelText.find("\"FeedbackManager\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(successPulses - 4 * levelPulses, 6);
}

}  // namespace
