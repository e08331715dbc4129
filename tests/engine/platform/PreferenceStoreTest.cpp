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
    EXPECT_EQ(store.GetInt("LEVELKEY", -1), -1);
}

TEST(PreferenceStore, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    TempDir dir;
    const auto file = dir.path / "prefs.json";
    { std::ofstream(file) << "{not json"; }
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
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(store.SetFloat("F", bad), std::invalid_argument);
    EXPECT_FLOAT_EQ(store.GetFloat("F"), 2.0f);
}

TEST(PreferenceStore, AStoreThatCannotBeReadNorSetAsideIsNeverWrittenOver) {
    TempDir dir;
    DataFolder::ClearNotKept();
    const auto file = dir.path / "prefs.json";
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
