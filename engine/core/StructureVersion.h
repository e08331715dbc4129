#pragma once
// Counts the changes of the scene's structure that lookups along the hierarchy depend on: an object
// re-parented or added under another, a component added, an object or a component destroyed. Caches of
// such lookups (a UI rectangle's parent rectangle and canvas) keep the count they were made at and are
// made again when it moved on.
#include <cstdint>

namespace Engine {

class StructureVersion {
public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace Engine
