#pragma once
// Draws the rope on its object as a tube: a cross-section (a RopeSection record, such as
// "DefaultRopeSection") swept along the particles, each piece of a torn rope closed at both ends.
// The mesh goes to the MeshRenderer on the same object (added when missing, with a toon material whose
// outline rings the tube), rebuilt after every frame's updates.
#include <memory>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {

class MeshRenderer;
class Mesh;

/// A closed cross-section outline in the x-y plane, one unit across (points on the unit circle for a round
/// rope).
struct RopeSection {
    std::vector<Vec2> vertices;
    static void Describe(TypeBuilder<RopeSection>& t);
};

class RopeExtrudedRenderer : public SceneComponent {
public:
    std::shared_ptr<RopeSection> section;
    /// Scales the particles' radius into the drawn radius.
    float thicknessScale = 1;

    static void Describe(TypeBuilder<RopeExtrudedRenderer>& t);
    void Awake() override;
    void LateUpdate() override;
    /// Builds the tube from the rope's current particles now.
    void Rebuild();
    const Mesh* GetMesh() const { return mesh_.get(); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace Engine
