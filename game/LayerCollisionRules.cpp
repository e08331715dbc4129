/*
 * On Awake, turns each named pair in the ignore list into layer indices and tells the physics to
 * skip collisions between them.
 */
#include "game/LayerCollisionRules.h"

#include <stdexcept>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace Zelbo {

void LayerPair::Describe(Engine::TypeBuilder<LayerPair>& t) {
    t.Field("a", &LayerPair::a);
    t.Field("b", &LayerPair::b);
}

void LayerCollisionRules::Describe(Engine::TypeBuilder<LayerCollisionRules>& t) {
    t.Field("ignore", &LayerCollisionRules::ignore);
}

void LayerCollisionRules::Awake() {
    for (const LayerPair& p : ignore) {
        const int a = Engine::Layers::NameToLayer(p.a);
        const int b = Engine::Layers::NameToLayer(p.b);
        // A negative index marks an unknown name, while index 0 is accepted. If both names are
        // unknown, the message names a. Pairs earlier in the list are already applied by then.
        if (a < 0 || b < 0)
            throw std::invalid_argument("LayerCollisionRules on '" + Object()->Path() + "': unknown layer '" +
                                        (a < 0 ? p.a : p.b) + "'");
        Engine::Physics::IgnoreLayerCollision(a, b);
    }
}

ZELBO_COMPONENT(LayerCollisionRules, "LayerCollisionRules");

}  // namespace Zelbo
