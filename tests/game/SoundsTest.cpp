// What a player would hear, read from the runner's report: the level's sounds in the order of play,
// the coins, clicks and stings of the screens, and the speaker switch that mutes it all across restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LevelRun.h"
#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

const std::string kAssets = ZELBO_SOURCE_ASSETS;

/// Plays `script` (a file) on level `scene` with the data folder `data`, and returns the report.
json PlayIn(const std::string& scene, const std::string& script, int frames, const TempDir& data) {
    const auto report = data.path / "report.json";
    const ZelboRun r = RunZelbo("--headless --quiet --seed 5 --scene " + scene + " --frames " +
                                    std::to_string(frames) + " --input '" + script + "' --data-dir '" +
                                    data.path.string() + "' --report '" + report.string() + "'",
                                (data.path / "err.txt").string());
    EXPECT_EQ(r.code, 0) << r.err;
    return json::parse(std::ifstream(report));
}

std::vector<std::string> Names(const json& report) {
    std::vector<std::string> names;
    for (const json& s : report["sounds"]) names.push_back(s["name"]);
    return names;
}

int FirstFrame(const json& report, const std::string& name) {
    for (const json& s : report["sounds"])
        if (s["name"] == name) return s["frame"];
    return -1;
}

/// Where the sound is first asked for in the report's list (-1: never).
int FirstIndex(const json& report, const std::string& name) {
    const json& s = report["sounds"];
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i]["name"] == name) return static_cast<int>(i);
    return -1;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

void WriteScript(const std::filesystem::path& file, const json& events) {
    std::ofstream(file) << json{{"events", events}}.dump();
}

}  // namespace

TEST(GameSounds, LevelOneSoundsThePullTheJumpTheDashTheKillAndTheWinInThatOrder) {
    TempDir data;
    const json r = PlayIn("1", kAssets + "/Solutions/1.json", 300, data);
    EXPECT_TRUE(LevelRun::Errors(r).empty());
    const std::vector<std::string> order = {"PullStart", "PullTension", "Jump", "DashAim",
                                            "Dash",      "Kill",        "Win"};
    int last = -1;
    for (const std::string& name : order) {
        const int index = FirstIndex(r, name);
        EXPECT_GT(index, last) << name;
        last = index;
    }
    const auto names = Names(r);
    EXPECT_EQ(Count(names, "Jump"), 1);  // the dash's release is not a jump
    EXPECT_EQ(Count(names, "Music"), 1);
    EXPECT_EQ(r["sounds"][0], (json{{"frame", 0}, {"name", "Music"}, {"music", true}}));
    // The tension rises by notches while the finger pulls: never twice for the same notch.
    EXPECT_GE(Count(names, "PullTension"), 2);
    EXPECT_LE(Count(names, "PullTension"), 12);

    // The same run with the switch stored off sounds nothing at all.
    TempDir muted;
    std::ofstream(muted.path / "prefs.json") << R"({"int": {"SOUNDKEY": 0}})";
    const json quiet = PlayIn("1", kAssets + "/Solutions/1.json", 300, muted);
    EXPECT_TRUE(quiet["sounds"].empty()) << quiet["sounds"].dump();
    EXPECT_EQ(LevelRun::Fired(quiet, "LevelCompleteSignal").size(), 1u);
}

TEST(GameSounds, ScreensClickCoinsArriveOneByOneAndAFailedLevelHitsThenStings) {
    TempDir data;
    const json r = PlayIn("1", kAssets + "/Demo/ui-screens.json", 660, data);
    EXPECT_TRUE(LevelRun::Errors(r).empty());
    const auto names = Names(r);
    EXPECT_EQ(Count(names, "Click"), 3);  // PLAY, CONTINUE, PLAY
    // One coin for each of the six that land, none for the counter's refreshes as levels load.
    EXPECT_EQ(Count(names, "Coin"), 6);
    EXPECT_GT(FirstFrame(r, "Coin"), FirstFrame(r, "Win"));
    for (const json& s : r["sounds"]) {
        if (s["name"] == "Coin") {
            EXPECT_LT(s["frame"].get<int>(), 401);  // before CONTINUE
        }
    }
    EXPECT_EQ(FirstFrame(r, "AllyHit"), 470);
    EXPECT_GT(FirstFrame(r, "Fail"), 470);
    EXPECT_EQ(Count(names, "Music"), 2);  // each level starts it again after the win stopped it
}

TEST(GameSounds, AJumpPadSoundsWhenTheHeroBouncesOnIt) {
    const json r = LevelRun::Play("3", kAssets + "/Solutions/3.json", {.frames = 300});
    EXPECT_EQ(LevelRun::Fired(r, "GameSignals.JumpPadSignal").size(), 1u);
    EXPECT_EQ(FirstFrame(r, "JumpPad"), LevelRun::Fired(r, "GameSignals.JumpPadSignal")[0]["frame"]);
}

TEST(GameSounds, TheSpeakerMutesWithoutStartingTheLevelAndStaysMutedAfterARestart) {
    TempDir data;
    const auto tap = data.path / "tap.json";
    // The speaker sits at the start screen's top left corner.
    WriteScript(tap,
                {{{"at", 20}, {"pointer", "down"}, {"x", 70}, {"y", 880}}, {{"at", 21}, {"pointer", "up"}}});
    const json first = PlayIn("1", tap.string(), 60, data);
    EXPECT_EQ(first["prefs"]["int"]["SOUNDKEY"], 0);
    EXPECT_EQ(Names(first), std::vector<std::string>{"Music"});  // the click itself is not heard
    EXPECT_TRUE(LevelRun::Fired(first, "LevelStartSignal").empty());

    const json restarted = PlayIn("1", kAssets + "/Solutions/1.json", 120, data);
    EXPECT_TRUE(restarted["sounds"].empty());

    const json again = PlayIn("1", tap.string(), 60, data);
    EXPECT_EQ(again["prefs"]["int"]["SOUNDKEY"], 1);
    // Turned back on, the music the level asked for comes back and the click is heard.
    EXPECT_EQ(Names(again), (std::vector<std::string>{"Music", "Click"}));
    EXPECT_EQ(again["sounds"][0]["frame"], 21);
}

TEST(GameSounds, TheCommittedSoundsAreExactlyWhatTheGeneratorMakes) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    TempDir out;
    const std::filesystem::path committed = std::filesystem::path(kAssets) / "Audio";
    const std::string cmd = "python3 '" +
                            (std::filesystem::path(kAssets) / ".." / "tools" / "make-sounds").string() +
                            "' '" + out.path.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    size_t made = 0;
    for (const auto& e : std::filesystem::directory_iterator(out.path)) {
        ++made;
        const auto name = e.path().filename();
        EXPECT_EQ(read(e.path()), read(committed / name)) << name << " differs from its regeneration";
    }
    EXPECT_EQ(made, static_cast<size_t>(std::distance(std::filesystem::directory_iterator(committed), {})));
}
