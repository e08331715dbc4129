/*
 * On Awake, collects the CurrencyTag components among this object's children and switches their
 * objects by useGems.
 */
#include "game/GemsController.h"

#include "engine/core/SceneObject.h"
#include "game/CurrencyTag.h"
#include "game/GameConfig.h"

namespace Zelbo {

void GemsController::Describe(Engine::TypeBuilder<GemsController>& t) {
    t.Inject("_gameConfig", &GemsController::_gameConfig);
}

void GemsController::Awake() {
    _currencyTags = Object()->GetComponentsInChildren<CurrencyTag>();
    // A null configuration counts as off, so the coins are then hidden.
    const bool on = _gameConfig && _gameConfig->gameSettings.useGems;
    for (CurrencyTag* tag : _currencyTags) tag->Object()->SetActive(on);
}

ZELBO_COMPONENT(GemsController, "GemsController");

}  // namespace Zelbo
