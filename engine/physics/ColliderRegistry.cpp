#include "engine/physics/ColliderRegistry.h"

#include "engine/physics/Collider.h"

namespace Engine {

ColliderRegistry& ColliderRegistry::Instance() {
    static ColliderRegistry registry;
    return registry;
}

int ColliderRegistry::IndexOf(Collider* collider) {
    auto it = indices_.find(collider);
    // A new collider may live where a destroyed one did: it gets an index of its own.
    if (it != indices_.end() && colliders_[static_cast<size_t>(it->second)].Get() == collider)
        return it->second;
    const int index = static_cast<int>(colliders_.size());
    colliders_.emplace_back(collider);
    indices_[collider] = index;
    return index;
}

Collider* ColliderRegistry::At(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= colliders_.size()) return nullptr;
    return colliders_[static_cast<size_t>(index)].Get();
}

}  // namespace Engine
