#pragma once
// The shape logic of a group of identical pieces that grows and shrinks during play, kept as a
// configuration record that a scene component initialises with its own object as the root. The record
// holds the shape's state (its pieces), so one record serves one root at a time; each initialisation
// starts it afresh.
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace Tovik_Expandable {

class ExpandableBase {
public:
    /// Pieces per unit of growth (lines only).
    float UnitSize = 1;
    /// Units created at initialisation.
    int StartSize = 0;
    /// Pieces added by Grow minus pieces removed by Reduce (lines only; cuts leave it as it is).
    int CurrentSize = 0;
    /// The object under which the pieces live.
    Engine::Ref<Engine::SceneObject> Root;

    virtual ~ExpandableBase() = default;
    static void Describe(Engine::TypeBuilder<ExpandableBase>& t);
    virtual void Init(Engine::SceneObject* root, float unitSize, int startSize);
    virtual void Grow(int /*units*/) {}
    virtual void Reduce(int /*units*/) {}

protected:
    /// A copy of `piece` under `root` at the root's world position with the given world rotation; its
    /// piece component, or nullptr (logged, copy removed) when the template has none.
    static class ExpandableEntityBase* CopyPiece(const Engine::TemplateRef& piece, Engine::SceneObject& root,
                                                 const Engine::Quat& rotation, const char* owner);
};

}  // namespace Tovik_Expandable
