#pragma once
// Builds scene and template files into objects: components from the registry with their fields,
// references resolved once every object of the file exists. Bad data throws a LoadError that names
// the file, the object path and the field.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"

namespace Engine {

class SceneLoader {
public:
    /// Builds the objects of a scene document into `scene` (which is not activated yet).
    static void BuildScene(Scene& scene, const nlohmann::json& doc, const std::string& file);
    /// Builds one object tree (a template's "object", or a copy of a live object's description).
    /// `external` resolves "$ext:N" references that point outside the copied tree.
    static std::unique_ptr<SceneObject> BuildObject(const nlohmann::json& object, const std::string& file,
                                                    const std::vector<void*>* external = nullptr);
    /// Describes a live object tree in the file format; references outside it go to `external`.
    static nlohmann::json DescribeObject(const SceneObject& root, std::vector<void*>& external);
};

}  // namespace Engine
