/*
 * Drives the life of scene objects and components: activation, start, per-frame phases, timed
 * calls, coroutines and destruction. Components register into a flat list plus one list per phase
 * they override, and removal leaves a null gap so that loops by index stay valid while callbacks
 * run. Destroying has two steps: `QueueDestroy` marks its target at once, and `FlushDestroyed`
 * later runs the callbacks, frees the memory and closes the gaps.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <iterator>

#include "engine/core/SceneComponent.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
World* g_world = nullptr;
}

// Worlds nest: the newest becomes the current one and remembers its predecessor, which its
// destructor puts back, so they must be destroyed in reverse order of creation.
World::World() : previous_(g_world) {
    g_world = this;
    std::fill(std::begin(phaseGaps_), std::end(phaseGaps_), SIZE_MAX);
    scenes_.push_back(std::make_unique<Scene>("KeptAcrossLoads", -1, ""));
    kept_ = scenes_.back().get();
    kept_->loaded_ = true;
}

World::~World() {
    // Tear down every scene with its phases, then forget the world.
    while (!scenes_.empty()) {
        Scene* last = scenes_.back().get();
        // The kept scene goes last. Should it be at the back while others remain, the front one is
        // unloaded instead; once it is alone, it is unloaded itself.
        UnloadScene(last == kept_ && scenes_.size() > 1 ? *scenes_.front() : *last);
    }
    routines_.clear();
    g_world = previous_;
}

World& World::Current() {
    return *g_world;
}
bool World::Exists() {
    return g_world != nullptr;
}

void World::LogPhaseError(SceneComponent* c, const char* phase, const char* what) {
    std::string where = c ? c->TypeName() : std::string("?");
    if (c && c->Object()) where += " on '" + c->Object()->Path() + "'";
    Log::Error(std::string("Exception in ") + phase + " of " + where + ": " + what);
}

Scene& World::AddScene(std::string name, int buildIndex, std::string path) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, std::move(path)));
    return *scenes_.back();
}

void World::InjectTree(SceneObject* o) {
    Scene* scene = o->GetScene();
    // Loops by index with the size read afresh, so a component or child that injection adds to
    // this object is visited too.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        SceneComponent* c = o->components_[i].get();
        if (c->injected_ || !scene || !scene->GetInjector()) continue;
        scene->GetInjector()->InjectComponent(*c);
        // Set after the call: when injection throws, the component still counts as not injected
        // and a later pass tries it again.
        c->injected_ = true;
    }
    for (size_t i = 0; i < o->children_.size(); ++i) InjectTree(o->children_[i].get());
}

void World::ActivateScene(Scene& scene) {
    if (scene.loaded_) return;
    scene.loaded_ = true;
    try {
        // The whole scene is injected before its first root is activated. A failure takes
        // `loaded_` back, so activation can be tried again, and components already injected are
        // skipped then.
        for (size_t i = 0; i < scene.roots_.size(); ++i) InjectTree(scene.roots_[i].get());
    } catch (...) {
        scene.loaded_ = false;
        throw;
    }
    // Over a snapshot: a component may move its root into the kept scene while it is created.
    std::vector<SceneObject*> roots;
    for (const auto& r : scene.roots_) roots.push_back(r.get());
    for (SceneObject* r : roots) r->PropagateActivation(true);
}

void World::UnloadScene(Scene& scene) {
    for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) {
        (*it)->PropagateActivation(false);
    }
    // Runs the callbacks without freeing anything; the memory of the whole scene goes with the
    // clear below, so objects of one root can still reach those of another during OnDestroy.
    for (auto& r : scene.roots_) DestroyNow(r.get());
    scene.roots_.clear();
    scene.loaded_ = false;
    if (&scene == kept_) {
        scenes_.erase(
            std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == kept_; }),
            scenes_.end());
        kept_ = nullptr;
        return;
    }
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; }),
        scenes_.end());
}

Scene& World::KeptScene() {
    return *kept_;
}

void World::KeepAcrossLoads(SceneObject& object) {
    if (object.Parent()) {
        Log::Warning("Only root objects can be kept across scene loads: '" + object.Path() + "'");
        return;
    }
    if (object.GetScene() == kept_) return;
    std::unique_ptr<SceneObject> taken = object.GetScene()->TakeRoot(&object);
    if (!taken) return;
    object.SetSceneRecursive(kept_);
    kept_->roots_.push_back(std::move(taken));
}

void World::RegisterComponent(SceneComponent* c) {
    c->worldIndex_ = static_cast<uint32_t>(components_.size());
    components_.push_back(c);
    const uint8_t phases = c->type_ ? c->type_->phases : 0xFF;
    for (int p = 0; p < int(ComponentPhase::Count); ++p) {
        // The index is recorded even for a phase the component is not listed in. With phases 0b010
        // it joins the Update list alone, and its FixedUpdate index names a place that a later
        // component may take; `ForgetComponent` therefore compares the pointer before it clears a
        // place.
        c->phaseIndex_[p] = static_cast<uint32_t>(phaseLists_[p].size());
        if (phases & (1 << p)) phaseLists_[p].push_back(c);
    }
    ++liveComponents_;
}

void World::ForgetComponent(SceneComponent* c) {
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
        // A null takes the place because erasing would shift the entries under a running phase
        // loop. The identity check above makes a second call do nothing, so the live count drops
        // once.
        components_[c->worldIndex_] = nullptr;
        componentsGap_ = std::min<size_t>(componentsGap_, c->worldIndex_);
        for (int p = 0; p < int(ComponentPhase::Count); ++p)
            if (c->phaseIndex_[p] < phaseLists_[p].size() && phaseLists_[p][c->phaseIndex_[p]] == c) {
                phaseLists_[p][c->phaseIndex_[p]] = nullptr;
                phaseGaps_[p] = std::min<size_t>(phaseGaps_[p], c->phaseIndex_[p]);
            }
        --liveComponents_;
    }
}

void World::RunAwakeAndEnable(SceneComponent* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        SafeCall(c, "Awake", [&] { c->Awake(); });
    }
    // Read after Awake, which may have disabled the component, deactivated its object or destroyed
    // it.
    if (c->enabled_ && !c->enabledActive_ && c->object_->ActiveInHierarchy() && !c->destroyed_) {
        c->enabledActive_ = true;
        SafeCall(c, "OnEnable", [&] { c->OnEnable(); });
        // OnEnable may have disabled the component again.
        if (c->enabledActive_) SetListening(c, true);
        // Queued even if OnEnable switched it off, and possibly twice after off and on again;
        // `StartPending` sorts out both with its checks.
        if (!c->started_) startQueue_.push_back(Ref<SceneComponent>(c));
    }
}

void World::RunDisable(SceneComponent* c) {
    if (!c->enabledActive_) return;
    c->enabledActive_ = false;
    SetListening(c, false);
    SafeCall(c, "OnDisable", [&] { c->OnDisable(); });
    // A component merely disabled on an active object keeps its routines; they stop when the
    // object itself is inactive.
    if (!c->object_->ActiveInHierarchy()) StopRoutines(c, nullptr);
}

void World::SetListening(SceneComponent* c, bool listening) {
    if (!c->type_ || c->type_->listeners.empty() || c->listening_ == listening) return;
    Scene* scene = c->object_->GetScene();
    Injector* injector = scene ? scene->GetInjector() : nullptr;
    if (!injector) {
        LogPhaseError(c, "listening", "its scene has no container to subscribe its signal listeners");
        return;
    }
    c->listening_ = listening;
    SafeCall(c, listening ? "subscribing listeners" : "unsubscribing listeners",
             [&] { injector->SetListening(*c, listening); });
}

void World::StartPending() {
    std::vector<Ref<SceneComponent>> queue;
    // Swapped out first: a component enabled during a Start lands in the fresh queue and starts
    // with the next call.
    queue.swap(startQueue_);
    for (const auto& r : queue) {
        SceneComponent* c = r.Get();
        if (!c || c->started_ || !c->enabledActive_ || c->destroyed_) continue;
        c->started_ = true;
        SafeCall(c, "Start", [&] { c->Start(); });
    }
}

namespace {
// Components live wherever the heap put them; with thousands of them a phase loop waits on memory at each
// one. Asking for a component a few places ahead (its first line, with the virtual table pointer and the
// state flags, and the line where a derived class's own fields begin) hides most of that wait.
constexpr size_t kPrefetchAhead = 8;
inline void Prefetch(const SceneComponent* c) {
    if (!c) return;
    const auto* p = reinterpret_cast<const char*>(c);
    __builtin_prefetch(p);
    __builtin_prefetch(p + sizeof(SceneComponent));
}
}  // namespace

// `count` is fixed on entry, so a component registered by a callback waits for the next pass.
// `FlushDestroyed` must not be called from a phase, since it shortens the list while `count`
// stays.
#define ZELBO_FOR_EACH_RUNNING(PHASE, NAME)                                      \
    const auto& list = phaseLists_[int(ComponentPhase::PHASE)];                  \
    const size_t count = list.size();                                            \
    for (size_t i = 0; i < count; ++i) {                                         \
        if (i + kPrefetchAhead < count) Prefetch(list[i + kPrefetchAhead]);      \
        SceneComponent* c = list[i];                                             \
        if (!c || !c->started_ || !c->enabledActive_ || c->destroyed_) continue; \
        SafeCall(c, NAME, [c] { c->PHASE(); });                                  \
    }

void World::FixedUpdateAll() {
    ZELBO_FOR_EACH_RUNNING(FixedUpdate, "FixedUpdate")
}
void World::UpdateAll() {
    ZELBO_FOR_EACH_RUNNING(Update, "Update")
}
void World::LateUpdateAll() {
    ZELBO_FOR_EACH_RUNNING(LateUpdate, "LateUpdate")
}
#undef ZELBO_FOR_EACH_RUNNING

// Walks the full list instead of a phase list and does not ask for `started_`, so an enabled
// component hears of a pause even before its Start.
void World::NotifyPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        SceneComponent* c = components_[i];
        if (c && c->enabledActive_ && !c->destroyed_)
            SafeCall(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        SceneComponent* c = components_[i];
        if (c && c->enabledActive_ && !c->destroyed_)
            SafeCall(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

// ---- timed calls ----

uint32_t World::ScheduleCall(SceneComponent* c, int method, float delay, float rate) {
    uint32_t slot;
    if (!freeTimerSlots_.empty()) {
        slot = freeTimerSlots_.back();
        freeTimerSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(timerSlots_.size());
        timerSlots_.emplace_back();
    }
    timerSlots_[slot] = TimerSlot{Ref<SceneComponent>(c), method, rate, true};
    c->timers_.push_back(slot);
    // A negative delay counts as 0: at game time 10, a delay of -1 is due at 10 and one of 2.5 at
    // 12.5.
    timerHeap_.push(TimerEntry{Time::GameTime() + std::max(0.0f, delay), timerSeq_++, slot});
    return slot;
}

// A negative `method` cancels all the component's calls. The heap gives access to its top alone,
// so the slot is marked dead and stays reserved until `RunTimedCalls` pops the entry; reusing it
// sooner would let the old entry fire the new call.
void World::CancelCalls(SceneComponent* c, int method) {
    auto& list = c->timers_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](uint32_t slot) {
                                  TimerSlot& s = timerSlots_[slot];
                                  if (method >= 0 && s.method != method) return false;
                                  s.live = false;
                                  return true;
                              }),
               list.end());
}

bool World::HasCalls(const SceneComponent* c, int method) const {
    for (uint32_t slot : c->timers_)
        if (timerSlots_[slot].live && (method < 0 || timerSlots_[slot].method == method)) return true;
    return false;
}

void World::RunTimedCalls() {
    const double now = Time::GameTime();
    while (!timerHeap_.empty() && timerHeap_.top().due <= now) {
        const TimerEntry entry = timerHeap_.top();
        timerHeap_.pop();
        TimerSlot& slot = timerSlots_[entry.slot];
        SceneComponent* c = slot.owner.Get();
        if (!slot.live || !c || c->destroyed_) {
            // Cancelled or destroyed: the slot returns to the pool.
            if (c) {
                auto& list = c->timers_;
                list.erase(std::remove(list.begin(), list.end(), entry.slot), list.end());
            }
            slot = TimerSlot{};
            freeTimerSlots_.push_back(entry.slot);
            continue;
        }
        const MethodInfo& m = c->type_->methods[static_cast<size_t>(slot.method)];
        if (slot.rate > 0) {
            // The next due time counts from the last one, not from now, so missed calls are made
            // up: due 1.0, rate 0.5 and now 2.1 give calls for 1.0, 1.5 and 2.0 in this pass, and
            // 2.5 remains. Pushed before the method runs, so the method can cancel its own
            // repetition.
            timerHeap_.push(TimerEntry{entry.due + slot.rate, timerSeq_++, entry.slot});
        } else {
            // A single call is done before it runs, so that the method may schedule itself again.
            auto& list = c->timers_;
            list.erase(std::remove(list.begin(), list.end(), entry.slot), list.end());
            slot = TimerSlot{};
            freeTimerSlots_.push_back(entry.slot);
        }
        // `m.call` casts its pointer back to the described class, so it needs the address of the
        // whole object, which dynamic_cast to void* yields even where SceneComponent is not at its
        // start. The method may schedule calls and reallocate `timerSlots_`, so `slot` is not used
        // from here on.
        SafeCall(c, m.name.c_str(), [&] { m.call(dynamic_cast<void*>(c)); });
    }
}

// ---- routines ----

RoutineHandle World::StartRoutine(SceneComponent* c, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    RoutineEntry entry{Ref<SceneComponent>(c), std::move(routine), state};
    // A routine runs at once up to its first wait.
    entry.routine.GetHandle().promise().wait = RoutineWait::None;
    // Kept only if it is still waiting; for one that ran to its end or failed, the handle's state
    // already reads done.
    if (Step(entry)) routines_.push_back(std::move(entry));
    return RoutineHandle(state);
}

bool World::Step(RoutineEntry& e) {
    auto h = e.routine.GetHandle();
    SafeCall(e.owner.Get(), "routine", [&] { h.resume(); });
    auto& p = h.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            LogPhaseError(e.owner.Get(), "routine", ex.what());
        } catch (...) {
            LogPhaseError(e.owner.Get(), "routine", "unknown exception");
        }
        p.error = nullptr;
        e.state->done = true;
        return false;
    }
    if (h.done()) {
        e.state->done = true;
        return false;
    }
    return true;
}

// With `only` null, every routine of the component is stopped. Entries are just marked, and
// `RunRoutines` erases them after its pass, so positions do not shift under it.
void World::StopRoutines(SceneComponent* c, const RoutineState* only) {
    for (auto& e : routines_) {
        if (e.owner.RawUnchecked() != c || (only && e.state.get() != only)) continue;
        e.state->stopped = true;
        e.state->done = true;
    }
}

void World::RunRoutines() {
    const int frame = Time::FrameCount();
    // Routines started during the pass are appended past `count` and get their turn on the next
    // one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.state->done) continue;
        SceneComponent* owner = e.owner.Get();
        if (!owner || owner->destroyed_) {
            e.state->done = true;
            continue;
        }
        auto& p = e.routine.GetHandle().promise();
        if (p.frame >= frame) continue;
        bool ready = false;
        switch (p.wait) {
            case RoutineWait::None:
            case RoutineWait::Frame:
                ready = true;
                break;
            case RoutineWait::GameSeconds:
                ready = Time::GameTime() >= p.until;
                break;
            case RoutineWait::RealSeconds:
                ready = Time::RealtimeSinceStartup() >= p.until;
                break;
            case RoutineWait::Condition:
                ready = !p.condition || p.condition();
                break;
            case RoutineWait::Other:
                ready = !p.other || p.other->done;
                break;
        }
        if (!ready) continue;
        // Step may start new routines and grow the list; take the entry out while it runs.
        RoutineEntry running = std::move(routines_[i]);
        const bool alive = Step(running);
        if (!alive) running.state->done = true;
        // Looked up again by index, as the list may have been reallocated and `e` may dangle by
        // now.
        routines_[i] = std::move(running);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& e) { return e.state->done; }),
                    routines_.end());
}

// ---- destruction ----

void World::QueueDestroy(SceneObject* o) {
    // An object inside a subtree that is already queued returns here. A child queued before its
    // parent leaves both in the list, and the child is then handled first.
    if (o->destroyed_) return;
    destroyObjects_.push_back(o);
    StructureVersion::Bump(o);
    // The whole subtree reads as destroyed from now on; its phases run at the end of the frame.
    struct Mark {
        static void Tree(SceneObject* x) {
            x->destroyed_ = true;
            for (auto& c : x->components_) c->destroyed_ = true;
            for (auto& child : x->children_) Tree(child.get());
        }
    };
    Mark::Tree(o);
}

void World::QueueDestroy(SceneComponent* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    StructureVersion::Bump(c->object_);
    destroyComponents_.push_back(c);
}

void World::DestroyComponentNow(SceneComponent* c) {
    c->destroyed_ = true;
    StructureVersion::Bump(c->object_);
    if (c->enabledActive_) {
        c->enabledActive_ = false;
        SetListening(c, false);
        SafeCall(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (c->awoken_) SafeCall(c, "OnDestroy", [&] { c->OnDestroy(); });
    // Comes after the callbacks, so calls and routines that OnDisable or OnDestroy started are
    // dropped as well.
    CancelCalls(c, -1);
    StopRoutines(c, nullptr);
    c->life_->alive = false;
    ForgetComponent(c);
}

void World::DestroyNow(SceneObject* o) {
    o->destroyed_ = true;
    StructureVersion::Bump(o);
    // Children go before the object's own components. Nothing is freed here: the caller releases
    // the tree afterwards.
    for (auto& child : o->children_) DestroyNow(child.get());
    for (auto& c : o->components_) DestroyComponentNow(c.get());
    o->life_->alive = false;
}

namespace {
// Removes the gaps of `list` from `firstGap` on (what comes before it stays in place) and gives each
// component that moved its new place.
template <class Place>
void CloseGaps(std::vector<SceneComponent*>& list, size_t& firstGap, Place place) {
    if (firstGap < list.size()) {
        // For A, null, B, null, C with the first gap at 1, this leaves A, B, C; B is told place 1
        // and C place 2, and A is not touched.
        list.erase(std::remove(list.begin() + static_cast<std::ptrdiff_t>(firstGap), list.end(), nullptr),
                   list.end());
        for (size_t i = firstGap; i < list.size(); ++i) place(list[i], i);
    }
    firstGap = SIZE_MAX;
}
}  // namespace

void World::FlushDestroyed() {
    // Callbacks may queue further destruction, which lands in the emptied lists; the loop goes on
    // until both stay empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<SceneComponent*> comps;
        comps.swap(destroyComponents_);
        for (SceneComponent* c : comps) {
            if (!c->life_->alive) continue;
            SceneObject* o = c->object_;
            DestroyComponentNow(c);
            auto& list = o->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<SceneObject*> objects;
        objects.swap(destroyObjects_);
        for (SceneObject* o : objects) {
            if (!o->life_->alive) continue;  // went with a subtree destroyed earlier in this loop
            DestroyNow(o);
            // `owned` frees the object with its whole subtree at the end of this iteration, after
            // the callbacks have run.
            std::unique_ptr<SceneObject> owned = o->DetachFromParent();
        }
    }
    // Positions are renumbered along with the move; with a stale index `ForgetComponent` would
    // miss the component and leave its pointer in the list.
    CloseGaps(components_, componentsGap_, [](SceneComponent* c, size_t i) { c->worldIndex_ = uint32_t(i); });
    for (int p = 0; p < int(ComponentPhase::Count); ++p)
        CloseGaps(phaseLists_[p], phaseGaps_[p],
                  [p](SceneComponent* c, size_t i) { c->phaseIndex_[p] = uint32_t(i); });
}

}  // namespace Engine
