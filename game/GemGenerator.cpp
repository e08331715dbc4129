/*
 * Lays out coin positions as world-space points, starting from the generator's position and the
 * fields registered in Describe. InitWithDefault replaces _points completely, so repeated calls do
 * not accumulate. Offsets follow the world axes, and the generator's rotation plays no part.
 */
#include "game/GemGenerator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Zelbo {

void GemGenerator::Describe(Engine::TypeBuilder<GemGenerator>& t) {
    t.Field("numCurrency", &GemGenerator::numCurrency);
    t.Field("zSpread", &GemGenerator::zSpread);
    t.Field("xSpreadFactor", &GemGenerator::xSpreadFactor);
    t.Field("endClip", &GemGenerator::endClip);
    t.Field("frontClip", &GemGenerator::frontClip);
    t.Field("mirror", &GemGenerator::mirror);
    t.Field("separation", &GemGenerator::separation);
    t.Field("curve", &GemGenerator::curve);
    t.Field("currencyTemplate", &GemGenerator::currencyTemplate);
    t.Field("_points", &GemGenerator::_points);
    t.Method("InitWithDefault", &GemGenerator::InitWithDefault);
    t.Method("Generate", &GemGenerator::Generate);
}

void GemGenerator::InitWithDefault() {
    // At least one interval is kept, so the divisions by n below cannot divide by zero.
    const int n = std::max(1, numCurrency);
    const Engine::Vec3 p = Object()->Position();
    // Both ends get a point: numCurrency 10 gives 11 points, or 22 when mirrored.
    const size_t line = static_cast<size_t>(n) + 1;
    _points.assign(mirror ? 2 * line : line, Engine::Vec3(0, 0, 0));
    const Engine::Vec3 side(separation, 0, 0);
    for (int k = 0; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        const float z = static_cast<float>(k) * (zSpread / static_cast<float>(n));
        const float c = curve.Evaluate(t) * xSpreadFactor;
        const size_t i = static_cast<size_t>(k);
        _points[i] = p + Engine::Vec3(c, 0, z) + (mirror ? side : Engine::Vec3(0, 0, 0));
        // The mirrored line fills the second half, so entry line + i is the partner of entry i.
        if (mirror) _points[line + i] = p + Engine::Vec3(-c, 0, z) - side;
    }
}

ZELBO_COMPONENT(GemGenerator, "GemGenerator");

}  // namespace Zelbo
