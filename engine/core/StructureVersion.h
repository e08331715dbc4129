#pragma once
// Counts the changes of the scene's structure that lookups along the hierarchy depend on: an object
// re-parented or added under another, a component added, an object or a component destroyed. Every
// object keeps the version of the last such change in its subtree (itself, its components, anything
// below), so a cache of lookups in one tree (a canvas's layout, a UI rectangle's parent rectangle and
// canvas) is made again only when that tree changed, not when a ragdoll or a particle appeared elsewhere.
#include <cstdint>

namespace Engine {

class SceneObject;

class StructureVersion {
public:
    /// Moves on at every change anywhere.
    static uint64_t Current() { return value_; }
    /// A version never handed out before (every object starts with one).
    static uint64_t Next() { return ++value_; }
    /// Records a change at `o`: it and each object above it take a new version.
    static void Bump(SceneObject* o);

private:
    static inline uint64_t value_ = 1;
};

/// Whether lookups made along an object's path up to its scene root still hold: they do until the
/// structure of that root's tree changes. Answered from the global count when nothing changed anywhere;
/// after a change it walks up the path once and compares its root's version.
class AncestryStamp {
public:
    bool Holds(const SceneObject* o) const;
    /// Marks lookups made now for `o`.
    void Take(const SceneObject* o);

private:
    mutable uint64_t checkedAt_ = 0;
    const SceneObject* root_ = nullptr;
    uint64_t rootVersion_ = 0;
};

}  // namespace Engine
