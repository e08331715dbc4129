#pragma once
// A component with empty Facebook hooks (creation, client initialised, pause); it has no behaviour.
#include "engine/core/SceneComponent.h"

/// Kept for scenes that carry it; every handler is empty.
class FBAnalytics : public Engine::SceneComponent {
public:
    void Awake() override {}
    void OnInitComplete() {}
    void OnApplicationPause(bool) override {}

    static void Describe(Engine::TypeBuilder<FBAnalytics>& t) { t.Method("OnInitComplete", &FBAnalytics::OnInitComplete); }
};
