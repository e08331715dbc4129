#pragma once
// A rope: the particles of a generated blueprint joined by its elements (links between consecutive
// particles). The stretching scale shortens or lengthens every link at rest; the rest length can be
// changed within bounds (the length cursor does); an element can be torn, after which the constraints
// are rebuilt from the elements.
#include <memory>

#include "engine/physics/ParticleActor.h"

namespace Engine {

class Rope : public ParticleActor {
public:
    /// Scale of every link's rest length in the constraints, 0 to 1 and beyond.
    float stretchingScale = 1;
    /// Links stretched past tearResistanceMultiplier times their rest length tear by themselves.
    bool tearingEnabled = false;
    float tearResistanceMultiplier = 1000;

    static void Describe(TypeBuilder<Rope>& t);
    void Awake() override;

    const std::shared_ptr<RopeBlueprint>& Blueprint() const { return blueprint_; }
    /// Takes the blueprint's particles (generating it first if needed) and its elements.
    void SetBlueprint(std::shared_ptr<RopeBlueprint> blueprint);
    void SetStretchingScale(float scale);

    /// Sum of the elements' rest lengths.
    float RestLength() const;
    /// Sets the rest length, kept between MinLength and MaxLength, by scaling every element alike.
    void SetRestLength(float length);
    /// One blueprint link's length at least, twice the blueprint's length at most.
    float MinLength() const;
    float MaxLength() const;

    const std::vector<RopeElement>& Elements() const { return elements_; }
    /// Splits the rope at the element: its second particle is replaced by a new copy of itself, so the
    /// element ends in a free end and the next one starts a new piece. False when out of range or torn.
    bool Tear(int element);
    /// Makes the solver's constraints match the elements (after tearing, or a change of lengths).
    void RebuildConstraintsFromElements();
    /// True once element i was torn (it no longer continues into element i + 1).
    bool IsTornAfter(size_t element) const;
    const std::vector<ParticleGroup>* Groups() const override;

protected:
    void AfterStep() override;

private:
    std::shared_ptr<RopeBlueprint> blueprint_;
    std::vector<RopeElement> elements_;
    std::vector<bool> torn_;
};

/// Changes a rope's length (the rope on the same object).
class RopeCursor : public SceneComponent {
public:
    void ChangeLength(float newLength);
};

}  // namespace Engine
