#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FolderSync.h"

using namespace Engine;

namespace {

// Copies that end when the test says so, and retries that run when the test says so.
struct FakeStore {
    std::vector<std::function<void(const std::string&)>> copies;
    std::vector<std::function<void()>> retries;
    FolderSync sync{"the test folder", [this](auto done) { copies.push_back(std::move(done)); },
                    [this](auto retry) { retries.push_back(std::move(retry)); }};
    void Finish(size_t copy, const std::string& error = "") { copies.at(copy)(error); }
};

}  // namespace

TEST(FolderSync, AWriteDuringACopyGetsACopyOfItsOwnAndIsKeptOnlyAfterIt) {
    FakeStore store;
    std::vector<std::string> kept;
    store.sync.Request([&] { kept.push_back("first"); });
    store.sync.Request([&] { kept.push_back("second"); });  // the running copy may have missed it
    store.sync.Request([&] { kept.push_back("third"); });   // shares the one copy that follows
    ASSERT_EQ(store.copies.size(), 1u);
    store.Finish(0);
    EXPECT_EQ(kept, std::vector<std::string>{"first"});
    ASSERT_EQ(store.copies.size(), 2u);
    EXPECT_TRUE(store.sync.Busy());
    store.Finish(1);
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(store.copies.size(), 2u);
    EXPECT_FALSE(store.sync.Busy());
}

TEST(FolderSync, AFailedCopyIsLoggedAndTriedAgainAndNothingIsKeptUntilOneSucceeds) {
    FakeStore store;
    LogCapture log;
    int kept = 0;
    store.sync.Request([&] { ++kept; });
    store.Finish(0, "QuotaExceededError");
    EXPECT_EQ(kept, 0);
    EXPECT_TRUE(
        log.Contains("Could not keep the test folder (QuotaExceededError); trying again", LogLevel::Warning));
    // A write while the retry waits rides on the retry rather than starting a copy of its own.
    store.sync.Request([&] { ++kept; });
    EXPECT_EQ(store.copies.size(), 1u);
    ASSERT_EQ(store.retries.size(), 1u);
    store.retries[0]();
    ASSERT_EQ(store.copies.size(), 2u);
    store.Finish(1, "still failing");
    store.retries.at(1)();
    store.Finish(2);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(store.sync.Failures(), 2);
    EXPECT_EQ(store.copies.size(), 3u);
    EXPECT_FALSE(store.sync.Busy());
}
