/*
 * Owns the built-in shaders, each pairing a program with a blend mode, a queue and default
 * property values. The library is built on the first lookup and not changed afterwards, so
 * pointers from Find stay valid until static destruction at exit. The named accessors go through
 * Must to Find, which compares exact names. ShaderIds resolves the property names once, and the
 * library's constructor uses them to fill in the defaults.
 */
#include "engine/render/Shader.h"

#include <cmath>
#include <memory>

#include "engine/render/ShaderPropertyId.h"

namespace Engine {

namespace {

// A soft round spot, the default look of a particle.
std::shared_ptr<Texture> MakeParticleSpot() {
    constexpr int kSize = 64;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1: x = 0 gives -0.984 and x = 63 gives 0.984, so the spot
            // is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Opacity is 1 at the centre and 0 from distance 1 outwards, which leaves the corners
            // fully transparent.
            const float a = Clamp01(1.0f - d);
            // The smoothstep curve flattens both ends of the fade: 0.5 stays 0.5, while 0.25 drops
            // to about 0.16. The colour is white throughout, so the shape lies in alpha alone.
            img.SetPixel(x, y, {1, 1, 1, a * a * (3.0f - 2.0f * a)});
        }
    }
    return std::make_shared<Texture>("ParticleSpot", std::move(img));
}

struct Library {
    // Held by pointer so that a shader's address does not change when the vector grows; Find hands
    // out these addresses.
    std::vector<std::unique_ptr<Shader>> shaders;

    Library() {
        const ShaderIds& id = ShaderIds::Get();
        const ColorRGBA white = ColorRGBA::White();
        MaterialProperties toon;
        toon.SetColor(id.color, white);
        toon.SetTexture(id.mainTex, nullptr);
        toon.SetColor(id.hColor, white);
        toon.SetColor(id.sColor, {0.5f, 0.5f, 0.5f, 1});
        // Zero means no outline, so a toon batch costs one draw call until its material sets a
        // width above zero, and two from then on.
        toon.SetFloat(id.outline, 0.0f);
        toon.SetColor(id.outlineColor, ColorRGBA::Black());
        Add("Zelbo/Toon", ShaderProgram::Toon, BlendMode::Opaque, RenderQueue::Opaque, toon);

        // Unlit colour is _Color times _TintColor: a tint (white by default) over a material's own colour.
        MaterialProperties unlit;
        unlit.SetColor(id.color, white);
        unlit.SetColor(id.tintColor, white);
        unlit.SetTexture(id.mainTex, nullptr);
        Add("Zelbo/Unlit", ShaderProgram::Unlit, BlendMode::Opaque, RenderQueue::Opaque, unlit);
        // Shares the program and defaults of the opaque variant; only the blend mode and queue
        // differ.
        Add("Zelbo/UnlitTransparent", ShaderProgram::Unlit, BlendMode::Alpha, RenderQueue::Transparent,
            unlit);

        MaterialProperties particle;
        particle.SetColor(id.tintColor, white);
        // The spot is generated once here, and both particle shaders receive the same defaults.
        particle.SetTexture(id.mainTex, MakeParticleSpot());
        Add("Zelbo/ParticlesAdditive", ShaderProgram::Particle, BlendMode::Additive, RenderQueue::Transparent,
            particle);
        Add("Zelbo/ParticlesAlpha", ShaderProgram::Particle, BlendMode::Alpha, RenderQueue::Transparent,
            particle);

        MaterialProperties sky;
        sky.SetColor(id.topColor, {0.55f, 0.75f, 0.95f, 1});
        sky.SetColor(id.bottomColor, {0.95f, 0.93f, 0.88f, 1});
        Add("Zelbo/Sky", ShaderProgram::Sky, BlendMode::Opaque, RenderQueue::Opaque, sky);

        MaterialProperties ui;
        ui.SetTexture(id.mainTex, nullptr);
        Add("Zelbo/UI", ShaderProgram::UI, BlendMode::Alpha, RenderQueue::Overlay, ui);

        // The effect shaders below have no named accessor and are reached through Find by their
        // full name.
        MaterialProperties bsc;
        bsc.SetFloat(id.brightness, 1);
        bsc.SetFloat(id.saturation, 1);
        bsc.SetFloat(id.contrast, 1);
        Add("Hidden/BrightnessSaturationContrast", ShaderProgram::EffectBSC, BlendMode::Opaque,
            RenderQueue::Overlay, bsc);
        MaterialProperties depth;
        depth.SetFloat(id.depthPower, 1);
        Add("Hidden/DepthGrey", ShaderProgram::EffectDepth, BlendMode::Opaque, RenderQueue::Overlay, depth);
        MaterialProperties lum;
        lum.SetFloat(id.luminosity, 1);
        Add("Hidden/LuminosityGrey", ShaderProgram::EffectLuminosity, BlendMode::Opaque, RenderQueue::Overlay,
            lum);
    }
    // The Shader constructor takes the defaults by value, so each shader gets its own copy and one
    // property set can serve several calls.
    void Add(const char* name, ShaderProgram p, BlendMode b, RenderQueue q, const MaterialProperties& d) {
        shaders.push_back(std::make_unique<Shader>(name, p, b, q, d));
    }
};

