#pragma once
// The recipe of a rope: a path of control points (a chain of cubic curves through them) turned into
// evenly spaced particles, the links between neighbours and one particle group per control point.
// Generation is stepwise so that a long rope spreads its cost over several frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace Engine {

struct RopeControlPoint {
    Vec3 position{0, 0, 0};
    /// Offsets from the point towards the curve's previous and next control handles.
    Vec3 inTangent{0, 0, 0};
    Vec3 outTangent{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float mass = 0.1f;
    float rotationalMass = 0.1f;
    /// Scales the blueprint's thickness here.
    float thickness = 1;
    int filter = 1;
    ColorRGBA color = ColorRGBA::White();
    std::string name;
    static void Describe(TypeBuilder<RopeControlPoint>& t);
};

/// The particles that belong to one control point (group i belongs to control point i).
struct ParticleGroup {
    std::string name;
    std::vector<int> particleIndices;
};

/// A link between two consecutive particles, with its length at rest.
struct RopeElement {
    int particle1 = 0;
    int particle2 = 0;
    float restLength = 0;
};

class RopeBlueprint {
public:
    /// Particles per unit of path length.
    float resolution = 10;
    /// Particle radius at a control point of thickness 1.
    float thickness = 0.08f;
    /// Control points as authored, or as the last flush left them.
    std::vector<RopeControlPoint> controlPoints;

    static void Describe(TypeBuilder<RopeBlueprint>& t);

    // Editing the path: changes wait until FlushEvents.
    void ClearPath();
    void AddControlPoint(const Vec3& position, const Vec3& inTangent, const Vec3& outTangent,
                         const Vec3& normal, float mass, float rotationalMass, float thickness, int filter,
                         const ColorRGBA& color, const std::string& name);
    /// Applies the pending path edits; what was generated before is out of date from now on.
    void FlushEvents();

    /// Starts generating from the current path; then call GenerateStep once per frame until it returns true.
    void BeginGeneration();
    /// Generates the next batch of particles; true once the blueprint is complete.
    bool GenerateStep();
    /// Generates in one go (tools, tests and records loaded from files).
    void Generate();
    bool Generated() const { return generated_; }

    // The generated rope.
    const std::vector<Vec3>& Positions() const { return positions_; }
    const std::vector<float>& InvMasses() const { return invMasses_; }
    const std::vector<float>& Radii() const { return radii_; }
    const std::vector<RopeElement>& Elements() const { return elements_; }
    const std::vector<ParticleGroup>& Groups() const { return groups_; }
    /// Sum of the elements' rest lengths.
    float Length() const;

    /// An independent copy (path, settings and generated particles).
    std::shared_ptr<RopeBlueprint> Copy() const;

private:
    struct Sample {
        float distance;  // arc length from the start
        Vec3 position;
        int segment;
        float t;
    };
    void Finish();

    std::vector<RopeControlPoint> pending_;
    bool pendingEdits_ = false;
    std::vector<Sample> arc_;
    size_t nextParticle_ = 0;
    size_t particleCount_ = 0;
    bool generating_ = false;
    bool generated_ = false;
    std::vector<Vec3> positions_;
    std::vector<float> invMasses_;
    std::vector<float> radii_;
    std::vector<RopeElement> elements_;
    std::vector<ParticleGroup> groups_;
};

}  // namespace Engine
