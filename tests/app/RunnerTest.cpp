/*
 * Runs the game with chosen arguments and checks what its caller sees: the exit code, the error
 * text and the JSON report. With "--report -" the report arrives on the standard output, where the
 * tests parse it. Scripts, saved data and error output go to temporary folders, so the tests share
 * nothing but the assets they read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace {
const std::string kFixtures = std::string("--assets '") + ZELBO_TEST_FIXTURES + "/assets'";
}

TEST(Runner, BadOptionsAndScriptsGetAClearMessageAndANonZeroExit) {
    TempDir dir;
    const std::string err = (dir.path / "err.txt").string();
    const auto badScript = dir.path / "bad.json";
    // Well-formed JSON with an unknown pointer action, so the message must come from the check of
    // the event's fields and not from the parser.
    std::ofstream(badScript) << R"({"events": [{"at": 3, "pointer": "sideways", "x": 1, "y": 2}]})";
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--headless --frames -3", "--frames"},
        {"--headless --no-such-option", "no-such-option"},
        {"--headless --input '" + badScript.string() + "'", "event 0: field 'pointer'"},
        {"--headless " + kFixtures + " --scene Nowhere --data-dir '" + dir.path.string() + "'", "'Nowhere' is not in the build list"},
        {"--headless " + kFixtures + " --scene Broken --frames 2 --data-dir '" + dir.path.string() + "'",
         "Broken.json: object 'Level/Hero': unknown component type 'NoSuchComponent'"},
        {"--headless " + kFixtures + " --scene BadJson --frames 2 --data-dir '" + dir.path.string() + "'",
         "BadJson.json: invalid JSON"},
        {"--headless " + kFixtures + " --scene BrokenRef --frames 2 --data-dir '" + dir.path.string() + "'",
         "BrokenRef.json: object 'Intro', component 'SplashScreen': reference to a missing object 'Intro/Player'"},
    };
    for (const Case& c : cases) {
        const ZelboRun r = RunZelbo(c.args, err);
        EXPECT_NE(r.code, 0) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        // One clear line, not a cascade.
        size_t errorLines = 0;
        // Each search starts one past the last match, so every tag is counted once.
        for (size_t at = r.err.find("[error]"); at != std::string::npos; at = r.err.find("[error]", at + 1)) ++errorLines;
        // At most one, not exactly one: a message printed without the tag passes too.
        EXPECT_LE(errorLines, 1u) << c.args << "\n" << r.err;
    }
}

TEST(Runner, TheSameScriptGivesTheSameReport) {
    // Two data folders, so that the second run cannot pick up anything the first one saved. The
    // script in the first folder serves both.
    TempDir a, b;
    const auto script = a.path / "script.json";
    std::ofstream(script) << R"({"events": [{"at": 2, "key": "E", "action": "down"}, {"at": 3, "key": "E", "action": "up"}]})";
    auto run = [&](const TempDir& d) {
        return RunZelbo("--headless " + kFixtures + " --scene Splash --frames 30 --seed 7 --input '" + script.string() +
                            "' --data-dir '" + d.path.string() + "' --report -",
                        (d.path / "err.txt").string());
    };
    const ZelboRun first = run(a), second = run(b);
    ASSERT_EQ(first.code, 0) << first.err;
    // Compared as text, so anything that differs from run to run, such as a wall-clock time or the
    // data folder's path, must stay out of the report.
    EXPECT_EQ(first.out, second.out);
    const auto report = nlohmann::json::parse(first.out);
    EXPECT_EQ(report["frames"], 30);
    // 30 frames of 1/60 s each.
    EXPECT_NEAR(report["gameTime"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(report["scenes"], nlohmann::json::array({"Splash"}));
    EXPECT_TRUE(report["signals"].is_array());
    EXPECT_TRUE(report["prefs"].is_object());
}

TEST(Runner, TracesGiveEachFrameTheWorldAndScreenPositionOfTheNamedObjects) {
    TempDir d;
    const ZelboRun r = RunZelbo("--headless --assets '" + std::string(ZELBO_SOURCE_ASSETS) +
                                    "' --scene 1 --frames 12 --trace Hero --trace 'Main Camera' --trace Nowhere "
                                    "--data-dir '" + d.path.string() + "' --report -",
                                (d.path / "err.txt").string());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto traces = nlohmann::json::parse(r.out)["traces"];
    ASSERT_EQ(traces["Hero"].size(), 12u);
    // The report needs an entry for this name even without samples, as a const JSON object must
    // not be indexed with a missing key.
    EXPECT_TRUE(traces["Nowhere"].empty()) << "an object that is not there is not sampled";
    for (int i = 0; i < 12; ++i) {
        const auto& hero = traces["Hero"][static_cast<size_t>(i)];
        const auto& camera = traces["Main Camera"][static_cast<size_t>(i)];
        EXPECT_EQ(hero["frame"], i);
        // Frames count from 0 but the clock includes the current one: frame 0 is at 1/60 s, frame
        // 11 at 0.2 s.
        EXPECT_NEAR(hero["gameTime"].get<double>(), (i + 1) / 60.0, 1e-6);
        // The camera's own position is the centre of the 540 x 960 screen; the hero starts left of it.
        EXPECT_NEAR(camera["screen"][0].get<float>(), 270, 0.5);
        EXPECT_NEAR(camera["screen"][1].get<float>(), 480, 0.5);
        EXPECT_LT(hero["screen"][0].get<float>(), 270);
    }
    // In the first sample the hero is still at its starting x.
    EXPECT_NEAR(traces["Hero"][0]["world"][0].get<float>(), -3, 1e-4);
}
