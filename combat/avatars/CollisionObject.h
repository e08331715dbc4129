#pragma once
// A lethal object: a stickman that enters a trigger carrying an active one dies.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik_Elimination {

class ICollisionObject {
public:
    virtual ~ICollisionObject() = default;
    virtual bool IsActive() const = 0;
};

class CollisionObject : public Engine::SceneComponent, public ICollisionObject {
public:
    static void Describe(Engine::TypeBuilder<CollisionObject>& t);
    bool IsActive() const override { return _isActive; }

private:
    Engine::SignalHub* _signalBus = nullptr;  // injected
    bool _isActive = true;
};

}  // namespace Tovik_Elimination
