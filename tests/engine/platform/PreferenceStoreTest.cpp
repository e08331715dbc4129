#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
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
