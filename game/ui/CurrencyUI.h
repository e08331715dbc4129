#pragma once
// The coin balance counter: shows the stored balance in compact form, counts up when it changes, and
// flies coin icons from points of the 3D world into the counter when coins are picked up during play.
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/PresentationSignals.h"

namespace Engine {
class Camera;
}
namespace Zelbo {
class StorageManager;
struct GameConfig;
}  // namespace Zelbo

namespace Tovik {

class UIUtils;

class CurrencyUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIText> currencyText;
    Engine::Ref<Engine::UIView> currencyView;
    /// Copied for each flying coin.
    Engine::TemplateRef currencyTemplate;
    /// The counter's coin icon: where the coins fly, punched on each arrival.
    Engine::Ref<Engine::SceneObject> finalCurrencyTransform;

    static void Describe(Engine::TypeBuilder<CurrencyUI>& t);
    void Awake() override;
    void OnEnable() override;

    int Currency() const { return _currency; }
    /// Shows the value in compact form.
    void SetCurrency(int value);

    void UpdateCurrency();
    void UpdateCurrencyInstant();
    void HideCurrency();
    void ShowCurrency();
    void AddCurrencyPopup(const Zelbo::CurrencyAddPopupSignal& signal);

private:
    Engine::Vec3 ToScreen(const Engine::Vec3& world);
    /// The stored balance less the coins still flying to the counter.
    int Shown() const;

    Engine::SignalHub* _signalBus = nullptr;           // injected
    Zelbo::GameConfig* _gameConfig = nullptr;          // injected
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
    UIUtils* _utils = nullptr;                         // injected
    int _currency = 0;
    int _inFlight = 0;  // credited coins whose flight has not arrived
    Engine::Ref<Engine::Camera> _camera;
};

/// Sets the icon's scale to 1, then grows it to 1.25 over 0.2 s and back to 1 over 0.2 s.
void PunchIcon(Engine::SceneObject* icon);

}  // namespace Tovik
