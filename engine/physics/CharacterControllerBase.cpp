#include "engine/physics/CharacterControllerBase.h"

#include <algorithm>

namespace Engine {

void VelocityNotice::Add(const void* owner, std::function<void(const Vec3&)> handler) {
    handlers_.emplace_back(owner, std::move(handler));
}

void VelocityNotice::Remove(const void* owner) {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == owner; }),
        handlers_.end());
}

void VelocityNotice::Raise(const Vec3& velocity) const {
    if (handlers_.empty()) return;
    // A handler may add or remove handlers; it runs over the list as it was.
    const auto copy = handlers_;
    for (const auto& h : copy) h.second(velocity);
}

}  // namespace Engine
