#include "visuals/OnlyOneInstanceOfThisTemplate.h"

void OnlyOneInstanceOfThisTemplate::Describe(Engine::TypeBuilder<OnlyOneInstanceOfThisTemplate>& t) {
    t.Field("_templateName", &OnlyOneInstanceOfThisTemplate::_templateName);
}
ZELBO_COMPONENT(OnlyOneInstanceOfThisTemplate, "OnlyOneInstanceOfThisTemplate");

std::map<std::string, Engine::Ref<Engine::SceneObject>>& OnlyOneInstanceOfThisTemplate::SavedTemplates() {
    static std::map<std::string, Engine::Ref<Engine::SceneObject>> saved;
    return saved;
}

void OnlyOneInstanceOfThisTemplate::Awake() {
    auto& saved = SavedTemplates();
    // The name stays taken after its first object is gone, so a later copy is refused too.
    if (saved.count(_templateName)) {
        Object()->Destroy();
        return;
    }
    saved.emplace(_templateName, Engine::Ref<Engine::SceneObject>(Object()));
}
