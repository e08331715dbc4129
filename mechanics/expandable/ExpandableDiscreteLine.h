#pragma once
// A line of pieces side by side along the root's local x, gapBetween apart (the segments of a blade):
// growing adds pieces at the end, reducing takes them from the end, and a cut releases every piece from
// a position on, closing the gap. Unless one-sided, the root then slides (over 0.5 s) so that the line
// is centred on the root's parent.
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "mechanics/expandable/ExpandableBase.h"

namespace Tovik_Expandable {

class ExpandableEntityBase;

class ExpandableDiscreteLine : public ExpandableBase {
public:
    Engine::TemplateRef entityTemplate;
    float gapBetween = 0.5f;

    static void Describe(Engine::TypeBuilder<ExpandableDiscreteLine>& t);

    bool OneSidedBlade() const { return _oneSidedBlade; }
    void SetOneSidedBlade(bool oneSided) { _oneSidedBlade = oneSided; }
    /// The pieces in order along local x.
    const std::vector<Engine::Ref<ExpandableEntityBase>>& Entities() const { return _entities; }
    int TotalEntities() const { return static_cast<int>(_entities.size()); }
    /// Local x of the last piece, or -gapBetween when there is none.
    float LastLocalX() const;

    void Init(Engine::SceneObject* root, float unitSize, int startSize) override;
    void Grow(int units) override;
    void Reduce(int units) override;
    /// Re-spaces the pieces from local x 0, then centres the line.
    void AlignEntities();
    /// Slides the root so that the mean of the pieces' local x sits on the parent (not when one-sided).
    void SyncEntities();
    /// Releases the piece and every other piece at its local x: gravity on, free, detached, gone 2 s later.
    void RemoveEntity(ExpandableEntityBase* entity);
    /// Releases every piece at or beyond xPos on the side of its sign, then closes the gap.
    void RemoveEntitiesFrom(float xPos);

private:
    void DropDeadEntities();

    bool _oneSidedBlade = false;
    std::vector<Engine::Ref<ExpandableEntityBase>> _entities;
    Engine::TweenHandle _sync;
};

}  // namespace Tovik_Expandable
