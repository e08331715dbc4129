#pragma once
// The game's one configuration record: flow, analytics and level numbering (GameSettings), the UI scene,
// screen effects and UI timings (VisualSettings), and input (PlayerVariables). Read-only at run time.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/tween/Ease.h"

namespace Zelbo {

/// Flow, analytics, haptics and level numbering.
struct GameSettings {
    bool useAnalytics = false;
    bool haptics = false;
    bool loadLevelsAutomatically = false;
    int totalLevels = 0;
    int repeatFrom = 0;
    bool videoTest = true;
    bool useGems = true;

    /// Editor hook for a change of `videoTest`; it has nothing to do.
    void ApplyVideoTest() {}
    /// Derives `totalLevels` and `loadLevelsAutomatically` from the build's scene names, in build order:
    /// the highest name that is a decimal number becomes `totalLevels` and switches automatic loading on;
    /// without any numbered scene automatic loading goes off and `totalLevels` is kept.
    void UpdateTotalLevels(const std::vector<std::string>& sceneNames);
    /// The editor button: the same from the build's scene list.
    void UpdateTotalLevels();
    /// With automatic loading on, what is wrong with `repeatFrom` (outside 1..`totalLevels`); empty when
    /// nothing is.
    std::string RepeatFromProblem() const;

    static void Describe(Engine::TypeBuilder<GameSettings>& t);
};

/// The user-interface scene, camera effects and the timings and visibility of UI elements.
struct VisualSettings {
    bool loadUI = true;
    bool showLoadingUI = false;
    bool postProcess = false;
    bool grayScale = false;
    bool colorShifter = false;
    float brightness = 1;  // 0..2
    float saturation = 1;  // 0..2
    float contrast = 1;    // 0..3
    float showWinUIAfter = 0;
    float showLoseUIAfter = 2;
    bool showCurrencyUiInGame = false;
    bool showPopup = true;
    bool showCurrencyPopup = true;
    Engine::Ease currencyPopupEase = Engine::Ease::Linear;
    float currencyMoveTime = 1;
    bool showMessage = true;
    bool showGestures = true;

    static void Describe(Engine::TypeBuilder<VisualSettings>& t);
    // Editor operations (the live inspector runs them when their values change; the game never does):
    // they switch the main camera's effects to match.
    void PostProcessUpdate();
    void GreyscaleUpdate();
    void ColorShifterUpdate();
};

/// Input.
struct PlayerVariables {
    bool reverseInput = false;

    static void Describe(Engine::TypeBuilder<PlayerVariables>& t);
};

/// Stored as assets/Config/GameConfig.json: {"type": "GameConfig", "gameSettings": {...}, ...}.
struct GameConfig {
    GameSettings gameSettings;
    VisualSettings visualSettings;
    PlayerVariables playerVariables;

    static void Describe(Engine::TypeBuilder<GameConfig>& t);
};

/// Whether a scene name is a decimal integer (an optional sign, then digits, within int range).
bool ParseLevelNumber(const std::string& name, int& out);

}  // namespace Zelbo
