/*
 * Stamps a new version on an object and its ancestors when structure changes, and lets a cached
 * lookup compare its root's version to learn whether it has gone stale.
 */
#include "engine/core/StructureVersion.h"

#include "engine/core/SceneObject.h"

namespace Engine {
namespace {
const SceneObject* RootOf(const SceneObject* o) {
    while (o->Parent()) o = o->Parent();
    return o;
}
}  // namespace

void StructureVersion::Bump(SceneObject* o) {
    const uint64_t v = Next();
    for (; o; o = o->Parent()) o->subtreeVersion_ = v;
}

bool AncestryStamp::Holds(const SceneObject* o) const {
    if (checkedAt_ == StructureVersion::Current()) return true;
    if (!o) return false;
    const SceneObject* root = RootOf(o);
    if (root != root_ || root->SubtreeVersion() != rootVersion_) return false;
    // Remembering the current count lets the next check return at once until something changes
    // again.
    checkedAt_ = StructureVersion::Current();
    return true;
}

void AncestryStamp::Take(const SceneObject* o) {
    checkedAt_ = StructureVersion::Current();
    root_ = o ? RootOf(o) : nullptr;
    rootVersion_ = root_ ? root_->SubtreeVersion() : 0;
}

}  // namespace Engine
