#pragma once
// The shaders materials can use, found by name. Each names the GPU program the renderer runs, how it
// blends, when it draws and the default value of every property it reads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/MaterialProperties.h"

namespace Engine {

/// Which GPU program draws a material.
enum class ShaderProgram {
    Toon,         ///< One directional light in two tones (_HColor lit, _SColor shaded) with an outline.
    Unlit,        ///< _Color times _MainTex.
    Particle,     ///< _TintColor times _MainTex times the particle's colour; meshes or camera-facing quads.
    Sky,          ///< Vertical gradient from _BottomColor to _TopColor behind everything.
    UI,           ///< Screen-space quads (textured, coloured).
    EffectBSC,    ///< Image effect: _Brightness, _Saturation, _Contrast.
    EffectDepth,  ///< Image effect: grey from scene depth raised to _DepthPower.
    EffectLuminosity,  ///< Image effect: blends towards grey by _Luminosity.
};

enum class BlendMode { Opaque, Alpha, Additive };

/// Draw order: opaque geometry, then the sky behind it, then blended geometry back to front.
enum class RenderQueue { Opaque = 2000, Transparent = 3000, Overlay = 4000 };

class Shader {
public:
    Shader(std::string name, ShaderProgram program, BlendMode blend, RenderQueue queue,
           MaterialProperties defaults, bool supported = true);

    /// A built-in shader by name ("Zelbo/Toon", "Zelbo/Unlit", "Zelbo/UnlitTransparent",
    /// "Zelbo/ParticlesAdditive", "Zelbo/ParticlesAlpha", "Zelbo/Sky", "Zelbo/UI",
    /// "Hidden/BrightnessSaturationContrast", "Hidden/DepthGrey", "Hidden/LuminosityGrey"); null when
    /// unknown.
    static const Shader* Find(std::string_view name);
    static const Shader& Toon();
    static const Shader& Unlit();
    static const Shader& Sky();
    static const Shader& ParticlesAdditive();
    static const Shader& ParticlesAlpha();
    static const Shader& UI();
    /// Names of every built-in shader.
    static std::vector<std::string> BuiltInNames();

    const std::string& Name() const { return name_; }
    ShaderProgram Program() const { return program_; }
    BlendMode Blend() const { return blend_; }
    RenderQueue Queue() const { return queue_; }
    /// Values used for properties a material does not set.
    const MaterialProperties& Defaults() const { return defaults_; }
    /// False for a shader the device cannot run; such a material draws nothing.
    bool IsSupported() const { return supported_; }

private:
    std::string name_;
    ShaderProgram program_;
    BlendMode blend_;
    RenderQueue queue_;
    MaterialProperties defaults_;
    bool supported_;
};

/// Ids of the properties the built-in shaders read, looked up once.
struct ShaderIds {
    int color, mainTex, tintColor, hColor, sColor, outline, outlineColor, topColor, bottomColor, brightness,
        saturation, contrast, depthPower, luminosity;
    static const ShaderIds& Get();
};

}  // namespace Engine

namespace Engine {

/// Shader fields in scene files: a built-in shader's name, or null for none.
template <>
struct FieldCodec<const Shader*> {
    static void Read(const nlohmann::json& j, const Shader*& out, ReadContext& ctx);
    static nlohmann::json Write(const Shader* const& s, WriteContext& ctx);
};

}  // namespace Engine
