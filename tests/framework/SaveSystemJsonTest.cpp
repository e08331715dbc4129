/*
 * Checks the JSON save store from two sides: the values it hands back and the exact text it leaves
 * in SaveData inside a temporary data folder. Each value is kept as a JSON text of its own within
 * one JSON object, so a test compares the raw file or parses it once to get at the member texts.
 * Tests of reading write the file before they open a store, and a second store on the same folder
 * plays the part of a restart. Others replace the clock or the folder's persister to decide when a
 * write happens or is reported.
 */
#include "framework/SaveSystemJson.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/DateTime.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using Engine::LogCapture;
using Engine::LogLevel;
using nlohmann::json;

namespace {
struct SaveSystemJsonTest : DataFolderFixture {
    // The marker text keeps a file that does not exist apart from one that exists but is empty,
    // which the first run test depends on.
    std::string Raw() { return Engine::ReadWholeFile(dir.path / "SaveData").value_or("<missing>"); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the caller opens a store. Binary mode keeps the bytes unchanged.
    void WriteRaw(const std::string& text) { std::ofstream(dir.path / "SaveData", std::ios::binary) << text; }
};
}  // namespace

TEST_F(SaveSystemJsonTest, FirstRunCreatesEmptyFileThenWritesOneMember) {
    SaveSystemJson save;
    EXPECT_TRUE(save.Dictionary().empty());
    // Opening a store on a fresh folder creates a file of zero bytes, not an empty JSON object;
    // the first SetValue turns it into one.
    EXPECT_EQ(Raw(), "");
    save.SetValue("sessionNumber", 3);
    EXPECT_EQ(Raw(), R"({"sessionNumber":"3"})");
}

TEST_F(SaveSystemJsonTest, ValueTextsAreEscapedTwiceInTheFile) {
    SaveSystemJson save;
    save.SetValue("s", std::string("abc"));
    save.SetValue("b", true);
    save.SetValue("list", std::vector<int>{1, 2});
    save.SetValue("q", std::string("a\"b\\c\n\xC3\xA9"));
    // In memory a value is its JSON text, so the string abc is five characters including its
    // quotes. Writing the file escapes that text once more.
    EXPECT_EQ(save.Dictionary().at("s"), "\"abc\"");
    const json file = json::parse(Raw());
    EXPECT_EQ(file.at("s"), "\"abc\"");
    EXPECT_EQ(file.at("b"), "true");
    EXPECT_EQ(file.at("list"), "[1,2]");
    // Only quote, backslash and control characters are escaped; other characters are written as they are.
    EXPECT_NE(Raw().find(R"("q":"\"a\\\"b\\\\c\\n)" "\xC3\xA9" R"(\"")"), std::string::npos) << Raw();
    SaveSystemJson reopened;
    EXPECT_EQ(reopened.GetValue<std::string>("q"), "a\"b\\c\n\xC3\xA9");
    // An absent key makes ValueContains answer false, just as a list without the element does; it
    // does not throw.
    EXPECT_TRUE(reopened.ValueContains("list", 2));
    EXPECT_FALSE(reopened.ValueContains("list", 3));
    EXPECT_FALSE(reopened.ValueContains("none", 3));
}

TEST_F(SaveSystemJsonTest, UnreadableValuesFallBackToDefaults) {
    // Each member is a proper string, so the file itself loads and only the inner texts differ: x1
    // is not JSON, "yesterday" is JSON but no date, and false is a good value.
    WriteRaw(R"({"sessionNumber":"x1","installDate":"\"yesterday\"","hapticsEnabled":"false"})");
    SaveSystemJson save;
    EXPECT_EQ(save.GetValue<int>("sessionNumber", 0), 0);
    EXPECT_EQ(save.GetValue<DateTime>("installDate"), DateTime::MinValue());
    // The default is true here so that a false result can only come from the stored text.
    EXPECT_FALSE(save.GetValue<bool>("hapticsEnabled", true));
    EXPECT_EQ(save.GetValue<int>("absent", 7), 7);
    EXPECT_EQ(save.GetValue<std::string>("absent"), "");
}

TEST_F(SaveSystemJsonTest, LocalDateTimeRoundTrips) {
    const DateTime now = DateTime::Now();
    {
        SaveSystemJson save;
        save.SetValue("installDate", now);
    }
    SaveSystemJson save;
    const std::string text = save.Dictionary().at("installDate");
    // The shortest form has 27 characters: 10 for the date, 1 for the T, 8 for the time, 6 for an
    // offset such as +01:00, and 2 quotes.
    ASSERT_GE(text.size(), 27u);
    EXPECT_EQ(text.front(), '"');
    // Counted from the end, the closing quote takes one place and the offset six, which puts its
    // sign at the seventh. A text without an offset would lose the local kind on reading.
    EXPECT_TRUE(text[text.size() - 7] == '+' || text[text.size() - 7] == '-') << text;
    const DateTime back = save.GetValue<DateTime>("installDate");
    // Equal ticks mean that the text keeps the full precision of the clock value, not just whole
    // seconds.
    EXPECT_EQ(back.Ticks(), now.Ticks());
    EXPECT_EQ(back.GetKind(), DateTime::Kind::Local);
}

TEST_F(SaveSystemJsonTest, RemovalsWriteOnlyWhenSomethingChanged) {
    SaveSystemJson save;
    int saved = 0;
    // Removing an absent key neither calls back nor writes: the file stays empty instead of
    // becoming "{}".
    save.RemoveKey("absent", [&] { ++saved; });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Raw(), "");
    // Unlike RemoveKey, this writes even though the store was already empty.
    save.RemoveAllData();
    EXPECT_EQ(Raw(), "{}");
    save.SetValue("a", 1, [&] { ++saved; });
    save.SetValue("b", 2);
    save.SetValue("c", 3);
    EXPECT_EQ(saved, 1);
    save.RemoveKey("a", [&] { ++saved; });
    EXPECT_EQ(saved, 2);
    // The unknown key "zz" is passed over, and "b" is still removed and the result written.
    save.RemoveKeys({"b", "zz"});
    EXPECT_EQ(Raw(), R"({"c":"3"})");
}

