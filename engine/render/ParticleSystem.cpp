/*
 * Connects a particle simulation to a scene object. Enabling the component registers it and may
 * start it; Play copies the public settings into the simulation and reseeds it, Update advances it
 * by the frame's time step, and AppendQuads turns its particles into world-space quads. Play,
 * Stop, Clear and IsAlive can take in the child systems too, going through one flat list instead
 * of recursing. The codecs at the end convert ranges, curves and gradients to and from scene file
 * JSON.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/detail/RenderRegistry.h"

namespace Engine {

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time);
    t.Field("count", &ParticleBurst::count);
}

// The strings are the keys in scene files, so renaming one cuts off values already saved under it.
// Range, curve and gradient fields go through the codecs below.
void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& t) {
    t.Field("duration", &ParticleSettings::duration);
    t.Field("looping", &ParticleSettings::looping);
    t.Field("startDelay", &ParticleSettings::startDelay);
    t.Field("startLifetime", &ParticleSettings::startLifetime);
    t.Field("startSpeed", &ParticleSettings::startSpeed);
    t.Field("startSize", &ParticleSettings::startSize);
    t.Field("startRotation", &ParticleSettings::startRotation);
    t.Field("startColor", &ParticleSettings::startColor);
    t.Field("gravity", &ParticleSettings::gravity);
    t.Field("drag", &ParticleSettings::drag);
    t.Field("emissionRate", &ParticleSettings::emissionRate);
    t.Field("bursts", &ParticleSettings::bursts);
    t.Field("shape", &ParticleSettings::shape);
    t.Field("shapeRadius", &ParticleSettings::shapeRadius);
    t.Field("coneAngle", &ParticleSettings::coneAngle);
    t.Field("maxParticles", &ParticleSettings::maxParticles);
    t.Field("sizeOverLife", &ParticleSettings::sizeOverLife);
    t.Field("colorOverLife", &ParticleSettings::colorOverLife);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("settings", &ParticleSystem::settings);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("stopAction", &ParticleSystem::stopAction);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    t.Field("material", &ParticleSystem::material);
    // Binds the wrappers because a member pointer carries no default arguments: Play and Stop
    // themselves would still demand their bool parameters.
    t.Method("Play", &ParticleSystem::PlayAll);
    t.Method("Stop", &ParticleSystem::StopAll);
}
ZELBO_COMPONENT(ParticleSystem, "ParticleSystem");

void ParticleSystem::OnEnable() {
    RenderRegistry<ParticleSystem>::Add(this);
    // Re-enabling an object restarts its effect. A system under another plays when that one plays.
    if (!playOnAwake) return;
    const SceneObject* parent = Object() ? Object()->Parent() : nullptr;
    const bool underSystem = parent && parent->GetComponentInParent<ParticleSystem>(true);
    // A nested system starts only itself here. With A above B above C, enabling A plays all three,
    // while enabling B restarts B alone.
    Play(!underSystem);
}

void ParticleSystem::OnDisable() {
    RenderRegistry<ParticleSystem>::Remove(this);
    sim_.Stop(true);
}

ParticleSystem::~ParticleSystem() {
    // Repeats the removal in OnDisable so that the registry can't hold a pointer to a destroyed
    // system; Remove may thus run for a system already taken out.
    RenderRegistry<ParticleSystem>::Remove(this);
}
const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return RenderRegistry<ParticleSystem>::All();
}

// Local space simulates around the origin and leaves the object's transform to AppendQuads, so
// particles follow the object. World space spawns at the transform of the moment, and particles
// already out stay behind when the object moves.
Mat4 ParticleSystem::EmitterMatrix() const {
    if (simulationSpace == ParticleSpace::Local || !Object()) return Mat4(1.0f);
    return Object()->LocalToWorld();
}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> all =
        Object() ? Object()->GetComponentsInChildren<ParticleSystem>(true) : std::vector<ParticleSystem*>{};
    std::erase(all, const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    sim_.Settings() = settings;
    // Seeded from the shared generator, so a seeded run plays the same particles.
    sim_.Seed(static_cast<uint32_t>(Random::Generator()()));
    sim_.Play();
    // Arms the stop action in Update, which clears the flag before acting and so fires at most
    // once for each Play.
    played_ = true;
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    sim_.Stop(clear);
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    sim_.Clear();
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Clear(false);
}

void ParticleSystem::Emit(int count) {
    // Emit takes up the current settings too, even in mid-cycle, but doesn't set played_, so on a
    // system that was never played no stop action follows.
    sim_.Settings() = settings;
    sim_.Emit(count, EmitterMatrix());
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (sim_.IsAlive()) return true;
    if (withChildren)
        for (ParticleSystem* c : Children())
            if (c->sim_.IsAlive()) return true;
    return false;
}

void ParticleSystem::Update() {
    const float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    sim_.Step(dt, EmitterMatrix());
    // IsAlive comes last because it may walk the children. A parent whose own particles are gone
    // still waits here while a child shows any.
    if (!played_ || stopAction == ParticleStopAction::None || IsAlive(true)) return;
    played_ = false;
    if (stopAction == ParticleStopAction::Destroy && Object())
        Object()->Destroy();
    else if (stopAction == ParticleStopAction::Disable && Object())
        Object()->SetActive(false);
}

void ParticleSystem::AppendQuads(std::vector<ParticleQuad>& out) const {
    // Quads of other systems may already be in out; only those from this index on are transformed.
    const size_t first = out.size();
    sim_.AppendQuads(out);
    if (simulationSpace != ParticleSpace::Local || !Object()) return;
    const Mat4& world = Object()->LocalToWorld();
    // Length of the object's x axis in world space; the y and z axes aren't consulted. An object
    // scaled by 2 gives 2 whatever its rotation, so a quad of size 0.5 becomes 1.
    const float scale = glm::length(Vec3(world[0]));
    for (size_t i = first; i < out.size(); ++i) {
        out[i].position = Vec3(world * Vec4(out[i].position, 1.0f));
        out[i].size *= scale;
    }
}

const Material& ParticleSystem::DrawMaterial() const {
    static const Material fallback(Shader::ParticlesAdditive(), "Default Particles");
    return material ? *material : fallback;
}

void FieldCodec<FloatRange>::Read(const nlohmann::json& j, FloatRange& out, ReadContext&) {
    if (j.is_number()) {
        out = FloatRange(j.get<float>());
        return;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = FloatRange(j[0].get<float>(), j[1].get<float>());
        return;
    }
    throw FieldError("expected a number or [min, max]");
}
nlohmann::json FieldCodec<FloatRange>::Write(const FloatRange& r, WriteContext&) {
    // Collapses 5..5 to a plain 5, which Read turns back into the same range; 2..5 becomes [2, 5].
    if (r.min == r.max) return r.min;
    return {r.min, r.max};
}

void FieldCodec<FloatCurve>::Read(const nlohmann::json& j, FloatCurve& out, ReadContext&) {
    if (j.is_number()) {
        // A single key makes the curve constant. Write always gives the list form, so 2 is saved
        // as [[0, 2]].
        out.keys = {{0.0f, j.get<float>()}};
        return;
    }
    if (!j.is_array() || j.empty()) throw FieldError("expected a number or [[time, value], ...]");
    out.keys.clear();
    for (const auto& k : j) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            throw FieldError("expected a number or [[time, value], ...]");
        out.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
}
nlohmann::json FieldCodec<FloatCurve>::Write(const FloatCurve& c, WriteContext&) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& [t, v] : c.keys) a.push_back({t, v});
    return a;
}

void FieldCodec<ColorGradient>::Read(const nlohmann::json& j, ColorGradient& out, ReadContext& ctx) {
    if (!j.is_object())
        throw FieldError("expected {\"colors\": [[time, colour], ...], \"alphas\": [[time, alpha], ...]}");
    // Keys and list shapes are checked before out is changed, so a misspelt key is reported
    // instead of ignored. A part left out of the JSON keeps the keys already in out.
    for (const auto& [key, value] : j.items()) {
        if (key != "colors" && key != "alphas") throw FieldError("unknown key \"" + key + "\" in a gradient");
        if (!value.is_array() || value.empty())
            throw FieldError("\"" + key + "\": expected a list of [time, value]");
    }
    if (j.contains("colors")) {
        out.colorKeys.clear();
        for (const auto& k : j["colors"]) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                throw FieldError("\"colors\": expected [time, colour]");
            ColorRGBA c;
            FieldCodec<ColorRGBA>::Read(k[1], c, ctx);
            out.colorKeys.emplace_back(k[0].get<float>(), c);
        }
    }
    if (j.contains("alphas")) {
        out.alphaKeys.clear();
        for (const auto& k : j["alphas"]) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                throw FieldError("\"alphas\": expected [time, alpha]");
            out.alphaKeys.emplace_back(k[0].get<float>(), k[1].get<float>());
        }
    }
}
nlohmann::json FieldCodec<ColorGradient>::Write(const ColorGradient& g, WriteContext& ctx) {
    nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
    for (const auto& [t, c] : g.colorKeys) colors.push_back({t, FieldCodec<ColorRGBA>::Write(c, ctx)});
    for (const auto& [t, a] : g.alphaKeys) alphas.push_back({t, a});
    // Each inner pair starts with a string, so the JSON library builds an object here, not nested
    // arrays.
    return {{"colors", colors}, {"alphas", alphas}};
}

}  // namespace Engine
