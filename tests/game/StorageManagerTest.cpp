/*
 * Checks how stored progress is read, written and repaired, comparing what the storage manager
 * returns with the keys in the preference store beneath it. Most tests start a run on the UI scene
 * first and only then fetch the store and the manager. The corrupt file test builds its own
 * runtime instead, because the bad file has to be in the data folder before the start.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameFlowHarness.h"

using GameFlowTest::GameRun;

TEST(StorageManager, FreshInstallReadsDefaultsAndCreatesTheKeys) {
    GameRun run;
    ASSERT_TRUE(run.Start("UI"));
    auto& prefs = Engine::PreferenceStore::Current();
    auto& storage = run.Storage();
    // Has to come before the first read: reading the level is what creates its key.
    EXPECT_FALSE(prefs.HasKey("LEVELKEY"));
    EXPECT_EQ(storage.CurrentLevel(), 1);
    EXPECT_EQ(storage.Currency(), 0);
    EXPECT_EQ(storage.HighScore(), 1);
    // The fallback of -1 differs from each default, so a key that was not written would show up
    // here.
    EXPECT_EQ(prefs.GetInt("LEVELKEY", -1), 1);
    EXPECT_EQ(prefs.GetInt("CURRENCYKEY", -1), 0);
    EXPECT_EQ(prefs.GetInt("HIGHSCOREKEY", -1), 1);

    // Game data has no default: reading it while absent gives an empty optional and creates no
    // key.
    EXPECT_FALSE(storage.LoadGameData().has_value());
    EXPECT_FALSE(storage.GameDataAvailable());
    EXPECT_FALSE(prefs.HasKey("GAMEDATAKEY"));
    storage.SaveGameData("{\"skin\": 2}");
    EXPECT_EQ(storage.LoadGameData().value_or(""), "{\"skin\": 2}");

    storage.SetCurrentLevel(7);
    storage.SetCurrency(40);
    EXPECT_EQ(prefs.GetInt("LEVELKEY"), 7);
    EXPECT_EQ(storage.Currency(), 40);
    EXPECT_EQ(run.Count("ScoreUpdateSignal") + run.Count("EntityUpdateSignal"), 0)
        << "stored values fire nothing";
}

TEST(StorageManager, HighScoreIsRaisedOnlyByAStrictlyBetterScore) {
    GameRun run;
    ASSERT_TRUE(run.Start("UI"));
    auto& storage = run.Storage();
    storage.SetCurrentScore(1);  // equal to the default high score
    EXPECT_EQ(storage.HighScore(), 1);
    storage.SetCurrentScore(5);
    EXPECT_EQ(storage.HighScore(), 5);
    storage.SetCurrentScore(5);
    // A lower score replaces the current score but leaves the high score at 5.
    storage.SetCurrentScore(0);
    EXPECT_EQ(storage.HighScore(), 5);
    EXPECT_EQ(storage.CurrentScore(), 0);
    // One signal per write, 1, 5, 5 and 0, including the repeated 5.
    EXPECT_EQ(run.Count("ScoreUpdateSignal"), 4);
}

TEST(StorageManager, CurrentEntityIsClampedToTheTotalAndEveryWriteFires) {
    GameRun run;
    ASSERT_TRUE(run.Start("UI"));
    auto& storage = run.Storage();
    storage.SetTotalEntities(3);
    storage.SetCurrentEntity(7);
    EXPECT_EQ(storage.CurrentEntity(), 3);
    storage.SetCurrentEntity(-2);
    EXPECT_EQ(storage.CurrentEntity(), 0);
    storage.SetTotalEntities(10);
    storage.SetCurrentEntity(5);
    storage.SetTotalEntities(2);  // the total is not applied to the count until its next write
    EXPECT_EQ(storage.CurrentEntity(), 5);
    // Writing the count back to itself applies the new total: 5 is clamped to 2.
    storage.SetCurrentEntity(storage.CurrentEntity());
    EXPECT_EQ(storage.CurrentEntity(), 2);
    // Three writes of the total and four of the count, whether or not the value was clamped.
    EXPECT_EQ(run.Count("EntityUpdateSignal"), 7);
}

TEST(StorageManager, CorruptPreferenceFileIsKeptAsideAndTheGameStartsAtLevelOne) {
    TempDir data;
    {
        // The inner block closes the stream, so the text is on disk before the runtime reads it.
        std::ofstream bad(data.path / "prefs.json");
        bad << "{\"int\": {\"LEVELKEY\": 9";  // cut off mid-write
    }
    // Made before the start so that it catches the warning about the file.
    Engine::LogCapture log;
    Engine::RuntimeOptions o;
    o.assets = ZELBO_SOURCE_ASSETS;
    o.dataDir = data.path;
    o.seed = 1;
    Engine::Runtime runtime(o);
    ASSERT_TRUE(runtime.Start("Splash"));
    // Through the splash clip to the first level.
    for (int i = 0; i < 300 && (!runtime.Scenes().GetActiveScene() || runtime.Scenes().GetActiveScene()->Name() != "1");
         ++i)
        runtime.Frame(1.0 / 60.0, nullptr);

    EXPECT_GE(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(std::filesystem::exists(data.path / "prefs.json.corrupt"));
    EXPECT_EQ(runtime.Project().Resolve<Zelbo::StorageManager>()->CurrentLevel(), 1);
    ASSERT_NE(runtime.Scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(runtime.Scenes().GetActiveScene()->Name(), "1");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(StorageManager, ImpossibleStoredProgressIsResetToItsDefaultWithAWarning) {
    // (A number beyond the int range in the file is dropped when the store reads it: see PreferenceStore.)
    GameRun run;
    ASSERT_TRUE(run.Start("UI"));
    auto& prefs = Engine::PreferenceStore::Current();
    auto& storage = run.Storage();
    struct Case {
        std::string key;
        int stored;
        int expected;
    } cases[] = {
        {"LEVELKEY", -4, 1},        {"LEVELKEY", 0, 1},
        {"LEVELKEY", INT32_MIN, 1}, {"LEVELKEY", INT32_MAX, INT32_MAX},
        {"CURRENCYKEY", -1, 0},     {"CURRENCYKEY", 12, 12},
        {"HIGHSCOREKEY", -9, 1},    {"HIGHSCOREKEY", 0, 0},
    };
    auto read = [&](const std::string& key) {
        // Any key other than the first two reads the high score, so a case with a new key needs
        // its own branch.
        return key == "LEVELKEY"      ? storage.CurrentLevel()
               : key == "CURRENCYKEY" ? storage.Currency()
                                      : storage.HighScore();
    };
    for (const Case& c : cases) {
        prefs.SetInt(c.key, c.stored);
        // A new capture for each case, made just before the read, keeps the warnings of earlier
        // cases out of the count.
        Engine::LogCapture log;
        EXPECT_EQ(read(c.key), c.expected) << c.key << " " << c.stored;
        // The read also repairs the store: a stored level of -4 is returned as 1 and is 1 in the
        // store afterwards.
        EXPECT_EQ(prefs.GetInt(c.key, -7), c.expected) << c.key << " " << c.stored;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.stored == c.expected ? 0 : 1)
            << c.key << " " << c.stored;
    }
    // The text is not converted to a number: the level falls back to 1, not 7.
    prefs.SetString("LEVELKEY", "7");
    EXPECT_EQ(storage.CurrentLevel(), 1) << "a value of another kind";
}
