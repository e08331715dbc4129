#pragma once
// Resources by path under the assets folder: JSON documents, configuration records and templates,
// each loaded once and shared.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

/// A resource that cannot be loaded; the message names the file and what is wrong.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    static void SetRoot(const std::filesystem::path& assets);
    static const std::filesystem::path& Root();
    /// The file of a resource path ("Config/AnalyticsConfig" is assets/Config/AnalyticsConfig.json).
    static std::filesystem::path FileOf(const std::string& path, const char* extension = ".json");
    /// The path shown in errors (relative to the working folder where possible).
    static std::string DisplayName(const std::filesystem::path& file);
    static bool Exists(const std::string& path, const char* extension = ".json");

    static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);
    /// A record of the registered type stored as {"type": NAME, fields...}.
    static std::shared_ptr<void> LoadRecord(const std::string& path, std::type_index type);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadRecord(path, typeid(T)));
    }
    /// A template: {"object": {...}}.
    static TemplateRef LoadTemplate(const std::string& path);
    /// The path a loaded record came from ("" when it was not loaded from a file).
    static std::string PathOf(const void* record);
    static void ClearCache();
};

/// A read context whose records and templates come from the resources (a failed load is a field error).
class ResourceReadContext : public ReadContext {
public:
    std::shared_ptr<void> LoadRecord(const std::string& path, std::type_index type) override;
    TemplateRef LoadTemplate(const std::string& path) override;
};

}  // namespace Engine
