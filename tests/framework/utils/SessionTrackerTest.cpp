/*
 * Checks the identity data that outlives a process: install date, session count and custom user
 * id, stored together in the SaveData file of the fixture's folder. Each Start call builds a new
 * store, tracker and id manager over that folder, so what one start passes to the next goes
 * through the file. The fixture's calls list keeps growing across starts and records the ids
 * handed to the callback. Tests compare that list, the file's JSON and the returned session
 * number, some after planting or removing stored values first.
 */
#include "framework/utils/SessionTracker.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "framework/CustomUserIdManager.h"
#include "framework/SaveSystemJson.h"
#include "framework/utils/StringUtils.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Utils;
using nlohmann::json;

namespace {
struct IdentityTest : DataFolderFixture {
    // Both sources are constant, so a tracker reports session id 77, and its session time stays 0
    // because the clock does not advance.
    Engine::AnalyticsSession session{[] { return 5.0; }, [] { return int64_t{77}; }};
    std::vector<std::pair<std::string, CustomUserIdType>> calls;

    // One process start: the store, the tracker and the user id, as start-up builds them.
    int Start() {
        // Declared first and so destroyed last, after the tracker and the id manager that were
        // built on it.
        SaveSystemJson save;
        SessionTracker tracker(save, session);
        CustomUserIdManager ids(save, [&](const std::string& id, CustomUserIdType t) { calls.emplace_back(id, t); },
                                [] { return std::string("device-123"); });
        ids.GenerateCustomUserId();
        return tracker.SessionNumber();
    }
    json File() { return json::parse(*Engine::ReadWholeFile(dir.path / "SaveData")); }
};
}  // namespace

TEST_F(IdentityTest, FirstStartWritesInstallDateSessionAndHashedId) {
    const DateTime before = DateTime::Now();
    EXPECT_EQ(Start(), 1);
    const json file = File();
    // Values in the file are JSON text held in strings: the count 1 reads "1", and the id carries
    // its own inner quotes. The install date is therefore parsed twice below.
    EXPECT_EQ(file.at("sessionNumber"), "1");
    const std::string hash = StringUtils::sha256_hash("device-123");
    EXPECT_EQ(file.at("customUserId"), "\"" + hash + "\"");
    const auto install = DateTime::ParseIso8601(json::parse(file.at("installDate").get<std::string>()).get<std::string>());
    ASSERT_TRUE(install);
    // The date is taken somewhere inside Start, so only a lower bound can be checked.
    EXPECT_GE(install->Ticks(), before.Ticks());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, hash);
    EXPECT_EQ(calls[0].second, CustomUserIdType::DeviceUniqueIdentifier);
}

TEST_F(IdentityTest, ThirdStartCountsThreeAndKeepsInstallTime) {
    Start();
    const std::string install = File().at("installDate");
    Start();
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(File().at("installDate"), install);
    SaveSystemJson save;
    SessionTracker tracker(save, session);
    EXPECT_EQ(tracker.InstallTime(), DateTime::ParseIso8601(json::parse(install).get<std::string>()).value());
    EXPECT_EQ(tracker.SessionId(), 77);
    EXPECT_FLOAT_EQ(tracker.SessionTime(), 0.0f);
}

TEST_F(IdentityTest, StoredIdWinsAndSecondGenerateDoesNothing) {
    {
        SaveSystemJson save;
        // The inner scope closes this store before the next one opens, so "kept-id" has to come
        // back from the file.
        save.SetValue("customUserId", std::string("kept-id"));
    }
    SaveSystemJson save;
    CustomUserIdManager ids(save, [&](const std::string& id, CustomUserIdType t) { calls.emplace_back(id, t); },
                            [] { return std::string("device-123"); });
    ids.GenerateCustomUserId();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "kept-id");
    // With the file gone, its absence after the second call shows that nothing was saved again.
    std::filesystem::remove(dir.path / "SaveData");
    ids.GenerateCustomUserId();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "SaveData"));
}

TEST_F(IdentityTest, WipedSaveCountsFromOneWithTheSameId) {
    Start();
    Start();
    {
        SaveSystemJson save;
        save.RemoveAllData();
    }
    // Wiping resets the count, but the id is a hash of the same device text and so comes out
    // equal.
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].first, calls[0].first);
}

TEST_F(IdentityTest, UnreadableStoredValuesAreReplacedOnceAndReadableOnesNeverRewritten) {
    {
        SaveSystemJson save;
        save.SetValue("installDate", std::string("not a date"));
        save.SetValue("customUserId", 42);
        // Unlike the two values above, this one is readable. It sits at the int32 limit, where
        // adding one would overflow.
        save.SetValue("sessionNumber", INT32_MAX);
    }
    const DateTime before = DateTime::Now();
    Engine::LogCapture log;
    EXPECT_EQ(Start(), INT32_MAX) << "the count stops at the limit";
    EXPECT_TRUE(log.Contains("\"installDate\" cannot be read", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"customUserId\" cannot be read", Engine::LogLevel::Warning));
    const std::string hash = StringUtils::sha256_hash("device-123");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, hash);
    const json file = File();
    EXPECT_EQ(file.at("customUserId"), "\"" + hash + "\"");
    const auto install =
        DateTime::ParseIso8601(json::parse(file.at("installDate").get<std::string>()).get<std::string>());
    ASSERT_TRUE(install);
    EXPECT_GE(install->Ticks(), before.Ticks());
    // Now readable: the next start keeps both as they are, without a warning.
    Engine::LogCapture next;
    Start();
    EXPECT_EQ(File().at("installDate"), file.at("installDate"));
    EXPECT_EQ(calls.back().first, hash);
    EXPECT_EQ(next.Count(Engine::LogLevel::Warning), 0);
}
