/*
 * Numbers classes from 0 in the order they are first asked for, under a lock so that all threads
 * share one numbering.
 */
#include "engine/core/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine::detail {

uint32_t ClassIndexOf(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, uint32_t> indices;
    std::lock_guard lock(mutex);
    return indices.try_emplace(type, static_cast<uint32_t>(indices.size())).first->second;
}

}  // namespace Engine::detail
