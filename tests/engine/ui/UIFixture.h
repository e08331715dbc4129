/*
 * Gives UI tests a started runtime, helpers that build canvases and rectangles, and simulated
 * touches. A touch is queued in QueuedPointer and handed over when the next frame polls it, so
 * input has an effect only once Frames runs; Down, Move and Up do both steps. Derived fixtures
 * call SetUp of this class before building anything, because the scene pointer is null until then.
 */
#pragma once
// A headless runtime with an empty-ish scene to build UI into, and a pointer driven frame by frame.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "support/Fixtures.h"

namespace UITest {

/// Delivers the events queued since the previous frame.
class QueuedPointer : public Engine::InputSource {
public:
    // Appends to what the caller already has and then empties the queue, so each event is
    // delivered once, in the order it was queued.
    void Poll(int, std::vector<Engine::InputEvent>& out) override {
        out.insert(out.end(), next_.begin(), next_.end());
        next_.clear();
    }
    void Queue(Engine::InputEvent::Action action, Engine::Vec2 p) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::Pointer;
        e.action = action;
        e.position = p;
        e.hasPosition = true;
        next_.push_back(e);
    }

private:
    std::vector<Engine::InputEvent> next_;
};

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(h.runtime->Start("Probe"));
        Frames(1);
        scene = h.runtime->Scenes().GetActiveScene();
        ASSERT_NE(scene, nullptr);
    }
    // The screen size is static and outlives the test, so one that changed it would otherwise pass
    // its size on to the next.
    void TearDown() override { Engine::Screen::SetSize(540, 960); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.runtime->Frame(1.0 / 60.0, &pointer);
    }
    // One frame each.
    void Down(Engine::Vec2 p) { Step(Engine::InputEvent::Action::Down, p); }
    void Move(Engine::Vec2 p) { Step(Engine::InputEvent::Action::Move, p); }
    void Up(Engine::Vec2 p) { Step(Engine::InputEvent::Action::Up, p); }
    // Queue before running the frame; the other way round the event would arrive one frame late.
    void Step(Engine::InputEvent::Action a, Engine::Vec2 p) {
        pointer.Queue(a, p);
        Frames(1);
    }
    void Tap(Engine::Vec2 p) {
        Down(p);
        Up(p);
    }

    Engine::SceneObject* MakeCanvas(int sortOrder = 0) {
        Engine::SceneObject* o = scene->CreateObject("Canvas");
        o->AddComponent<Engine::UICanvas>()->sortOrder = sortOrder;
        return o;
    }
    /// An element with a rectangle; position is the pivot's place relative to the parent's pivot.
    Engine::SceneObject* MakeRect(Engine::SceneObject* parent, const std::string& name, Engine::Vec2 position,
                                  Engine::Vec2 size, Engine::Vec2 anchor = {0.5f, 0.5f},
                                  Engine::Vec2 pivot = {0.5f, 0.5f}) {
        Engine::SceneObject* o = scene->CreateObject(name, parent);
        o->SetLocalPosition(Engine::Vec3(position, 0));
        auto* r = o->AddComponent<Engine::UIRect>();
        // Equal anchors make the rectangle's size plain sizeDelta. Tests that pull the anchors
        // apart get the anchored span plus sizeDelta: -40 on a 540-wide parent gives 500.
        r->anchorMin = r->anchorMax = anchor;
        r->pivot = pivot;
        r->sizeDelta = size;
        return o;
    }
    // Dereferences the current system unchecked, so it may be called only after SetUp has started
    // the runtime.
    Engine::UISystem& UI() { return *Engine::UISystem::Current(); }

    Fixture::Harness h;
    QueuedPointer pointer;
    Engine::Scene* scene = nullptr;
};

}  // namespace UITest
