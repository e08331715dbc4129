#pragma once
// Switches the coins below it on or off, once, by the configuration's useGems.
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Zelbo {

class CurrencyTag;
struct GameConfig;

class GemsController : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<GemsController>& t);
    void Awake() override;
    const std::vector<CurrencyTag*>& CurrencyTags() const { return _currencyTags; }

private:
    GameConfig* _gameConfig = nullptr;
    std::vector<CurrencyTag*> _currencyTags;
};

}  // namespace Zelbo
