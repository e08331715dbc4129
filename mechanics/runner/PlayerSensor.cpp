#include "mechanics/runner/PlayerSensor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/CurrencyTag.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"

namespace Quelm {

void PlayerSensor::Describe(Engine::TypeBuilder<PlayerSensor>& t) {
    t.Inject("_signalBus", &PlayerSensor::_signalBus);
    t.Inject("_storageManager", &PlayerSensor::_storageManager);
}

void PlayerSensor::OnTriggerEnter(const Engine::Contact& other) {
    Engine::SceneObject* coin = other.otherObject;
    if (!coin || coin->IsDestroyed() || !coin->CompareTag("Collectible") ||
        !coin->GetComponent<Zelbo::CurrencyTag>())
        return;
    // Credited here, once: the flying popup only shows it, so a coin in flight is never lost.
    _storageManager->SetCurrency(_storageManager->Currency() + 1);
    _signalBus->Fire(Zelbo::CurrencyAddPopupSignal{coin->Position(), 1});
    coin->Destroy();
}

ZELBO_COMPONENT(PlayerSensor, "Quelm.PlayerSensor");

}  // namespace Quelm
