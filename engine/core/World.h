#pragma once
// The live scenes and every component in them: runs the lifecycle phases, timed calls and routines,
// and removes what was destroyed at the end of the frame.
#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of this process (the most recently created one that still lives).
    static World& Current();
    static bool Exists();

    // Scenes.
    /// Adds a scene that is not yet activated; its objects are built before `ActivateScene`.
    Scene& AddScene(std::string name, int buildIndex, std::string path);
    /// Injects every component of the scene, then runs the creation and enable phases in hierarchy order.
    /// A failed injection (an exception) leaves the scene not activated, with none of its phases run.
    void ActivateScene(Scene& scene);
    /// Destroys the scene's objects now (disable and destroy phases) and removes it.
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    /// The scene of objects kept across scene loads; always loaded.
    Scene& KeptScene();
    /// Moves a root object into the kept scene.
    void KeepAcrossLoads(SceneObject& object);

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& s : scenes_)
            if (s->IsLoaded())
                if (T* t = s->FindComponent<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& s : scenes_)
            if (s->IsLoaded()) {
                auto part = s->FindComponents<T>(includeInactive);
                out.insert(out.end(), part.begin(), part.end());
            }
        return out;
    }

    /// Runs `f` for a component's phase; an exception is logged with the component and object named.
    template <class F>
    static void SafeCall(SceneComponent* c, const char* phase, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogPhaseError(c, phase, e.what());
        } catch (...) {
            LogPhaseError(c, phase, "unknown exception");
        }
    }
    static void LogPhaseError(SceneComponent* c, const char* phase, const char* what);

    /// Injects every component of a tree that has not been injected yet (placing copies into a scene);
    /// throws what the scene's injector throws.
    void InjectTree(SceneObject* o);

    size_t ComponentCount() const { return liveComponents_; }
    size_t PendingTimedCalls() const { return timerHeap_.size(); }

private:
    friend class SceneObject;
    friend class SceneComponent;
    friend class Runtime;

    // Frame phases, called by the runtime in frame order.
    void StartPending();
    void FixedUpdateAll();
    void UpdateAll();
    void RunTimedCalls();
    void RunRoutines();
    void LateUpdateAll();
    void FlushDestroyed();
    void NotifyPause(bool paused);
    void NotifyQuit();

    struct TimerSlot {
        Ref<SceneComponent> owner;
        int method = -1;
        float rate = 0;
        bool live = false;
    };
    struct TimerEntry {
        double due;
        uint64_t seq;
        uint32_t slot;
        bool operator>(const TimerEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct RoutineEntry {
        Ref<SceneComponent> owner;
        Routine routine;
        std::shared_ptr<RoutineState> state;
    };

    void RegisterComponent(SceneComponent* c);
    void ForgetComponent(SceneComponent* c);
    void RunAwakeAndEnable(SceneComponent* c);
    void RunDisable(SceneComponent* c);
    void SetListening(SceneComponent* c, bool listening);
    void QueueDestroy(SceneObject* o);
    void QueueDestroy(SceneComponent* c);
    void DestroyNow(SceneObject* o);
    void DestroyComponentNow(SceneComponent* c);

    uint32_t ScheduleCall(SceneComponent* c, int method, float delay, float rate);
    void CancelCalls(SceneComponent* c, int method);  // method -1: all
    bool HasCalls(const SceneComponent* c, int method) const;
    RoutineHandle StartRoutine(SceneComponent* c, Routine routine);
    bool Step(RoutineEntry& e);
    void StopRoutines(SceneComponent* c, const RoutineState* only);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* kept_ = nullptr;
    std::vector<SceneComponent*> components_;
    // For each per-frame phase, the components whose class overrides it, in the order of components_
    // (with the same gaps until the end of the frame): the phase loops visit only these.
    std::vector<SceneComponent*> phaseLists_[int(ComponentPhase::Count)];
    size_t liveComponents_ = 0;
    // Where the first gap of components_ and of each phase list is (SIZE_MAX: none): the flush at the
    // end of a frame closes only the lists that have gaps, from their first one on.
    size_t componentsGap_ = SIZE_MAX;
    size_t phaseGaps_[int(ComponentPhase::Count)];  // all SIZE_MAX at first (set in the constructor)
    std::vector<Ref<SceneComponent>> startQueue_;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<SceneComponent*> destroyComponents_;
    std::vector<TimerSlot> timerSlots_;
    std::vector<uint32_t> freeTimerSlots_;
    std::priority_queue<TimerEntry, std::vector<TimerEntry>, std::greater<>> timerHeap_;
    uint64_t timerSeq_ = 0;
    std::vector<RoutineEntry> routines_;
    World* previous_ = nullptr;
};

}  // namespace Engine
