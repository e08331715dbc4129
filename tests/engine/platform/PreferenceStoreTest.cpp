/*
 * Exercises a key-value store kept in a JSON file: typed values, flushing on the calling thread or
 * through a background writer, and recovery from damaged files. Several tests write through one
 * store and read the file back through a second, so that the file is checked and not just memory.
 * Values that cannot be kept on disk are recorded in DataFolder's static NotKept list, which the
 * tests that count it clear before and after.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"
#include "support/TempDir.h"

using namespace Engine;

TEST(PreferenceStore, KeepsTypedValuesAcrossReopen) {
    TempDir dir;
    {
        PreferenceStore store(dir.path / "prefs.json");
        store.SetInt("LEVELKEY", 4);
        store.SetFloat("F", 1.0f);
        store.SetString("S", "x\"y");
        store.Flush();
    }
    PreferenceStore store(dir.path / "prefs.json");
    EXPECT_TRUE(store.HasKey("LEVELKEY"));
    EXPECT_EQ(store.GetInt("LEVELKEY"), 4);
    EXPECT_FLOAT_EQ(store.GetFloat("F"), 1.0f);
    EXPECT_EQ(store.GetString("S"), "x\"y");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    // A key holds one value: setting another kind replaces it.
    store.SetString("LEVELKEY", "a");
    // The int is gone once the string is set, so the caller's fallback of -1 comes back.
    EXPECT_EQ(store.GetInt("LEVELKEY", -1), -1);
}

TEST(PreferenceStore, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    TempDir dir;
    const auto file = dir.path / "prefs.json";
    { std::ofstream(file) << "{not json"; }
    // Capturing starts before the store is opened, or a warning raised while the file is read
    // would be missed.
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("LEVELKEY"));
    EXPECT_TRUE(log.Contains("kept aside as prefs.json.corrupt", LogLevel::Warning));
    EXPECT_EQ(*ReadWholeFile(dir.path / "prefs.json.corrupt"), "{not json");
    store.SetInt("LEVELKEY", 1);
    store.Flush();
    PreferenceStore again(file);
    EXPECT_EQ(again.GetInt("LEVELKEY"), 1);
}

TEST(PreferenceStore, OneBadEntryCostsOnlyThatEntryAndTheFileIsKeptAside) {
    TempDir dir;
    const auto file = dir.path / "prefs.json";
    // One entry of each kind is good. BIG exceeds the 32-bit maximum of 2147483647, HALF is not
    // whole, NAN is null, N is a number among strings, and "odd" is not an object at all.
    const std::string text =
        R"({"int": {"LEVELKEY": 12, "BIG": 99999999999, "HALF": 2.5}, "float": {"F": 0.5, "NAN": null},)"
        R"( "string": {"S": "ok", "N": 3}, "odd": 4})";
    { std::ofstream(file) << text; }
    LogCapture log;
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("LEVELKEY"), 12);
        EXPECT_FLOAT_EQ(store.GetFloat("F"), 0.5f);
        EXPECT_EQ(store.GetString("S"), "ok");
        for (const char* gone : {"BIG", "HALF", "NAN", "N"}) EXPECT_FALSE(store.HasKey(gone)) << gone;
        EXPECT_EQ(ReadWholeFile(dir.path / "prefs.json.corrupt").value_or(""), text);
        EXPECT_TRUE(log.Contains("kept aside as prefs.json.corrupt", LogLevel::Warning));
    }
    // What could be read was written back: the next start reads it without a warning.
    LogCapture again;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("LEVELKEY"), 12);
    EXPECT_EQ(again.Count(LogLevel::Warning), 0);
}

TEST(PreferenceStore, NonFiniteFloatsAreRefusedWhenSet) {
    TempDir dir;
    PreferenceStore store(dir.path / "prefs.json");
    store.SetFloat("F", 2.0f);
    // Each refused value throws and leaves the earlier 2.0 in place.
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(store.SetFloat("F", bad), std::invalid_argument);
    EXPECT_FLOAT_EQ(store.GetFloat("F"), 2.0f);
}

TEST(PreferenceStore, AStoreThatCannotBeReadNorSetAsideIsNeverWrittenOver) {
    TempDir dir;
    DataFolder::ClearNotKept();
    const auto file = dir.path / "prefs.json";
    // A directory stands where the file belongs, so there is nothing to read as JSON and no file
    // to write over. The store still works from memory, and the loss is recorded once even though
    // Flush is called as well.
    std::filesystem::create_directory(file);
    {
        PreferenceStore store(file);
        store.SetInt("LEVELKEY", 3);
        store.Flush();
        EXPECT_EQ(store.GetInt("LEVELKEY"), 3);
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(DataFolder::NotKept().size(), 1u);
    DataFolder::ClearNotKept();
}

TEST(PreferenceStore, FramesHandTheStoreToItsWriterAndTheNewestLandsLast) {
    TempDir dir;
    const auto file = dir.path / "prefs.json";
    {
        PreferenceStore store(file);
        // Fifty handovers come faster than writes need finish, so an older snapshot must not land
        // after a newer one: the file has to end at 50, not 49.
        for (int score = 1; score <= 50; ++score) {  // a kill a frame, each a new high score
            store.SetInt("HIGHSCORE", score);
            store.FlushInBackground();
        }
        store.SetString("S", "last");
        store.FlushInBackground();
        store.Flush();  // waits for the writer
        PreferenceStore reader(file);
        EXPECT_EQ(reader.GetInt("HIGHSCORE"), 50);
        EXPECT_EQ(reader.GetString("S"), "last");
        store.SetInt("HIGHSCORE", 51);
        store.FlushInBackground();
    }  // closing the store finishes what was handed over
    EXPECT_EQ(PreferenceStore(file).GetInt("HIGHSCORE"), 51);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename(), "prefs.json");  // no temporary left behind
}

TEST(PreferenceStore, AFailedBackgroundWriteIsReportedOnTheGamesThread) {
    TempDir dir;
    DataFolder::ClearNotKept();
    { std::ofstream(dir.path / "blocker") << "a file where the folder should be"; }
    // The parent of this path is a regular file, so neither the folder nor the file can be
    // created.
    const auto file = dir.path / "blocker" / "prefs.json";
    LogCapture log;
    PreferenceStore store(file);
    store.SetInt("LEVELKEY", 2);
    store.FlushInBackground();
    // Flush waits for the writer, so by the time it returns the failure has been logged and
    // recorded once, not once per flush.
    store.Flush();
    EXPECT_TRUE(log.Contains("Could not write " + file.string(), LogLevel::Warning));
    ASSERT_EQ(DataFolder::NotKept().size(), 1u);
    EXPECT_EQ(DataFolder::NotKept()[0], file.string() + " cannot be written");
    EXPECT_EQ(store.GetInt("LEVELKEY"), 2);  // the value stays in memory
    DataFolder::ClearNotKept();
}
