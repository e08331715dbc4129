#pragma once
// Marks the stickman that the aimed jump or dash would strike, so the player sees the hit before letting
// go: one mark for an enemy (a kill) and another for an ally (a lost level). Sits on the hero; the
// aiming previews tell it what their sweep touched.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class StrikeMark : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> enemyMark;
    Engine::Ref<Engine::SceneObject> allyMark;
    /// Where a mark sits relative to the marked stickman's position (its middle, just behind it).
    Engine::Vec3 offset{0, 1.1f, 0.6f};

    static void Describe(Engine::TypeBuilder<StrikeMark>& t);
    void Start() override;

    /// Marks `touched` when it is a living killable; anything else clears the mark.
    void Mark(Engine::SceneObject* touched);
    void Clear();
    /// The stickman marked now, or nullptr.
    Engine::SceneObject* Marked() const { return _marked.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _marked;
};

}  // namespace Zelbo