const Library& GetLibrary() {
    // Built on the first call. The Library constructor must not look up a shader, because that
    // would re-enter this initialisation before it has finished.
    static const Library library;
    return library;
}

// Dereferences without a check, so the name must be one that Library adds. Renaming a shader there
// means changing its accessor too.
const Shader& Must(std::string_view name) {
    return *Shader::Find(name);
}

}  // namespace

const ShaderIds& ShaderIds::Get() {
    // The ids are matched to members by position, so this list must follow the member order of
    // ShaderIds; two swapped entries would still compile and set the wrong properties.
    static const ShaderIds ids{ShaderPropertyId::Of("_Color"),        ShaderPropertyId::Of("_MainTex"),
                               ShaderPropertyId::Of("_TintColor"),    ShaderPropertyId::Of("_HColor"),
                               ShaderPropertyId::Of("_SColor"),       ShaderPropertyId::Of("_Outline"),
                               ShaderPropertyId::Of("_OutlineColor"), ShaderPropertyId::Of("_TopColor"),
                               ShaderPropertyId::Of("_BottomColor"),  ShaderPropertyId::Of("_Brightness"),
                               ShaderPropertyId::Of("_Saturation"),   ShaderPropertyId::Of("_Contrast"),
                               ShaderPropertyId::Of("_DepthPower"),   ShaderPropertyId::Of("_Luminosity")};
    return ids;
}

Shader::Shader(std::string name, ShaderProgram program, BlendMode blend, RenderQueue queue,
               MaterialProperties defaults, bool supported)
    : name_(std::move(name)),
      program_(program),
      blend_(blend),
      queue_(queue),
      defaults_(std::move(defaults)),
      supported_(supported) {}

// A linear search in the order of the Add calls; an unknown name gives null, which callers must
// handle.
const Shader* Shader::Find(std::string_view name) {
    for (const auto& s : GetLibrary().shaders)
        if (s->Name() == name) return s.get();
    return nullptr;
}

const Shader& Shader::Toon() {
    return Must("Zelbo/Toon");
}
const Shader& Shader::Unlit() {
    return Must("Zelbo/Unlit");
}
const Shader& Shader::Sky() {
    return Must("Zelbo/Sky");
}
const Shader& Shader::ParticlesAdditive() {
    return Must("Zelbo/ParticlesAdditive");
}
const Shader& Shader::ParticlesAlpha() {
    return Must("Zelbo/ParticlesAlpha");
}
const Shader& Shader::UI() {
    return Must("Zelbo/UI");
}

// Names come in the order of the Add calls, with the "Hidden/" ones included.
std::vector<std::string> Shader::BuiltInNames() {
    std::vector<std::string> names;
    for (const auto& s : GetLibrary().shaders) names.push_back(s->Name());
    return names;
}

}  // namespace Engine
