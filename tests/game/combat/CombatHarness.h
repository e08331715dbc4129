/*
 * Starts a runtime on one scene, steps it one frame and keeps the type names of fired signals in
 * order, so tests can count them or check their sequence. The observer captures the Level's
 * address, so the destructor removes it before the journal is destroyed.
 */
#pragma once
// A runtime over the game's own assets with one dash level loaded, and a journal of every signal fired.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/di/SignalHub.h"
#include "support/Fixtures.h"

namespace CombatTest {

struct Level : Fixture::Harness {
    std::vector<std::string> fired;
    int observer;
    explicit Level(const std::string& scene) : Fixture::Harness(ZELBO_SOURCE_ASSETS) {
        // Registered ahead of Start, so the signals of the scene's own start are journaled too.
        observer = Engine::SignalHub::AddObserver(
            [this](const Engine::TypeInfo& type, const void*) { fired.push_back(type.name); });
        runtime->Start(scene);
        Frames(1);
    }
    ~Level() { Engine::SignalHub::RemoveObserver(observer); }
    Engine::SignalHub& Hub() { return *runtime->Project().Hub(); }
    template <class T>
    T* Find() {
        return runtime->GetWorld().FindComponent<T>(true);
    }
    template <class T>
    std::vector<T*> FindAll() {
        return runtime->GetWorld().FindComponents<T>(true);
    }
    int Count(const std::string& signal) const {
        int n = 0;
        for (const auto& s : fired) n += s == signal;
        return n;
    }
};

}  // namespace CombatTest
