#pragma once
// Animation presets: small data assets, shared between widgets, that each play one short tween on any UI
// image (its object's transform moves). Stored as assets/PATH.json = {"type": "Tovik.ScaleAnimationUI",
// ...fields} and referenced from scene fields by path; the file's type picks the kind.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace Engine {
class UIImage;
}

namespace Tovik {

class AnimationUIBase {
public:
    virtual ~AnimationUIBase() = default;
    /// Plays the preset on `image` over `duration` seconds; `onCompleteEvent` may be empty.
    virtual void Animate(Engine::UIImage* image, float duration, std::function<void()> onCompleteEvent) = 0;

    /// The preset stored at a resource path, loaded once and shared; throws Engine::LoadError naming the
    /// file when it is missing or not a preset.
    static std::shared_ptr<AnimationUIBase> Load(const std::string& path);
    /// The path a loaded preset came from.
    static std::string PathOf(const AnimationUIBase* preset);

    using Factory = std::function<std::shared_ptr<AnimationUIBase>()>;
    /// Makes a preset kind loadable under its type name.
    static bool RegisterKind(const std::string& name, const Engine::TypeInfo* info, Factory create);
};

}  // namespace Tovik

/// Registers a preset kind under its name, once, in its source file.
#define TOVIK_ANIMATION_PRESET(T, NAME)                                             \
    [[maybe_unused]] static const bool ZELBO_CONCAT(presetRegistrar, __COUNTER__) = \
        ::Tovik::AnimationUIBase::RegisterKind(NAME, &::Engine::MutableTypeOf<T>(), \
                                               [] { return std::make_shared<T>(); })

namespace Engine {

/// Preset fields hold the path of the preset file.
template <>
struct FieldCodec<std::shared_ptr<Tovik::AnimationUIBase>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Tovik::AnimationUIBase>& out, ReadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<Tovik::AnimationUIBase>& p, WriteContext&) {
        return p ? nlohmann::json(Tovik::AnimationUIBase::PathOf(p.get())) : nlohmann::json();
    }
};

}  // namespace Engine