TEST_F(SaveSystemJsonTest, EmptyKeyIsRejectedBeforeAnythingChanges) {
    SaveSystemJson save;
    save.SetValue("a", 1);
    save.SetValue("b", 2);
    const std::string before = Raw();
    // The message is compared as well, which EXPECT_THROW cannot do; FAIL leaves the test if
    // nothing is thrown.
    try {
        save.SetValue("", 1);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Key cannot be null or empty!");
    }
    EXPECT_THROW(save.GetValue<int>(""), std::invalid_argument);
    EXPECT_THROW((void)save.HasKey(""), std::invalid_argument);
    EXPECT_THROW(save.RemoveKey(""), std::invalid_argument);
    EXPECT_THROW(save.ValueContains("", 1), std::invalid_argument);
    EXPECT_EQ(save.Dictionary().size(), 2u);
    // Walked in order: "a" is removed from memory before the bad key stops the walk, and nothing is written.
    EXPECT_THROW(save.RemoveKeys({"a", "", "b"}), std::invalid_argument);
    EXPECT_FALSE(save.HasKey("a"));
    EXPECT_TRUE(save.HasKey("b"));
    EXPECT_EQ(Raw(), before);
}

TEST_F(SaveSystemJsonTest, LimitingSkipsCloseWritesUnlessForced) {
    double now = 10.0;
    // The third argument is the least time between writes, here one second, and the second
    // switches the limit on. The clock lambda reads the local by reference, so assigning to it
    // moves the store's time.
    SaveSystemJson save("SaveData", true, 1.0f);
    save.SetRealtimeClock([&] { return now; });
    save.SetValue("v", 1);
    now = 10.2;
    int saved = 0;
    // Only 0.2 s have passed since the write at 10.0, so the value changes in memory alone and the
    // callback is not run.
    save.SetValue("v", 2, [&] { ++saved; });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Raw(), R"({"v":"1"})");
    EXPECT_EQ(save.GetValue<int>("v"), 2);
    // A forced write stores the whole dictionary, so the held back v = 2 reaches the file together
    // with w.
    save.SetValue("w", 3, {}, true);  // forced
    EXPECT_EQ(Raw(), R"({"v":"2","w":"3"})");
    // 10.9 is 0.7 s after the forced write at 10.2, still inside the interval; 11.3 is 1.1 s after
    // it, so that change is written.
    now = 10.9;
    save.SetValue("v", 4);
    EXPECT_EQ(json::parse(Raw()).at("v"), "2");
    now = 11.3;
    save.SetValue("v", 5);
    EXPECT_EQ(json::parse(Raw()).at("v"), "5");
}

