/*
 * Registers a factory for the swipe blade that copies the template into the container's scene and
 * returns the detector found in the copy; as a single binding, it serves every request with the
 * same one.
 */
#include "mechanics/rope/ScissorCutInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "engine/scene/Instantiate.h"
#include "mechanics/rope/RopeCutDetector.h"

namespace Tovik_Rope {

void ScissorCutInstaller::Describe(Engine::TypeBuilder<ScissorCutInstaller>& t) {
    t.Field("ropeCutDetectorTemplate", &ScissorCutInstaller::ropeCutDetectorTemplate);
}
ZELBO_COMPONENT(ScissorCutInstaller, "ScissorCutInstaller");

void ScissorCutInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // Captured by value because the factory runs after this method has returned.
    const Engine::TemplateRef source = ropeCutDetectorTemplate;
    c.Bind<RopeCutDetector>()
        .FromMethod([source](Engine::DependencyContainer& container) -> RopeCutDetector* {
            // With no template or no scene the request yields null, so whoever asks for the blade
            // must allow for that.
            if (!source.doc || !container.GetScene()) return nullptr;
            return Engine::InstantiateInScene(source, *container.GetScene())
                ->GetComponentInChildren<RopeCutDetector>(true);
        })
        .AsSingle();
}

}  // namespace Tovik_Rope
