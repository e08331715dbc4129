// The compact number form and the count-up routine of the UI scene.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UIUtils.h"
#include "support/Fixtures.h"

namespace {

TEST(UIUtils, MakeKmbExamples) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"},           {0, "0"},
        {-5000, "-5000"},       {1000, "1.0K"},
        {1050, "1.0K"},         {1051, "1.1K"},
        {1250, "1.3K"},         {12345, "12.3K"},
        {999950, "1000.0K"},    {999999, "1000.0K"},
        {1000000, "1.0M"},      {1250000, "1.3M"},
        {999999967, "1000.0M"}, {999999968, "1.0B"},
        {INT_MAX, "2.1B"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(Tovik::UIUtils::MakeKmb(num), text) << num;
}

TEST(UIUtils, OneDecimalTakesFifteenDigitsThenRoundsHalfAway) {
    EXPECT_EQ(Tovik::FormatOneDecimal(0.05), "0.1");
    EXPECT_EQ(Tovik::FormatOneDecimal(0.25), "0.3");
    EXPECT_EQ(Tovik::FormatOneDecimal(9.95), "10.0");  // 9.95000000000000 at 15 digits
    EXPECT_EQ(Tovik::FormatOneDecimal(1.04999999523), "1.0");
    EXPECT_EQ(Tovik::FormatOneDecimal(-2.25), "-2.3");
    EXPECT_EQ(Tovik::FormatOneDecimal(0.0), "0.0");
    EXPECT_EQ(Tovik::FormatOneDecimal(123456.75), "123456.8");
}

// Steps a count-up on a component of a live scene, one frame of 1/60 s at a time.
struct CountUp : ::testing::Test {
    Fixture::Harness h;
    Tovik::UIUtils* utils = nullptr;
    std::vector<int> shown;
    int completions = 0;
    void SetUp() override {
        ASSERT_TRUE(h.runtime->Start("Probe"));
        h.Frames(1);
        auto* scene = h.runtime->Scenes().GetActiveScene();
        ASSERT_NE(scene, nullptr);
        auto obj = std::make_unique<Engine::SceneObject>("Utils");
        utils = obj->AddComponent<Tovik::UIUtils>();
        scene->AddRoot(std::move(obj));
    }
    void Run(int from, int to, float duration) {
        utils->StartRoutine(utils->IncrementScore(
            from, to, duration, [this](int v) { shown.push_back(v); }, [this] { ++completions; }));
    }
};

TEST_F(CountUp, FirstValueIsFromLastIsExactlyTo) {
    Run(0, 1, 0.25f);
    EXPECT_EQ(shown, std::vector<int>{0});  // the first step runs at once
    h.Frames(30);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(completions, 1);
    // Truncation toward zero: 0 until the last step.
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], 0);
    // One value per frame for a quarter second (15 or 16 steps, as the float timer lands), then the end.
    EXPECT_GE(shown.size(), 16u);
    EXPECT_LE(shown.size(), 17u);
}

TEST_F(CountUp, CountsAcrossTheWholeIntRangeWithoutWrapping) {
    Run(INT_MIN, INT_MAX, 0.1f);
    h.Frames(10);
    EXPECT_EQ(shown.front(), INT_MIN);
    EXPECT_EQ(shown.back(), INT_MAX);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
}

TEST_F(CountUp, CountsDownAndZeroDurationEndsAtOnce) {
    Run(100, 40, 0.1f);
    h.Frames(10);
    EXPECT_EQ(shown.front(), 100);
    EXPECT_EQ(shown.back(), 40);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    shown.clear();
    Run(5, 7, 0);
    EXPECT_EQ(shown, std::vector<int>{7});
    EXPECT_EQ(completions, 2);
}

}  // namespace
