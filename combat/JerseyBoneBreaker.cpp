/*
 * Start builds a name-to-bone map from the target's skinned meshes, then replaces the bone list of
 * the mesh on this object by looking up each bone's name. Without such a mesh or a target it
 * changes nothing.
 */
#include "combat/JerseyBoneBreaker.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

void JerseyBoneBreaker::Describe(Engine::TypeBuilder<JerseyBoneBreaker>& t) {
    t.Field("target", &JerseyBoneBreaker::target);
}
ZELBO_COMPONENT(JerseyBoneBreaker, "JerseyBoneBreaker");

void JerseyBoneBreaker::Start() {
    auto* worn = Object()->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!worn || !target) return;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> skeleton;
    // emplace leaves an existing entry alone, which is what makes the first bone with a name win.
    for (const Engine::SkinnedMeshRenderer* r : Engine::SkinnedMeshRenderer::InChildren(*target))
        for (const auto& bone : r->Bones())
            if (bone) skeleton.emplace(bone->Name(), bone);
    // Keeps the order and length of the old list, because skinned vertices refer to bones by
    // index; an unmatched bone therefore takes an empty slot instead of being dropped.
    std::vector<Engine::Ref<Engine::SceneObject>> bones;
    for (const auto& bone : worn->Bones()) {
        const std::string name = bone ? bone->Name() : std::string();
        const auto found = skeleton.find(name);
        if (found == skeleton.end()) {
            Engine::Log::Info("Unable to map bone \"" + name + "\" to target skeleton.");
            bones.emplace_back();
        } else {
            bones.push_back(found->second);
        }
    }
    worn->SetBones(std::move(bones));
}
