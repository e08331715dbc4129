/*
 * Holds the settings shared by expandable shapes and the helper that creates their pieces. Init
 * must run before pieces are made, because it stores the root they are parented to; a derived
 * shape extends it to build its starting pieces.
 */
#include "mechanics/expandable/ExpandableBase.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "mechanics/expandable/ExpandableEntityBase.h"

namespace Tovik_Expandable {

void ExpandableBase::Describe(Engine::TypeBuilder<ExpandableBase>& t) {
    t.Field("UnitSize", &ExpandableBase::UnitSize);
    t.Field("StartSize", &ExpandableBase::StartSize);
    t.Field("CurrentSize", &ExpandableBase::CurrentSize);
}

void ExpandableBase::Init(Engine::SceneObject* root, float unitSize, int startSize) {
    Root = root;
    UnitSize = unitSize;
    StartSize = startSize;
}

// Hands back the piece component rather than the object, so a non-null result is known to be
// usable as a piece. `owner` serves only to name the caller in the log.
ExpandableEntityBase* ExpandableBase::CopyPiece(const Engine::TemplateRef& piece, Engine::SceneObject& root,
                                                const Engine::Quat& rotation, const char* owner) {
    if (!piece) {
        Engine::Log::Error(std::string(owner) + ": entityTemplate is not set");
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(piece, root.Position(), rotation, &root);
    if (!copy) return nullptr;
    if (auto* entity = copy->GetComponent<ExpandableEntityBase>()) return entity;
    Engine::Log::Error(std::string(owner) + ": entityTemplate '" + piece.path +
                       "' has no Tovik_Expandable.ExpandableEntityBase on its root");
    // Removed so that a copy the shape cannot track does not stay under the root.
    copy->Destroy();
    return nullptr;
}

}  // namespace Tovik_Expandable
