#pragma once
// Authoring tool of coin lines: computes where the coins of one line (or two mirrored lines) go, along
// +z from the generator, bent sideways by a curve.
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneComponent.h"
#include "engine/render/ParticleSystem.h"

namespace Zelbo {

class GemGenerator : public Engine::SceneComponent {
public:
    int numCurrency = 10;
    float zSpread = 5;
    float xSpreadFactor = 5;
    float endClip = 1;
    float frontClip = 0;
    bool mirror = false;
    float separation = 2;
    Engine::FloatCurve curve{{{0.0f, 0.0f}}};
    Engine::TemplateRef currencyTemplate;

    static void Describe(Engine::TypeBuilder<GemGenerator>& t);
    /// Computes the coin positions (world space) into Points().
    void InitWithDefault();
    /// Placement happens in the authoring tool only.
    void Generate() {}
    const std::vector<Engine::Vec3>& Points() const { return _points; }

private:
    std::vector<Engine::Vec3> _points;
};

}  // namespace Zelbo
