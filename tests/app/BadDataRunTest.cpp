// Hostile and careless data through the binary: every case ends with a clear message that names the
// file (and the object and field where there is one) and a failing exit, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

/// A copy of an assets folder that a case may change.
struct AssetsCopy {
    // Must stay above root, which is built from it: members are initialized in the order of their
    // declaration.
    TempDir dir;
    fs::path root = dir.path / "assets";
    explicit AssetsCopy(const fs::path& from) { fs::copy(from, root, fs::copy_options::recursive); }
    void Write(const std::string& file, const std::string& text) const {
        // A case may write into a folder that the copied assets do not have.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    /// Adds a scene file and appends it to the build list.
    void AddScene(const std::string& name, const std::string& text) const {
        Write("Scenes/" + name + ".json", text);
        std::ifstream in(root / "build.json");
        std::string build((std::istreambuf_iterator<char>(in)), {});
        // The name goes in before the last ']' of the text, so that bracket must close the scene
        // list, and the list must not be empty: ["A"] becomes ["A", "Loop"].
        build.insert(build.rfind(']'), ", \"" + name + "\"");
        Write("build.json", build);
    }
    // The data folder lies beside the copied assets in the same temporary folder, so a case starts
    // without saved data and leaves none behind. The quotes keep a path with spaces in one
    // argument.
    std::string Args(const std::string& rest) const {
        return "--headless --frames 3 --assets '" + root.string() + "' --data-dir '" +
               (dir.path / "data").string() + "' " + rest;
    }
};

struct Case {
    std::string what;
    // Null when the arguments alone are the bad data.
    std::function<void(const AssetsCopy&)> change;
    std::string args;
    std::vector<std::string> messages;  // each must be in the standard error
};

// Each case gets a fresh copy of `from`, so one case's change cannot reach the next. The
// expectations do not stop the test, so a failing case does not hide those after it; `what` tells
// them apart in the output.
void Check(const fs::path& from, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const AssetsCopy assets(from);
        if (c.change) c.change(assets);
        const ZelboRun r = RunZelbo(assets.Args(c.args), (assets.dir.path / "err.txt").string());
        // A crash or a sanitizer report ends the process by a signal or with its own exit code.
        EXPECT_TRUE(r.code == 1 || r.code == 2) << c.what << ": exit " << r.code << "\n" << r.err;
        for (const std::string& m : c.messages)
            EXPECT_NE(r.err.find(m), std::string::npos) << c.what << "\n" << r.err;
    }
}

// Scene text with `depth` objects inside one another and a leaf in the innermost. Each one adds
// two levels of JSON, an object and its array, to the three of the outer object, its list and the
// leaf. Depth 120 thus makes 243 levels, within the parser's limit of 256 but beyond the 100
// allowed for objects; depth 5000 makes 10003 and is stopped by the parser. The two cases
// therefore reach different checks.
std::string Nested(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

}  // namespace

TEST(BadDataRun, TheProjectFileMustHaveItsShapeAndEachInstallerOnce) {
    Check(
        ZELBO_SOURCE_ASSETS,
        {
            {"an array",
             [](auto& a) { a.Write("project.json", "[]"); },
             "--scene 1",
             {"project.json: expected {\"installers\""}},
            {"an empty object",
             [](auto& a) { a.Write("project.json", "{}"); },
             "--scene 1",
             {"project.json: expected {\"installers\""}},
            {"an installer twice",
             [](auto& a) {
                 // The same path twice, so the list itself is at fault and the message names the
                 // project file.
                 a.Write(
                     "project.json",
                     R"({"installers": ["Installers/GameInstaller", "Installers/GameInstaller"], "context": "Templates/ProjectContext"})");
             },
             "--scene 1",
             {"project.json: field 'installers': \"Installers/GameInstaller\" is listed twice"}},
            {"a second game installer",
             [](auto& a) {
                 // Another file of the same installer type: no path is repeated, so the message
                 // must name the second installer and what it would add again.
                 a.Write("Installers/Again.json",
                         R"({"type": "GameInstaller", "gameConfig": "Config/GameConfig"})");
                 a.Write(
                     "project.json",
                     R"({"installers": ["Installers/GameInstaller", "Installers/Again"], "context": "Templates/ProjectContext"})");
             },
             "--scene 1",
             {"Installers/Again.json: a second SignalHub"}},
            {"an installer type that is a number",
             [](auto& a) { a.Write("Installers/GameInstaller.json", R"({"type": 5})"); },
             "--scene 1",
             {"Installers/GameInstaller.json: field 'type'"}},
        });
}

