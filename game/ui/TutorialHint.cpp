/*
 * Carries one registered text field and has no behaviour of its own.
 */
#include "game/ui/TutorialHint.h"

namespace Tovik {

void TutorialHint::Describe(Engine::TypeBuilder<TutorialHint>& t) {
    t.Field("text", &TutorialHint::text);
}

ZELBO_COMPONENT(TutorialHint, "Tovik.TutorialHint");

}  // namespace Tovik
