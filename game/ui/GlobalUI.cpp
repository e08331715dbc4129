/*
 * Walks the object tree under every root of each loaded scene and writes the font name into the
 * texts it finds, doing nothing when no world exists.
 */
#include "game/ui/GlobalUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"

namespace Tovik {

void GlobalUI::SetFont(const std::string& fontAsset) {
    if (!Engine::World::Exists()) return;
    for (const auto& scene : Engine::World::Current().Scenes())
        for (const auto& root : scene->Roots())
            for (Engine::UIText* text : root->GetComponentsInChildren<Engine::UIText>(false))
                text->font = fontAsset;
}

ZELBO_COMPONENT(GlobalUI, "Tovik.GlobalUI");

}  // namespace Tovik
