/*
 * Describes a line's two ends and thickness and builds it as one segment, ignoring the rectangle
 * passed to Build.
 */
#include "engine/ui/ShapeLine.h"

namespace Engine {

void ShapeLine::Describe(TypeBuilder<ShapeLine>& t) {
    t.Base<VectorShape>();
    t.Field("start", &ShapeLine::start);
    t.Field("end", &ShapeLine::end);
    t.Field("thickness", &ShapeLine::thickness);
}
ZELBO_COMPONENT(ShapeLine, "ShapeLine");

void ShapeLine::Build(std::vector<Vec3>& out, Vec2, Vec2) const {
    Segment(out, start, end, thickness);
}

}  // namespace Engine