TEST_F(SaveSystemJsonTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    // Each corruption gets a copy of its own: a later one never replaces an earlier, unread one.
    const std::string bads[] = {"not json {", "[1,2]", R"({"a":{"b":1}})", R"({"n":1e999})"};
    // The first copy has no number and later ones count from 2, each taking a name not yet in use.
    const std::string kept[] = {"SaveData.corrupt", "SaveData.corrupt.2", "SaveData.corrupt.3",
                                "SaveData.corrupt.4"};
    // The rounds share one folder, so copies pile up. The inputs are broken in different ways: no
    // JSON at all, an array instead of an object, a member that is not a string, and a number too
    // large for a double.
    for (int i = 0; i < 4; ++i) {
        WriteRaw(bads[i]);
        // The capture has to exist before the store, because the warning is logged while the file
        // is being loaded.
        LogCapture log;
        SaveSystemJson save;
        EXPECT_TRUE(save.Dictionary().empty()) << bads[i];
        EXPECT_TRUE(log.Contains("kept aside as " + kept[i], LogLevel::Warning)) << bads[i];
        EXPECT_EQ(Engine::ReadWholeFile(dir.path / kept[i]).value_or(""), bads[i]);
        // After the bad file has been set aside the store must be fully usable and write a fresh
        // SaveData.
        save.SetValue("sessionNumber", 1);
        EXPECT_EQ(Raw(), R"({"sessionNumber":"1"})");
    }
    WriteRaw("  \n");  // blank: an empty store, nothing to keep
    LogCapture log;
    SaveSystemJson save;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A process killed at any moment while it rewrites the save file leaves a file that parses.
TEST_F(SaveSystemJsonTest, KilledWriterNeverLeavesAnUnparsableFile) {
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer never returns into the test framework: it is killed, or leaves with its own code.
            try {
                SaveSystemJson save;
                // Large values make each rewrite longer, which gives the kill a better chance to
                // land inside one. The index modulo 7 limits the blobs to seven, so the file
                // levels off near 28,000 characters.
                const std::string filler(4000, 'x');
                for (int i = 0;; ++i) {
                    save.SetValue("sessionNumber", i);
                    save.SetValue("blob" + std::to_string(i % 7), filler + std::to_string(i));
                }
            } catch (...) {
                // _exit ends the child without running the exit handlers and static destructors it
                // inherited from the test process. Code 3 then shows up in the parent's failure
                // message.
                _exit(3);
            }
        }
        // Wait until the child has written at least once, then let it run a little longer before the kill.
        for (int i = 0; i < 5000 && Raw().rfind("{", 0) != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The delay grows by 7 ms a round, from 5 to 33 ms, so that the kills fall at different
        // points of the writer's loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        pid_t waited;
        // waitpid can be interrupted by a signal before the child has ended; only that error is
        // retried.
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        ASSERT_EQ(waited, child);
        // The child must have died from the signal. A writer that had stopped on its own would
        // leave a complete file and prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer left by itself with code "
                                         << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        const std::string raw = Raw();
        // With exceptions turned off, a bad text gives a discarded value, so the assertion can
        // print the round and the start of the file.
        const json parsed = json::parse(raw, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << "round " << round << ": " << raw.substr(0, 200);
        ASSERT_TRUE(parsed.is_object());
        for (const auto& [key, value] : parsed.items()) EXPECT_TRUE(value.is_string()) << key;
        SaveSystemJson reader;
        EXPECT_TRUE(reader.HasKey("sessionNumber"));
        // Opening the store clears what a cut-short write left behind.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path))
            EXPECT_EQ(entry.path().filename().string().find("SaveData.tmp"), std::string::npos);
    }
}

TEST_F(SaveSystemJsonTest, NumbersThatDoNotFitTheTypeReadAsAbsent) {
    struct Case {
        // The inner JSON text as stored in the file; an expected value of -1 stands for a number
        // that has to be refused.
        const char* text;
        int expected;
    } cases[] = {
        {"4294967297", -1},           {"3.7", -1},  {"1e10", -1},
        {"-2147483649", -1},          {"true", -1}, {"\"7\"", -1},
        {"18446744073709551615", -1}, {"3.0", 3},   {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
    };
    // Refused texts are out of range, fractional or of another type. 4294967297 is 2^32 + 1 and
    // would turn into 1 if cut to 32 bits, while 3.0 is accepted because it is whole.
    for (const Case& c : cases) {
        WriteRaw(json{{"v", c.text}}.dump());
        SaveSystemJson save;
        EXPECT_EQ(save.GetValue<int>("v", -1), c.expected) << c.text;
        // This check is needed beside the default: 18446744073709551615 cut to 32 bits is itself
        // -1, which GetValue alone could not tell from a refusal.
        EXPECT_EQ(save.TryGetValue<int>("v").has_value(), c.expected != -1) << c.text;
    }
    // 1e300 is far above the largest float, about 3.4e38, but fits a double, so the same text is
    // absent for one type and valid for the other.
    WriteRaw(json{{"f", "1e300"}, {"d", "1e300"}}.dump());
    SaveSystemJson save;
    EXPECT_FALSE(save.TryGetValue<float>("f").has_value());
    EXPECT_EQ(save.GetValue<double>("d"), 1e300);
}

TEST_F(SaveSystemJsonTest, AFileThatCanBeNeitherReadNorSetAsideIsNeverWrittenOver) {
    // The list of files that were not kept is static, so it is emptied before and after to keep
    // other tests' entries out of the count.
    Engine::DataFolder::ClearNotKept();
    // A folder in the file's place cannot be read as text, and the file inside it shows whether
    // the store has touched what was there.
    std::filesystem::create_directory(dir.path / "SaveData");
    std::ofstream(dir.path / "SaveData" / "mine.txt") << "the user's";
    LogCapture log;
    SaveSystemJson save;
    bool saved = false;
    save.SetValue("sessionNumber", 1, [&] { saved = true; });
    // The callback means that the value reached the file, so it must stay silent when writing is
    // refused.
    EXPECT_FALSE(saved);
    EXPECT_EQ(save.GetValue<int>("sessionNumber", 0), 1) << "the change stays in memory";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "SaveData"));
    EXPECT_EQ(Engine::ReadWholeFile(dir.path / "SaveData" / "mine.txt").value_or(""), "the user's");
    EXPECT_TRUE(log.Contains("nor set aside", LogLevel::Warning));
    ASSERT_EQ(Engine::DataFolder::NotKept().size(), 1u);
    Engine::DataFolder::ClearNotKept();
}

