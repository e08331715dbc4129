/*
 * Describes the configuration records field by field and holds the logic that works on them. Scene
 * names pass through ParseLevelNumber into UpdateTotalLevels, which sets the level count that
 * RepeatFromProblem then checks repeatFrom against. The visual settings go the other way: a
 * changed field triggers its update method, which looks up the matching component on the main
 * camera through OnMainCamera and pushes the values into it.
 */
#include "game/GameConfig.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildList.h"
#include "engine/render/PostProcessVolume.h"
#include "visuals/RenderBSC.h"
#include "visuals/RenderDepth.h"

namespace Zelbo {

void GameSettings::Describe(Engine::TypeBuilder<GameSettings>& t) {
    t.Field("useAnalytics", &GameSettings::useAnalytics);
    t.Field("haptics", &GameSettings::haptics);
    t.Field("loadLevelsAutomatically", &GameSettings::loadLevelsAutomatically);
    t.Field("totalLevels", &GameSettings::totalLevels);
    t.Field("repeatFrom", &GameSettings::repeatFrom);
    t.Field("videoTest", &GameSettings::videoTest);
    t.Field("useGems", &GameSettings::useGems);
    // The cast picks the overload without parameters; the bare address of the overloaded name
    // would be ambiguous.
    t.Method("UpdateTotalLevels", static_cast<void (GameSettings::*)()>(&GameSettings::UpdateTotalLevels));
}

// The whole name must be the number: "12", "007" and "-3" parse, while "Level3", "3a", a lone "+"
// and an empty name fail. On failure out is left untouched, so callers must test the result before
// using it.
bool ParseLevelNumber(const std::string& name, int& out) {
    const char* first = name.data();
    const char* last = first + name.size();
    if (first != last && *first == '+') {  // from_chars takes '-' but not '+'
        ++first;
        // Without this test "+-3" would pass, since from_chars would accept the "-3" left after
        // the plus.
        if (first != last && *first == '-') return false;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The error covers names with no digits and values beyond int; the end test rejects trailing
    // characters that from_chars merely stops at.
    if (error != std::errc() || end != last) return false;
    out = value;
    return true;
}

void GameSettings::UpdateTotalLevels() {
    Engine::BuildList build;
    build.Load();
    UpdateTotalLevels(build.Names());
}

void GameSettings::UpdateTotalLevels(const std::vector<std::string>& sceneNames) {
    // Starting at -1 marks that nothing was found and also shuts out negative names, since none of
    // them is greater. The names "Menu", "2", "10" and "-5" give 10, compared as numbers and not
    // as text.
    int highest = -1;
    for (const std::string& name : sceneNames) {
        int n = 0;
        if (ParseLevelNumber(name, n) && n > highest) highest = n;
    }
    if (highest != -1) {
        totalLevels = highest;
        loadLevelsAutomatically = true;
    } else {
        loadLevelsAutomatically = false;
    }
}

std::string GameSettings::RepeatFromProblem() const {
    // The range only matters while levels load automatically. With totalLevels at 0 no value can
    // satisfy it, so a problem is then reported for every repeatFrom.
    if (!loadLevelsAutomatically || (repeatFrom >= 1 && repeatFrom <= totalLevels)) return "";
    // The text names the level that is used instead: with 5 levels, 9 becomes 5 and 0 becomes 1.
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when its
    // bounds are reversed.
    return "field 'gameSettings.repeatFrom': " + std::to_string(repeatFrom) + " is outside 1.." +
           std::to_string(totalLevels) + " (totalLevels); levels past the last are served from " +
           std::to_string(std::clamp(repeatFrom, 1, std::max(1, totalLevels))) + " instead";
}

void VisualSettings::Describe(Engine::TypeBuilder<VisualSettings>& t) {
    t.Field("loadUI", &VisualSettings::loadUI);
    t.Field("showLoadingUI", &VisualSettings::showLoadingUI);
    t.Field("postProcess", &VisualSettings::postProcess);
    t.Field("grayScale", &VisualSettings::grayScale);
    t.Field("colorShifter", &VisualSettings::colorShifter);
    t.Field("brightness", &VisualSettings::brightness);
    t.Field("saturation", &VisualSettings::saturation);
    t.Field("contrast", &VisualSettings::contrast);
    t.Field("showWinUIAfter", &VisualSettings::showWinUIAfter);
    t.Field("showLoseUIAfter", &VisualSettings::showLoseUIAfter);
    t.Field("showCurrencyUiInGame", &VisualSettings::showCurrencyUiInGame);
    t.Field("showPopup", &VisualSettings::showPopup);
    t.Field("showCurrencyPopup", &VisualSettings::showCurrencyPopup);
    t.Field("currencyPopupEase", &VisualSettings::currencyPopupEase);
    t.Field("currencyMoveTime", &VisualSettings::currencyMoveTime);
    t.Field("showMessage", &VisualSettings::showMessage);
    t.Field("showGestures", &VisualSettings::showGestures);
    t.OnChanged("postProcess", &VisualSettings::PostProcessUpdate);
    t.OnChanged("grayScale", &VisualSettings::GreyscaleUpdate);
    // One method serves all these fields because it copies the complete set each time, whichever
    // of them changed.
    for (const char* f : {"colorShifter", "brightness", "saturation", "contrast"})
        t.OnChanged(f, &VisualSettings::ColorShifterUpdate);
}

namespace {
// The component of type T on the main camera; the operations assume one is there and say so otherwise.
template <class T>
T* OnMainCamera(const char* operation) {
    Engine::Camera* camera = Engine::Camera::Main();
    // A missing camera and a missing component both end as null with the same warning, so callers
    // only need to test the returned pointer.
    T* c = camera ? camera->Object()->GetComponent<T>() : nullptr;
    if (!c)
        Engine::Log::Warning(std::string("VisualSettings.") + operation + ": the main camera has no " +
                             Engine::TypeOf<T>().name + " component");
    return c;
}
}  // namespace

void VisualSettings::PostProcessUpdate() {
    if (auto* volume = OnMainCamera<Engine::PostProcessVolume>("PostProcessUpdate")) volume->SetEnabled(postProcess);
}

void VisualSettings::GreyscaleUpdate() {
    if (auto* depth = OnMainCamera<::RenderDepth>("GreyscaleUpdate")) depth->SetEnabled(grayScale);
}

void VisualSettings::ColorShifterUpdate() {
    auto* bsc = OnMainCamera<::RenderBSC>("ColorShifterUpdate");
    if (!bsc) return;
    // The three values are copied even when the effect is being switched off, so the component
    // already holds current numbers when it is enabled again.
    bsc->SetEnabled(colorShifter);
    bsc->brightness = brightness;
    bsc->saturation = saturation;
    bsc->contrast = contrast;
}

void PlayerVariables::Describe(Engine::TypeBuilder<PlayerVariables>& t) {
    t.Field("reverseInput", &PlayerVariables::reverseInput);
}

void GameConfig::Describe(Engine::TypeBuilder<GameConfig>& t) {
    // These strings are the keys of the stored JSON, so renaming one means updating the asset too.
    t.Field("gameSettings", &GameConfig::gameSettings);
    t.Field("visualSettings", &GameConfig::visualSettings);
    t.Field("playerVariables", &GameConfig::playerVariables);
}

// This is the name that the "type" entry of the stored JSON carries.
ZELBO_TYPE(GameConfig, "GameConfig");

}  // namespace Zelbo
