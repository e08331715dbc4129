#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/FrameClockTimer.h"

namespace {
void Frame(double seconds) {
    Engine::Time::BeginFrame(seconds);
    Engine::FrameClockTimer::ExpireDue();
}
}  // namespace

TEST(FrameClockTimer, ExpiresOnTheRunsClockEveryIntervalUntilStopped) {
    Engine::Time::Reset();
    Engine::FrameClockTimer timer(std::chrono::milliseconds(200));
    std::vector<double> fired;
    timer.SetElapsedHandler([&] { fired.push_back(Engine::Time::RealtimeSinceStartup()); });
    Frame(0.1);
    timer.Start();  // due at 0.3, then every 0.2
    for (int i = 0; i < 5; ++i) Frame(0.1);
    timer.Stop();
    Frame(0.5);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[0], 0.3, 1e-9);
    EXPECT_NEAR(fired[1], 0.5, 1e-9);

    // Restarted, it counts its interval from now; one that ends inside a handler is not touched again.
    auto other = std::make_unique<Engine::FrameClockTimer>(std::chrono::milliseconds(100));
    timer.SetElapsedHandler([&] { other.reset(); });
    other->SetElapsedHandler([] { FAIL() << "destroyed by the first timer's handler"; });
    timer.Start();
    other->Start();
    Frame(0.2);
    EXPECT_EQ(other, nullptr);
}
