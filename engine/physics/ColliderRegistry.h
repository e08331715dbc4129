#pragma once
// Small stable numbers for colliders, so that particle contacts can name a collider by index and
// handlers can find it again (or learn that it is gone).
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Collider;

class ColliderRegistry {
public:
    static ColliderRegistry& Instance();
    /// The collider's index, given on first use.
    int IndexOf(Collider* collider);
    /// The collider behind an index, or nullptr when the index is unknown or its collider is gone.
    Collider* At(int index) const;

private:
    std::vector<Ref<Collider>> colliders_;
    std::unordered_map<const Collider*, int> indices_;
};

}  // namespace Engine
