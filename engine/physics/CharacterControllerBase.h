#pragma once
// Base of physics character controllers built on a CharacterMover: a jump and a landing notice for
// listeners, each with a velocity, and the three queries a controller answers.
#include <functional>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {

/// A list of velocity handlers; a listener adds its handler when enabled and removes it (by owner) when
/// disabled.
class VelocityNotice {
public:
    void Add(const void* owner, std::function<void(const Vec3&)> handler);
    void Remove(const void* owner);
    void Raise(const Vec3& velocity) const;
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<const void*, std::function<void(const Vec3&)>>> handlers_;
};

class CharacterControllerBase : public SceneComponent {
public:
    VelocityNotice OnJump;
    VelocityNotice OnLand;
    virtual Vec3 GetVelocity() const = 0;
    virtual Vec3 GetMovementVelocity() const = 0;
    virtual bool IsGrounded() const = 0;
};

}  // namespace Engine
