/*
 * Loads animation presets from JSON files and shares one object per file. RegisterKind fills a
 * table of type names, and Load uses it to create the right class, fill its described fields and
 * cache the result. The field codec at the end turns a path stored in a field into a Load call,
 * while PathOf gives the path back for writing. Problems inside a file travel as FieldError and
 * leave Load as LoadError with the file's name in front.
 */
#include "game/ui/AnimationUIBase.h"

#include <map>

#include "engine/scene/Resources.h"

namespace Tovik {
namespace {
struct Kind {
    const Engine::TypeInfo* info;
    AnimationUIBase::Factory create;
};
// A local static is built on first use, so registrars in other source files can add kinds before
// this file's own statics are set up.
std::map<std::string, Kind>& Kinds() {
    static std::map<std::string, Kind> kinds;
    return kinds;
}
// Nothing removes entries, so byPath keeps every loaded preset alive and the raw pointers used as
// keys in paths stay valid.
struct Loaded {
    std::map<std::string, std::shared_ptr<AnimationUIBase>> byPath;
    std::map<const AnimationUIBase*, std::string> paths;
};
Loaded& Cache() {
    static Loaded c;
    return c;
}

// Preset files hold plain values only; nothing in them refers to scene objects or other files.
class PresetContext : public Engine::ReadContext {
public:
    explicit PresetContext(std::string file) : file_(std::move(file)) {}
    void ResolveObject(const std::string&, std::function<void(Engine::SceneObject*)>) override { Refuse(); }
    void ResolveComponent(const std::string&, std::type_index,
                          std::function<bool(Engine::SceneComponent*)>) override {
        Refuse();
    }
    std::shared_ptr<void> LoadRecord(const std::string& path, std::type_index type) override {
        try {
            return Engine::Resources::LoadRecord(path, type);
        } catch (const Engine::LoadError& e) {
            // Changed to FieldError so that Load catches it and adds the file and preset kind.
            throw Engine::FieldError(e.what());
        }
    }
    Engine::TemplateRef LoadTemplate(const std::string&) override {
        Refuse();
        return {};
    }

private:
    [[noreturn]] void Refuse() const { throw Engine::FieldError("a preset holds no scene references"); }
    std::string file_;
};
}  // namespace

bool AnimationUIBase::RegisterKind(const std::string& name, const Engine::TypeInfo* info, Factory create) {
    // Writing through the const_cast is valid only for an object that is not itself const, such as
    // the one the registration macro passes. Registering a name twice replaces the earlier kind.
    const_cast<Engine::TypeInfo*>(info)->name = name;
    Kinds()[name] = Kind{info, std::move(create)};
    return true;
}

std::string AnimationUIBase::PathOf(const AnimationUIBase* preset) {
    auto it = Cache().paths.find(preset);
    // An unknown or null preset gives an empty string.
    return it == Cache().paths.end() ? std::string() : it->second;
}

std::shared_ptr<AnimationUIBase> AnimationUIBase::Load(const std::string& path) {
    // The key is the resolved file, so two spellings that lead to the same file share one preset;
    // PathOf returns the spelling that loaded it first.
    const std::string key = Engine::Resources::FileOf(path).string();
    if (auto it = Cache().byPath.find(key); it != Cache().byPath.end()) return it->second;
    const std::string file = Engine::Resources::DisplayName(Engine::Resources::FileOf(path));
    const auto doc = Engine::Resources::LoadJson(path);
    if (!doc->is_object() || !doc->contains("type") || !(*doc)["type"].is_string())
        throw Engine::LoadError(
            file + ": expected {\"type\": \"Tovik.ScaleAnimationUI\", ...} or another preset kind");
    const std::string type = (*doc)["type"].get<std::string>();
    auto kind = Kinds().find(type);
    if (kind == Kinds().end())
        throw Engine::LoadError(file + ": field 'type': \"" + type + "\" is not an animation preset");
    std::shared_ptr<AnimationUIBase> preset = kind->second.create();
    PresetContext ctx(file);
    try {
        // dynamic_cast to void* yields the start of the complete object, which is what the
        // concrete type's field descriptions apply to; the base pointer need not be the same
        // address.
        Engine::ReadDescribedFields(dynamic_cast<void*>(preset.get()), *kind->second.info, *doc, ctx, true);
    } catch (const Engine::FieldError& e) {
        throw Engine::LoadError(file + ": preset '" + type + "', " + e.what());
    }
    // Cached only after all fields were read, so a file that failed is read afresh on the next
    // call.
    Cache().byPath[key] = preset;
    Cache().paths[preset.get()] = path;
    return preset;
}

}  // namespace Tovik

namespace Engine {

void FieldCodec<std::shared_ptr<Tovik::AnimationUIBase>>::Read(const nlohmann::json& j,
                                                               std::shared_ptr<Tovik::AnimationUIBase>& out,
                                                               ReadContext&) {
    // Cleared first, so a null value or a failed load leaves the field empty and not holding its
    // old preset.
    out.reset();
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected the resource path of an animation preset");
    try {
        out = Tovik::AnimationUIBase::Load(j.get<std::string>());
    } catch (const LoadError& e) {
        throw FieldError(e.what());
    }
}

}  // namespace Engine
