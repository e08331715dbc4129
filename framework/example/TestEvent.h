#pragma once
// The usage example's own typed event.
#include "framework/IEvent.h"

/// Two numbers, set by the constructor.
struct TestEvent : Norvane::Framework::IEvent {
    TestEvent(int data1, int data2) : Data1(data1), Data2(data2) {}
    int Data1;
    int Data2;
};
