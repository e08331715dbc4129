/*
 * Start fixes the finish's z and the length of the run once; Update then fires a progress signal
 * from the runner's current z.
 */
#include "mechanics/runner/PlayerProgressRunner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/PresentationSignals.h"
#include "mechanics/runner/WinBlock.h"

namespace Tovik_Runner {

void PlayerProgressRunner::Describe(Engine::TypeBuilder<PlayerProgressRunner>& t) {
    t.Inject("_signalBus", &PlayerProgressRunner::_signalBus);
    t.Inject("_winBlock", &PlayerProgressRunner::_winBlock);
}

void PlayerProgressRunner::Start() {
    _lastZ = _winBlock->Object()->Position().z;
    _distance = _lastZ - Object()->Position().z;
}

float PlayerProgressRunner::Progress() const {
    // With a start at z 10 and a finish at 110, _distance is 100; at z 35 this gives 1 - 75 / 100
    // = 0.25.
    return 1 - (_lastZ - Object()->Position().z) / _distance;
}

void PlayerProgressRunner::Update() {
    _signalBus->Fire(Zelbo::ProgressUpdateSignal{Progress()});
}

ZELBO_COMPONENT(PlayerProgressRunner, "Tovik_Runner.PlayerProgressRunner");

}  // namespace Tovik_Runner
