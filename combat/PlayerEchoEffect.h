#pragma once
// Leaves short-lived copies of an effect object at the hero's position at a fixed interval.
#include <cstdint>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class PlayerEchoEffect : public Engine::SceneComponent {
public:
    float startTimeBetweenSpawns = 0.05f;
    /// The object copied: a template kept in the scene (usually inactive). Its description is taken at
    /// the first copy and again whenever the structure of its subtree changes or another object is set.
    Engine::Ref<Engine::SceneObject> echo;

    static void Describe(Engine::TypeBuilder<PlayerEchoEffect>& t);
    void Update() override;

private:
    Engine::SceneObject* Spawn(Engine::SceneObject& original);

    float _timeBetweenSpawns = 0;
    // The last description of `echo` (empty when it refers to objects outside it: those are copied
    // from the live object every time) and what it was taken from.
    Engine::TemplateRef _described;
    Engine::Ref<Engine::SceneObject> _describedFrom;
    uint64_t _describedVersion = 0;
};

}  // namespace Zelbo
