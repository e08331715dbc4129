// The dash levels played end to end by the zelbo runner: the committed scripts in assets/Solutions/ win
// levels 1 to 3 (and the fail script loses level 2), and the edge cases of the dash and the jump hold in
// scripted runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/LevelRun.h"

namespace {

using nlohmann::json;

const std::string kAssets = ZELBO_SOURCE_ASSETS;

// Runs a script file and returns the runner's report: the signals in firing order with their
// frames, the log lines and the final game time.
json Play(const std::string& scene, const std::string& script, int frames) {
    return LevelRun::Play(scene, script, {.frames = frames});
}

// The same run for events put together in the test itself, from the three helpers below.
json PlayEvents(const std::string& scene, const json& events, int frames) {
    return LevelRun::PlayEvents(scene, events, {.frames = frames});
}

// Pointer positions are pixels with y growing upward, so going from y 400 to y 300 is a pull down.
json Down(int at, float x, float y) {
    return {{"at", at}, {"pointer", "down"}, {"x", x}, {"y", y}};
}
json Move(int at, float x, float y) {
    return {{"at", at}, {"pointer", "move"}, {"x", x}, {"y", y}};
}
json Up(int at, float x, float y) {
    return {{"at", at}, {"pointer", "up"}, {"x", x}, {"y", y}};
}

using LevelRun::Fired;

// Gives the place in the report's signal list, counted from its start even when the search begins
// at a later entry, or -1 when nothing matches. Comparing two results therefore compares firing
// order, also within one frame.
int IndexOf(const json& report, const std::string& name, size_t from = 0) {
    const json& s = report["signals"];
    for (size_t i = from; i < s.size(); ++i)
        if (s[i]["signal"] == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> LogLines(const json& report, const std::string& prefix) {
    std::vector<std::string> out;
    for (const json& l : report["log"]) {
        const std::string t = l["text"];
        // Searching backwards from position 0 can match only at the very start, so this is a plain
        // prefix test that does not scan the rest of the line.
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    }
    return out;
}

using LevelRun::Coins;

struct Point {
    float x = 0, y = 0;
};
// Serves formats with two numbers or with four. The dash's start line also carries its direction,
// which is read into dx and dy and dropped. With a two-number format the spare arguments are
// ignored, and a line that does not match leaves the point at (0, 0).
Point ParsePoint(const std::string& line, const char* format) {
    Point p;
    float dx = 0, dy = 0;
    std::sscanf(line.c_str(), format, &p.x, &p.y, &dx, &dy);
    return p;
}

}  // namespace

TEST(DashLevels, EachWinningScriptWinsItsLevelInTheKillOrder) {
    struct Case {
        std::string scene;
        int enemies;
    } cases[] = {{"1", 1}, {"2", 3}, {"3", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + c.scene);
        const json r = Play(c.scene, kAssets + "/Solutions/" + c.scene + ".json", 600);
        const int release = IndexOf(r, "GameSignals.ProjectileReleaseSignal");
        const int aim = IndexOf(r, "GameSignals.DashAimStartSignal");
        const int dash = IndexOf(r, "GameSignals.DashReleaseSignal");
        ASSERT_GE(release, 0);
        // A missing aim or dash signal gives -1 and fails these comparisons as well, so they need
        // no presence check of their own.
        EXPECT_GT(aim, release);
        EXPECT_GT(dash, aim);
        EXPECT_FALSE(Fired(r, "GameSignals.DashCollisionSignal").empty());
        ASSERT_EQ(static_cast<int>(Fired(r, "GameSignals.KillSignal").size()), c.enemies);
        // The last kill: KillSignal, then EntityUpdateSignal, then LevelCompleteSignal in the same frame.
        int lastKill = -1;
        // Each search resumes one past the kill just found, and the -1 of a failed search ends the
        // loop before it could be used as a start. The count asserted above makes sure that
        // lastKill has been set.
        for (int i = 0; (i = IndexOf(r, "GameSignals.KillSignal", static_cast<size_t>(i))) >= 0; ++i)
            lastKill = i;
        const int entity = IndexOf(r, "EntityUpdateSignal", static_cast<size_t>(lastKill));
        const int complete = IndexOf(r, "LevelCompleteSignal");
        ASSERT_GT(entity, lastKill);
        ASSERT_GT(complete, entity);
        EXPECT_EQ(r["signals"][static_cast<size_t>(complete)]["frame"],
                  r["signals"][static_cast<size_t>(lastKill)]["frame"]);
        EXPECT_TRUE(Fired(r, "LevelFailSignal").empty());
        EXPECT_EQ(Coins(r), 10 * c.enemies) << "the kills' score, 10 each, is credited on the win";
        // The win screen sprays one coin per 10 points; each arrival updates the counter.
        int arrivals = 0;
        // Starts at the win, so only counter updates that follow it are taken for arriving coins.
        // Level 2 scores 30 points and so expects three.
        for (size_t i = static_cast<size_t>(complete); i < r["signals"].size(); ++i)
            arrivals += r["signals"][i]["signal"] == "CurrencyUpdateSignal";
        EXPECT_EQ(arrivals, c.enemies);
    }
}

TEST(DashLevels, StrikingTheAllyFailsLevelTwoWithoutCredit) {
    const json r = Play("2", kAssets + "/Solutions/2-fail.json", 420);
    ASSERT_EQ(Fired(r, "LevelFailSignal").size(), 1u);
    EXPECT_TRUE(Fired(r, "LevelCompleteSignal").empty());
    EXPECT_EQ(Fired(r, "GameSignals.KillSignal").size(), 2u) << "the two enemies of the first dash";
    // The two kills would be worth 20, but score turns into coins only through a win.
    EXPECT_EQ(Coins(r), 0);
}

TEST(DashLevels, AfterTheAllyIsStruckTheStillArmedDashTriggerKillsNothing) {
    // The fail script's second dash aimed a little flatter: it strikes the ally, and the dash trigger it
    // arms reaches the last enemy within its half second.
    std::ifstream in(kAssets + "/Solutions/2-fail.json");
    const json failScript = json::parse(in);
    json events = json::array();
    // Everything before frame 185 is replayed as committed, so the first dash still kills its two
    // enemies. The four events added below replace the rest of the script.
    for (const json& e : failScript["events"])
        if (e["at"] < 185) events.push_back(e);
    for (const json& e : {Down(185, 300, 500), Move(187, 305, 480), Move(189, 310, 461), Up(193, 310, 461)})
        events.push_back(e);
    const json r = PlayEvents("2", events, 420);
    ASSERT_EQ(Fired(r, "LevelFailSignal").size(), 1u);
    EXPECT_TRUE(Fired(r, "LevelCompleteSignal").empty());
    // Level 2 has three enemies, so a kill by the trigger after the strike would show up as a
    // third one here and could also bring on a win.
    EXPECT_EQ(Fired(r, "GameSignals.KillSignal").size(), 2u);
    EXPECT_EQ(Coins(r), 0);
}

TEST(DashLevels, LeavingThePlayAreaDuringADashAimFailsTheLevelAndEndsTheSlowMotion) {
    // Launched to the left, over the play area's edge at x -6; the finger pressed in the air and held.
    const json events = {Down(10, 270, 400), Move(14, 300, 370), Move(18, 330, 340), Up(20, 330, 340),
                         Down(40, 300, 500)};
    // The aim is never released, so the hero drifts to the edge at a twentieth of the speed: one
    // second of flight takes 1200 frames, hence the long run.
    const json r = LevelRun::PlayEvents("1", events, {.frames = 1500, .traces = {"Hero"}});
    ASSERT_EQ(Fired(r, "GameSignals.DashAimStartSignal").size(), 1u);
    const auto fails = Fired(r, "LevelFailSignal");
    ASSERT_EQ(fails.size(), 1u);
    const int failed = fails[0]["frame"];
    const json& hero = r["traces"]["Hero"];
    // The trace has one entry per frame, so a frame number is also its index. This check covers
    // the furthest entry read below.
    ASSERT_GT(hero.size(), static_cast<size_t>(failed + 10));
    EXPECT_LT(hero[static_cast<size_t>(failed)]["world"][0].get<float>(), -6.0f);
    EXPECT_GT(hero[static_cast<size_t>(failed - 1)]["world"][0].get<float>(), -6.0f) << "failed at once";
    // Game time gained in a single frame: 1/60 s at normal speed, but only 0.05/60 s if the slow
    // motion had outlived the fail.
    const double step = hero[static_cast<size_t>(failed + 10)]["gameTime"].get<double>() -
                        hero[static_cast<size_t>(failed + 9)]["gameTime"].get<double>();
    EXPECT_NEAR(step, 1.0 / 60.0, 1e-6) << "normal speed after the fail";
    EXPECT_TRUE(Fired(r, "LevelCompleteSignal").empty());
}

TEST(DashLevels, APressOnTheGroundNeitherSlowsTimeNorDashes) {
    const json r = PlayEvents("1", {Down(10, 270, 400), Up(70, 270, 400)}, 120);
    EXPECT_TRUE(Fired(r, "GameSignals.DashAimStartSignal").empty());
    EXPECT_TRUE(Fired(r, "GameSignals.DashReleaseSignal").empty());
    // If the 60 frames of holding ran in slow motion, the total would be (60 + 60 * 0.05) / 60 =
    // 1.05 s and not 2.
    EXPECT_NEAR(r["gameTime"].get<double>(), 120.0 / 60.0, 1e-6);
}

namespace {
// A jump straight up: the finger pulled 100 pixels down.
json JumpUp(int at) {
    // The release comes at + 12, so JumpUp(10) leaves the ground at frame 22 and a press meant for
    // the air must come after that.
    return json::array(
        {Down(at, 270, 400), Move(at + 4, 270, 350), Move(at + 8, 270, 300), Up(at + 12, 270, 300)});
}
// The first list is taken by value, so the caller's events stay as they were. Events keep their
// order, and the second list is expected to start later than the first ends.
json Concat(json a, const json& b) {
    for (const json& e : b) a.push_back(e);
    return a;
}
}  // namespace

TEST(DashLevels, APressInTheAirSlowsTimeToAOneTwentiethAndTheReleaseRestoresIt) {
    // Airborne from frame 22; the aim is held for 40 frames at 0.05, everything else runs at 1.
    const json aim = {Down(40, 300, 500), Move(42, 240, 500), Up(80, 240, 500)};
    const json r = PlayEvents("1", Concat(JumpUp(10), aim), 200);
    ASSERT_EQ(Fired(r, "GameSignals.DashAimStartSignal").size(), 1u);
    ASSERT_EQ(Fired(r, "GameSignals.DashReleaseSignal").size(), 1u);
    const double slowFrames = 80 - 40;
    // 160 normal frames plus 40 slow ones that count for two make 162 / 60 = 2.7 s.
    EXPECT_NEAR(r["gameTime"].get<double>(), ((200 - slowFrames) + slowFrames * 0.05) / 60.0, 1e-4);
}

TEST(DashLevels, ADashCoversTwoUnitsAndTheHeroThenFallsFromRest) {
    const json aim = {Down(40, 300, 500), Move(42, 240, 500), Up(46, 240, 500)};
    const json r = PlayEvents("1", Concat(JumpUp(10), aim), 240);
    const auto from = LogLines(r, "Dash from ");
    const auto to = LogLines(r, "Dash ended at ");
    ASSERT_EQ(from.size(), 1u);
    ASSERT_EQ(to.size(), 1u);
    const Point a = ParsePoint(from[0], "Dash from (%f, %f) along (%f, %f)");
    const Point b = ParsePoint(to[0], "Dash ended at (%f, %f)");
    // The length comes from the logged end points, so it measures the distance the hero really
    // covered, whatever the length of the 60-pixel swipe.
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 2.0, 0.05);
    EXPECT_NEAR(b.y, a.y, 0.05) << "a level dash to the left";
    const auto lands = Fired(r, "GameSignals.PlayerLandSignal");
    // The jump went straight up, so the dash is the only sideways motion. Any speed left over from
    // it would carry the landing away from the point where it stopped.
    ASSERT_FALSE(lands.empty());
    EXPECT_NEAR(lands.back()["Position"][0].get<float>(), b.x, 0.02)
        << "straight down from where the dash stopped";
}

TEST(DashLevels, LandingWhileAimingEndsTheSlowMotionAndTheReleaseDoesNothing) {
    // Pressed just before touchdown; the hero lands during the slow aim, long before the release.
    const json aim = {Down(118, 300, 500), Move(120, 240, 500), Up(460, 240, 500)};
    const json r = PlayEvents("1", Concat(JumpUp(10), aim), 520);
    ASSERT_EQ(Fired(r, "GameSignals.DashAimStartSignal").size(), 1u);
    EXPECT_TRUE(Fired(r, "GameSignals.DashReleaseSignal").empty());
    const auto lands = Fired(r, "GameSignals.PlayerLandSignal");
    ASSERT_FALSE(lands.empty());
    const int landFrame = lands.back()["frame"];
    EXPECT_GT(landFrame, 118);
    EXPECT_LT(landFrame, 460);
    // Slow from the press to the landing only.
    const double slow = landFrame - 118;
    // For a landing at frame 318, for example, the 200 slow frames count for ten: (320 + 10) / 60
    // = 5.5 s. The tolerance of 0.02 s allows for about one frame at normal speed.
    EXPECT_NEAR(r["gameTime"].get<double>(), ((520 - slow) + slow * 0.05) / 60.0, 0.02);
}

TEST(DashLevels, APullUpwardNeverLaunches) {
    const json r =
        PlayEvents("1", {Down(10, 270, 400), Move(14, 270, 460), Move(18, 260, 520), Up(22, 260, 520)}, 120);
    EXPECT_TRUE(Fired(r, "GameSignals.ProjectileReleaseSignal").empty());
    // The log is checked besides the signal, so a hero who left the ground without a release
    // signal would be noticed too.
    EXPECT_TRUE(LogLines(r, "Hero in the air").empty());
}

TEST(DashLevels, APullBeyondMaxDistanceLaunchesWithTheLastPullInRange) {
    // The last accepted pull in both runs is (-20, -100), about 102 pixels long. The other run
    // goes on to about 260 and 361 pixels before letting go.
    const json inRange = {Down(10, 270, 400), Move(14, 250, 300), Up(30, 250, 300)};
    const json beyond = {Down(10, 270, 400), Move(14, 250, 300), Move(18, 200, 150), Move(22, 150, 60),
                         Up(30, 150, 60)};
    const json a = PlayEvents("1", inRange, 200);
    const json b = PlayEvents("1", beyond, 200);
    const auto la = Fired(a, "GameSignals.PlayerLandSignal");
    const auto lb = Fired(b, "GameSignals.PlayerLandSignal");
    ASSERT_FALSE(la.empty());
    ASSERT_EQ(la.size(), lb.size());
    // Same landing frame and place means the same launch. Shortening the long pull to the limit
    // would not give that, since it also points in another direction: (-120, -340) leans further
    // to the side than (-20, -100).
    EXPECT_EQ(la[0]["frame"], lb[0]["frame"]);
    EXPECT_NEAR(la[0]["Position"][0].get<float>(), lb[0]["Position"][0].get<float>(), 1e-3);
    EXPECT_EQ(Fired(b, "GameSignals.ProjectileReleaseSignal").size(), 1u);
}
