/*
 * Checks connecting, sending and disconnecting for typed events and for simple events keyed by an
 * enum value. Handlers are bound to a listener or a free function, and the listener records its
 * calls so that tests can count them. Subscriptions are shared between managers and hold pointers
 * to listeners on the test's stack, so each test has to disconnect as often as it connected before
 * it ends. Log capture is used to compare the warnings.
 */
#include "framework/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"

using namespace Norvane::Framework;
using Engine::LogCapture;
using Engine::LogLevel;

namespace EventManagerTestTypes {
// Each test uses its own event types: subscriptions are class-wide and outlive a test.
struct Ping : IEvent {
    int value = 0;
};
struct Quiet : IEvent {};
struct Boom : IEvent {};
enum class Phase { GameStarted = 0, GameEnded = 1 };
// These names appear after ">>" in the warnings compared below.
std::string_view EventKeyName(Phase p) { return p == Phase::GameStarted ? "GameStarted" : "GameEnded"; }

struct Listener {
    std::vector<int> seen;
    int ended = 0;
    void OnPing(const Ping& p) { seen.push_back(p.value); }
    void OnQuiet(const Quiet&) { seen.push_back(-1); }
    void OnBoom(const Boom&) { seen.push_back(1); }
    void Throw(const Boom&) { throw std::runtime_error("handler failed"); }
    void GameEnded() { ++ended; }
};
}  // namespace EventManagerTestTypes
using namespace EventManagerTestTypes;

TEST(EventManager, SendWithoutHandlerDoesNothing) {
    LogCapture log;
    EventManager em;
    em.Send(Quiet{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST(EventManager, DuplicateConnectionsWarnAndCallTwiceAcrossManagers) {
    LogCapture log;
    Listener l;
    EventManager a;
    EventManager b;
    const auto h = EventHandler<Ping>::Bind(&l, &Listener::OnPing, "OnPing");
    a.Connect<Ping>(h);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    a.Connect<Ping>(h);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    // The first warning comes with the second connection. It does not refuse the handler, which is
    // added again.
    EXPECT_EQ(log.Entries()[0].text,
              "Delegate Listener.OnPing(EventManagerTestTypes.Ping) for event EventManagerTestTypes.Ping already "
              "connected to EventManager!");
    b.Connect<Ping>(h);  // third connection: one warning per equal member
    // Two equal members are already there, so the third connection adds two warnings: 1 + 2 = 3.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // The empty braces initialise the IEvent base, and 5 goes to value.
    b.Send(Ping{{}, 5});  // subscriptions are shared by every manager
    EXPECT_EQ(l.seen, (std::vector<int>{5, 5, 5}));
    // One Disconnect removes one connection, so three are needed before the next Send reaches
    // nobody.
    for (int i = 0; i < 3; ++i) a.Disconnect<Ping>(h);
    a.Send(Ping{{}, 6});
    EXPECT_EQ(l.seen.size(), 3u);
}

TEST(EventManager, SimpleEventLifecycleAndWarnings) {
    LogCapture log;
    Listener l;
    EventManager em;
    const auto h = SimpleEventHandler::Bind(&l, &Listener::GameEnded, "GameEnded");
    em.Connect(Phase::GameEnded, h);
    em.SendEnum(Phase::GameEnded);
    // Nothing is connected to this value, so the count stays at 1.
    em.SendEnum(Phase::GameStarted);
    EXPECT_EQ(l.ended, 1);
    em.Connect(Phase::GameEnded, h);
    EXPECT_TRUE(log.Contains("Target Listener.GameEnded() already connected for event handler "
                             "EventManagerTestTypes.Phase >> GameEnded!",
                             LogLevel::Warning));
    em.Disconnect(Phase::GameEnded, h);
    // The second connection keeps the entry alive; removing the last one deletes the entry itself.
    EXPECT_TRUE(IEventManager::HasSimpleEntry(Phase::GameEnded));
    em.Disconnect(Phase::GameEnded, h);
    EXPECT_FALSE(IEventManager::HasSimpleEntry(Phase::GameEnded));
    log.Clear();
    // With the entry gone, this gives the "nonexistent" warning. An entry that exists but lacks
    // the target gives a different one, checked further down.
    em.Disconnect(Phase::GameEnded, h);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text,
              "Trying to disconnect Listener.GameEnded() from nonexistent simple event EventManagerTestTypes.Phase >> "
              "GameEnded");

    Listener other;
    em.Connect(Phase::GameStarted, SimpleEventHandler::Bind(&other, &Listener::GameEnded, "GameEnded"));
    log.Clear();
    em.Disconnect(Phase::GameStarted, h);  // same method, other target: not connected
    EXPECT_EQ(log.Entries().at(0).text,
              "Trying to remove target from Listener.GameEnded() which is not connected to event handler "
              "EventManagerTestTypes.Phase >> GameStarted!");
    em.SendEnum(Phase::GameStarted);
    EXPECT_EQ(other.ended, 1);
    // The earlier attempt removed nothing, so other is still connected and must go before it
    // leaves scope.
    em.Disconnect(Phase::GameStarted, SimpleEventHandler::Bind(&other, &Listener::GameEnded, "GameEnded"));
}

TEST(EventManager, ThrowingHandlerStopsThatDispatchOnly) {
    Listener l;
    EventManager em;
    const auto thrower = EventHandler<Boom>::Bind(&l, &Listener::Throw, "Throw");
    const auto after = EventHandler<Boom>::Bind(&l, &Listener::OnBoom, "OnBoom");
    em.Connect<Boom>(thrower);
    em.Connect<Boom>(after);
    em.Connect<Boom>(after);
    // The exception passes out of Send, and the handlers connected after the thrower are not
    // called, so seen stays empty.
    EXPECT_THROW(em.Send(Boom{}), std::runtime_error);
    EXPECT_TRUE(l.seen.empty());
    em.Disconnect<Boom>(thrower);
    em.Send(Boom{});
    // The failed dispatch left the connections intact: the same handler, connected twice, runs
    // twice.
    EXPECT_EQ(l.seen.size(), 2u);
    em.Disconnect<Boom>(after);
    em.Disconnect<Boom>(after);
}

namespace EventManagerTestTypes {
struct Tick : IEvent {};
// A free function has no target object to record into, so the count is a global.
int ticks = 0;
void CountTick(const Tick&) { ++ticks; }
}  // namespace EventManagerTestTypes

TEST(EventManager, FreeFunctionHandlersCompareByFunction) {
    LogCapture log;
    EventManager em;
    em.Connect<Tick>(EventHandler<Tick>::Function(&CountTick, "CountTick"));
    // Built separately, yet equal to the first because both wrap the same function. The warning
    // prints "static" where a class name would stand.
    em.Connect<Tick>(EventHandler<Tick>::Function(&CountTick, "CountTick"));
    EXPECT_TRUE(log.Contains("Delegate static.CountTick(EventManagerTestTypes.Tick) for event "
                             "EventManagerTestTypes.Tick already connected to EventManager!",
                             LogLevel::Warning));
    em.Disconnect<Tick>(EventHandler<Tick>::Function(&CountTick, "CountTick"));
    em.Send(Tick{});
    // Two connections less one leaves a single call.
    EXPECT_EQ(ticks, 1);
    em.Disconnect<Tick>(EventHandler<Tick>::Function(&CountTick, "CountTick"));
}