// Where the data folder is kept by a slower store (the browser's), a save is reported only once it is kept
// there, and the preference file's writes ask for the same.
TEST_F(SaveSystemJsonTest, SavedIsReportedOnlyOnceTheDataFolderKeptTheWrite) {
    std::vector<std::function<void()>> waiting;
    // Restores the default persister even if an assertion leaves the test early. It is declared
    // after the waiting list and so is destroyed before it, and the persister never outlives the
    // list it refers to.
    struct Reset {
        ~Reset() { Engine::DataFolder::SetPersister({}); }
    } reset;
    // Requests are only collected here, which lets the test choose the moment at which the folder
    // counts as kept.
    Engine::DataFolder::SetPersister([&](std::function<void()> kept) { waiting.push_back(std::move(kept)); });
    SaveSystemJson save;
    int saved = 0;
    save.SetValue(
        "sessionNumber", 2, [&] { ++saved; }, true);
    EXPECT_EQ(Raw(), R"({"sessionNumber":"2"})");
    ASSERT_EQ(waiting.size(), 1u);
    // The file already has the new text, yet the save is not reported until the collected function
    // is run.
    EXPECT_EQ(saved, 0);
    waiting[0]();
    EXPECT_EQ(saved, 1);
    Engine::PreferenceStore prefs(dir.path / "prefs.json");
    prefs.SetInt("LEVELKEY", 2);
    // Flushing the preferences must ask the persister once more, which makes two requests in all.
    prefs.Flush();
    EXPECT_EQ(waiting.size(), 2u);
}
