#pragma once
// A vertical stack of pieces yGap apart on the root: every Grow adds exactly one piece on top and every
// Reduce takes exactly one off, whatever the units; listeners of OnModifiedStack hear the new top.
#include <vector>

#include "engine/core/CallbackList.h"
#include "mechanics/expandable/ExpandableBase.h"

namespace Tovik_Expandable {

class ExpandableEntityBase;

class ExpandableStack : public ExpandableBase {
public:
    Engine::TemplateRef entityTemplate;
    /// Height of one piece.
    float yGap = 1;
    /// Told the new LastY after every grow and reduce.
    Engine::CallbackList<float> OnModifiedStack;

    static void Describe(Engine::TypeBuilder<ExpandableStack>& t);

    /// The pieces from bottom to top.
    const std::vector<Engine::Ref<ExpandableEntityBase>>& Entities() const { return _entities; }
    /// Local height where the next piece goes.
    float LastY() const { return _lastY; }

    void Init(Engine::SceneObject* root, float unitSize, int startSize) override;
    void Grow(int units) override;
    void Reduce(int units) override;
    /// Takes the piece out of the stack without destroying it (it was carried off); the others stay put.
    void RemoveEntity(ExpandableEntityBase* entity);

private:
    std::vector<Engine::Ref<ExpandableEntityBase>> _entities;
    Engine::Ref<Engine::SceneObject> _root;
    float _unitSize = 1;
    float _lastY = 0;
};

}  // namespace Tovik_Expandable
