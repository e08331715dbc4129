#pragma once
// Keeps one object per name for the whole process: the first one created under `_templateName` is kept,
// every later one destroys itself, also once the first is gone (entries are never removed).
#include <map>
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/core/SceneObject.h"

class OnlyOneInstanceOfThisTemplate : public Engine::SceneComponent {
public:
    std::string _templateName;

    static void Describe(Engine::TypeBuilder<OnlyOneInstanceOfThisTemplate>& t);
    void Awake() override;

    /// The first object of each name; an entry reads as empty once its object is destroyed.
    static std::map<std::string, Engine::Ref<Engine::SceneObject>>& SavedTemplates();
};
