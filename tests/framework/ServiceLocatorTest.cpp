/*
 * Checks the service locator's lookups by interface type and its separate list of indestructible
 * objects. A service is registered under the type named in the call, and TryGetService finds it
 * through the pointer type it is given. The locator is one shared instance, so the fixture clears
 * it around each test.
 */
#include "framework/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/EventManager.h"

using namespace Norvane::Framework;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {
struct IWidget {
    virtual ~IWidget() = default;
};
struct IGadget {
    virtual ~IGadget() = default;
};
// With two polymorphic bases, the two interface pointers to one object usually hold different
// addresses, so the test casts back to this type before it compares them.
struct Both : IWidget, IGadget {};
struct NeverRegistered {};

struct ServiceLocatorTest : ::testing::Test {
    // Clearing beforehand as well drops whatever tests outside this fixture registered.
    void SetUp() override { ServiceLocator::ClearAllForTests(); }
    void TearDown() override { ServiceLocator::ClearAllForTests(); }
};
}  // namespace

TEST_F(ServiceLocatorTest, MissingServiceWarnsWithQualifiedNameAndYieldsEmpty) {
    LogCapture log;
    // The pointer starts out filled, so the null check below proves that a failed lookup resets it
    // and does not leave the old value in place.
    std::shared_ptr<NeverRegistered> service = std::make_shared<NeverRegistered>();
    EXPECT_FALSE(ServiceLocator::Instance().TryGetService(service));
    EXPECT_EQ(service, nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Service of type NeverRegistered not found!");
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
}

TEST_F(ServiceLocatorTest, SecondRegistrationKeepsFirst) {
    LogCapture log;
    auto first = std::make_shared<EventManager>();
    auto second = std::make_shared<EventManager>();
    ServiceLocator::Instance().RegisterService<IEventManager>(first);
    // The key is the interface, not the object, so a different instance under the same interface
    // is refused with a warning and the first one stays.
    ServiceLocator::Instance().RegisterService<IEventManager>(second);
    EXPECT_TRUE(log.Contains("Service of type Norvane.Framework.IEventManager already registered!", LogLevel::Warning));
    std::shared_ptr<IEventManager> found;
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(found));
    EXPECT_EQ(found.get(), first.get());
}

TEST_F(ServiceLocatorTest, OneObjectUnderTwoKeys) {
    auto both = std::make_shared<Both>();
    ServiceLocator::Instance().RegisterService<IWidget>(both);
    ServiceLocator::Instance().RegisterService<IGadget>(both);
    std::shared_ptr<IWidget> w;
    std::shared_ptr<IGadget> g;
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(w));
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(g));
    EXPECT_EQ(dynamic_cast<Both*>(w.get()), both.get());
    EXPECT_EQ(dynamic_cast<Both*>(g.get()), both.get());
}

TEST_F(ServiceLocatorTest, IndestructibleListHasNoDuplicates) {
    // A plain int is enough, since the list identifies its entries by address and needs no common
    // base class.
    auto obj = std::make_shared<int>(3);
    auto& locator = ServiceLocator::Instance();
    locator.AddToIndestructible(obj);
    locator.AddToIndestructible(obj);
    EXPECT_EQ(locator.IndestructibleCount(), 1u);
    // The locator's own address merely serves as a pointer that was never added.
    locator.RemoveFromNonDestroyable(&locator);  // absent: nothing happens
    EXPECT_EQ(locator.IndestructibleCount(), 1u);
    locator.RemoveFromNonDestroyable(obj.get());
    EXPECT_EQ(locator.IndestructibleCount(), 0u);
}
