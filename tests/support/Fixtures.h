#pragma once
// Small components and a runtime harness for engine tests: a runtime over tests/fixtures/assets (or a
// given folder) stepped with a fixed delta of 1/60 s and optional scripted input.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Runtime.h"
#include "support/TempDir.h"

namespace Fixture {

/// Records the phases it goes through into a shared journal ("Name:Phase").
class PhaseProbe : public Engine::SceneComponent {
public:
    static std::vector<std::string>& Journal();
    std::string label = "probe";
    int updates = 0;
    int fixedUpdates = 0;
    void Awake() override { Journal().push_back(label + ":Awake"); }
    void OnEnable() override { Journal().push_back(label + ":OnEnable"); }
    void Start() override { Journal().push_back(label + ":Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Journal().push_back(label + ":OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ":OnDestroy"); }
    void Ping() { Journal().push_back(label + ":Ping"); }
    static void Describe(Engine::TypeBuilder<PhaseProbe>& t) {
        t.Field("label", &PhaseProbe::label);
        t.Method("Ping", &PhaseProbe::Ping);
    }
};

/// A runtime over a fixture assets folder with its own data folder.
struct Harness {
    TempDir data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::ScriptedInput> input;
    explicit Harness(const std::string& assets = ZELBO_TEST_FIXTURES "/assets") {
        Engine::RuntimeOptions o;
        o.assets = assets;
        o.dataDir = data.path;
        o.seed = 1;
        runtime = std::make_unique<Engine::Runtime>(o);
    }
    void Script(const std::string& json) {
        input = std::make_unique<Engine::ScriptedInput>(Engine::ParseInputScript(nlohmann::json::parse(json), "script"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Frame(1.0 / 60.0, input.get());
    }
};

}  // namespace Fixture