// The number 99999999999, used as a scene index and as a layer key, does not fit a 32-bit int,
// whose largest value is 2147483647. The message must repeat it as it was given, not a wrapped
// value.
TEST(BadDataRun, CyclesDepthAndNumbersOutOfRangeAreRefused) {
    Check(ZELBO_TEST_FIXTURES "/assets",
          {
              {"a template that includes itself",
               [](auto& a) {
                   // The inner child has a template but no name, which the expected path shows as
                   // '?'.
                   a.Write("Templates/Self.json",
                           R"({"object": {"name": "Self", "children": [{"template": "Templates/Self"}]}})");
                   a.AddScene("Loop", R"({"objects": [{"name": "Holder", "template": "Templates/Self"}]})");
               },
               "--scene Loop",
               {"Self.json: object 'Self/?': field 'template': \"Templates/Self\" includes itself"}},
              {"children nested thousands deep",
               [](auto& a) { a.AddScene("Deep", Nested(5000)); },
               "--scene Deep",
               {"Deep.json: invalid JSON: nested deeper than 256 levels"}},
              {"children nested beyond the object limit",
               [](auto& a) { a.AddScene("Deep", Nested(120)); },
               "--scene Deep",
               {"Deep.json: object 'N/N/N/", "objects nested deeper than 100 levels"}},
              {"a number too large in a scene",
               [](auto& a) {
                   // 1e999 is valid JSON syntax but beyond the range of a double, which ends near
                   // 1.8e308.
                   a.AddScene("Huge", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})");
               },
               "--scene Huge",
               {"Huge.json: invalid JSON", "number overflow"}},
              {"a folder where a scene file should be",
               [](auto& a) {
                   // The file has to go first, as a folder cannot be created where a file is. The
                   // path still exists afterwards, so this reaches the reading error and not the
                   // one for a missing file.
                   fs::remove(a.root / "Scenes/Probe.json");
                   fs::create_directories(a.root / "Scenes/Probe.json");
               },
               "--scene Probe",
               {"Probe.json: cannot be read (Is a directory)"}},
              {"a scene index out of int range",
               nullptr,
               "--scene 99999999999",
               {"No scene at build index 99999999999"}},
              {"a layer key out of int range",
               [](auto& a) { a.Write("layers.json", R"({"layers": {"99999999999": "Far"}})"); },
               "--scene Splash",
               {"layers.json: layer '99999999999': expected a layer number 0..31"}},
          });
}

// Each value fails in its own way: 2147483647 fits an int but is over the limit, 4294967306 is
// 2^32 + 10 and would pass as frame 10 if cut to 32 bits, -1 is below the range, and 1e3 is
// refused for its form although it equals 1000.
TEST(BadDataRun, ScriptFramesOutOfRangeAreRefused) {
    TempDir dir;
    for (const char* at : {"2147483647", "4294967306", "-1", "1e3"}) {
        const fs::path script = dir.path / "script.json";
        // Pasted without quotes, so that the parser meets a JSON number written exactly as in the
        // list.
        std::ofstream(script) << R"({"events": [{"at": )" << at << R"(, "key": "E", "action": "down"}]})";
        const ZelboRun r =
            RunZelbo("--headless --input '" + script.string() + "'", (dir.path / "err.txt").string());
        EXPECT_EQ(r.code, 2) << at;
        EXPECT_NE(
            r.err.find("script.json: event 0: field 'at': expected a frame number from 0 to 1000000000"),
            std::string::npos)
            << at << "\n"
            << r.err;
    }
}

// Two ways in which data cannot be kept: the data folder's parent is a plain file, so the folder
// cannot be created, or a folder named SaveData already stands where the store belongs.
TEST(BadDataRun, ARunThatCannotKeepThePlayersDataSaysSoAndFails) {
    TempDir dir;
    std::ofstream(dir.path / "file") << "x";
    fs::create_directories(dir.path / "folder" / "SaveData");
    const std::string fixtures = std::string("--assets '") + ZELBO_SOURCE_ASSETS + "' ";
    struct Data {
        std::string dataDir;
        std::string message;
    } cases[] = {
        {(dir.path / "file" / "data").string(), "the player's data is not kept: the data folder"},
        {(dir.path / "folder").string(),
         "the player's data is not kept: " + (dir.path / "folder" / "SaveData").string()},
    };
    for (const Data& d : cases) {
        const ZelboRun r =
            RunZelbo("--headless --frames 60 --scene Splash " + fixtures + "--data-dir '" + d.dataDir + "'",
                     (dir.path / "err.txt").string());
        EXPECT_EQ(r.code, 1) << d.dataDir << "\n" << r.err;
        EXPECT_NE(r.err.find(d.message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_directory(dir.path / "folder" / "SaveData"))
        << "the folder in the store's place is left alone";
    // An empty folder name must be refused with a message that names the option; the exact exit
    // code is left open.
    const ZelboRun empty = RunZelbo("--headless --frames 1 --data-dir ''", (dir.path / "err.txt").string());
    EXPECT_NE(empty.code, 0);
    EXPECT_NE(empty.err.find("--data-dir"), std::string::npos) << empty.err;
}

TEST(BadDataRun, UpdateTotalLevelsWarnsOfARepeatRangeOutsideTheLevels) {
    const AssetsCopy assets(ZELBO_SOURCE_ASSETS);
    std::ifstream in(assets.root / "Config/GameConfig.json");
    std::string config((std::istreambuf_iterator<char>(in)), {});
    const size_t at = config.find("\"repeatFrom\"");
    // Has to stop the test: replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    // Replaces the key and its value up to the next comma, which stays: "repeatFrom": 3, becomes
    // "repeatFrom": 0, and the rest of the text is untouched. The field therefore needs another
    // one after it in the configuration.
    config.replace(at, config.find(',', at) - at, "\"repeatFrom\": 0");
    assets.Write("Config/GameConfig.json", config);
    const ZelboRun r = RunZelbo("--update-total-levels --assets '" + assets.root.string() + "'",
                                (assets.dir.path / "err.txt").string());
    // The bad range is only a warning, so the command still succeeds.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("GameConfig.json: field 'gameSettings.repeatFrom': 0 is outside 1.."),
              std::string::npos)
        << r.err;
    // The game itself says the same when it loads the configuration.
    const ZelboRun run = RunZelbo(assets.Args("--scene 1"), (assets.dir.path / "err.txt").string());
    EXPECT_NE(run.err.find("field 'gameSettings.repeatFrom': 0 is outside"), std::string::npos) << run.err;
}
