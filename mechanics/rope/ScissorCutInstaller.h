#pragma once
// Binds the level's swipe blade: one RopeCutDetector, from a copy of its template made when it is first
// asked for.
#include "engine/di/Installer.h"

namespace Tovik_Rope {

class ScissorCutInstaller : public Engine::SceneInstaller {
public:
    Engine::TemplateRef ropeCutDetectorTemplate;
    static void Describe(Engine::TypeBuilder<ScissorCutInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};

}  // namespace Tovik_Rope
