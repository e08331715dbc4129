/*
 * Checks how scene JSON becomes live objects: field values, references, templates, error messages
 * and loading through the scene manager. A small set of fixture types describes its fields by
 * name, and the loader fills them from inline JSON or from files of the test project. Most tests
 * build into an extra scene named "T" beside the running Splash scene and unload it at the end.
 * The rest go through the runtime's scene manager, where a requested load needs a frame to take
 * effect.
 */
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {

enum class Mode { Calm, Angry };
// In JSON a mode may be given by one of these names or by its number, so "Angry" and 1 mean the
// same.
ZELBO_ENUM_NAMES(Mode, {Mode::Calm, "Calm"}, {Mode::Angry, "Angry"})

struct Group {
    std::vector<std::string> names;
    ColorRGBA tint;
    // Group is not registered under a name of its own; it is reached as a nested field of Tuning.
    static void Describe(TypeBuilder<Group>& t) {
        t.Field("names", &Group::names);
        t.Field("tint", &Group::tint);
    }
};

// A data record read from Config/Tuning. Its default gravity of 1 differs from the 3.5 in the
// file, so the test can tell a loaded value from an untouched one.
struct Tuning {
    float gravity = 1;
    Group group;
    static void Describe(TypeBuilder<Tuning>& t) {
        t.Field("gravity", &Tuning::gravity);
        t.Field("group", &Tuning::group);
    }
};
ZELBO_TYPE(Tuning, "Fixture.Tuning");

// Carries one field of each kind the loader is tested with: number, enum, layer mask, component
// and object references, shared record and template.
class Linker : public SceneComponent {
public:
    float speed = 1;
    Mode mode = Mode::Calm;
    LayerMask mask;
    Ref<Linker> partner;
    Ref<SceneObject> target;
    std::shared_ptr<Tuning> tuning;
    TemplateRef spawn;
    // The strings are the JSON keys. A key that is not described here is refused, as the misspelt
    // "speeed" shows below.
    static void Describe(TypeBuilder<Linker>& t) {
        t.Field("speed", &Linker::speed);
        t.Field("mode", &Linker::mode);
        t.Field("mask", &Linker::mask);
        t.Field("partner", &Linker::partner);
        t.Field("target", &Linker::target);
        t.Field("tuning", &Linker::tuning);
        t.Field("spawn", &Linker::spawn);
    }
};
ZELBO_COMPONENT(Linker, "Fixture.Linker");

// Boots the Splash scene for each test and remembers it, so that tests can check where copies land
// and that a failed load leaves it active.
struct LoaderTest : ::testing::Test {
    Fixture::Harness h;
    Scene* scene = nullptr;
    void SetUp() override {
        ASSERT_TRUE(h.runtime->Start("Splash"));
        h.Frames(1);
        scene = h.runtime->Scenes().GetActiveScene();
    }
    // Builds the text into a throwaway scene and returns the loader's message, or an empty string
    // if it succeeded. The scene is unloaded in both cases, so a half-built one does not leak into
    // the next case. Only LoadError is caught: text that is not JSON at all throws another type
    // and fails the test.
    std::string BuildError(const std::string& text) {
        Scene& s = h.runtime->GetWorld().AddScene("T", -1, "");
        std::string error;
        try {
            SceneLoader::BuildScene(s, nlohmann::json::parse(text), "scene.json");
        } catch (const LoadError& e) {
            error = e.what();
        }
        h.runtime->GetWorld().UnloadScene(s);
        return error;
    }
};

}  // namespace

TEST_F(LoaderTest, ReadsEveryFieldKindAndResolvesReferences) {
    Scene& s = h.runtime->GetWorld().AddScene("T", -1, "");
    // A refers to B and B/C, which come after it in the list, so references can be resolved only
    // once all objects exist.
    SceneLoader::BuildScene(s, nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Fixture.Linker", "speed": 4.5, "mode": "Angry", "mask": ["Player", "Enemy"],
          "partner": "B", "target": "B/C", "tuning": "Config/Tuning", "spawn": "Templates/Pair"}]},
        {"name": "B", "components": [{"type": "Fixture.Linker", "mode": 1, "enabled": false}], "children": [{"name": "C"}]}
    ]})"), "scene.json");
    auto* a = s.Find("A")->GetComponent<Linker>();
    auto* b = s.Find("B")->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(a->speed, 4.5f);
    EXPECT_EQ(a->mode, Mode::Angry);
    // B gave the number 1 instead of a name.
    EXPECT_EQ(b->mode, Mode::Angry);
    // A mask is one bit per layer: Player is layer 8 and Enemy layer 9, so 256 + 512 = 768.
    EXPECT_EQ(a->mask.value, (1u << 8) | (1u << 9));
    EXPECT_EQ(a->partner.Get(), b);
    EXPECT_EQ(a->target.Get(), s.Find("B/C"));
    ASSERT_TRUE(a->tuning);
    EXPECT_FLOAT_EQ(a->tuning->gravity, 3.5f);
    EXPECT_EQ(a->tuning->group.names, (std::vector<std::string>{"a", "b"}));
    // Alpha is stored as a fraction: 128 of 255 is about 0.502.
    EXPECT_NEAR(a->tuning->group.tint.a, 128.0f / 255.0f, 1e-6);
    // Compares the pointers, not the contents.
    EXPECT_EQ(a->tuning, Resources::Load<Tuning>("Config/Tuning"));  // one shared record per path
    // "enabled" is accepted on a component although Describe does not list it.
    EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(a->spawn);
    h.runtime->GetWorld().UnloadScene(s);
}

TEST_F(LoaderTest, BadDataNamesTheFileTheObjectAndTheField) {
    struct Case {
        const char* scene;
        // Part of the expected message. Some rows spell out the file, object and component, others
        // only the piece that is new in that row.
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "L", "children": [{"name": "Hero", "components": [{"type": "Nope"}]}]}]})",
         "scene.json: object 'L/Hero': unknown component type 'Nope'"},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Fixture.Linker", "speed": "fast"}]}]})",
         "scene.json: object 'Hero', component 'Fixture.Linker': field 'speed': expected a number"},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Fixture.Linker", "target": "Hero/Arow"}]}]})",
         "scene.json: object 'Hero', component 'Fixture.Linker': reference to a missing object 'Hero/Arow'"},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Fixture.Linker", "mode": "Sleepy"}]}]})",
         "field 'mode': unknown value \"Sleepy\""},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Fixture.Linker", "speeed": 1}]}]})",
         "field 'speeed': no such field"},
        {R"({"objects": [{"name": "Hero", "position": [1, 2]}]})", "object 'Hero': field 'position': expected [x, y, z]"},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Fixture.Linker", "tuning": "Config/Missing"}]}]})",
         "field 'tuning': "},
        {R"({"objects": [{"name": "Hero", "layer": "Nowhere"}]})", "field 'layer': unknown layer"},
        {R"({"objects": [{"name": "Hero", "colour": 1}]})", "object 'Hero': unknown key 'colour'"},
        {R"({"objects": [{"name": "Hero", "components": [{"speed": 1}]}]})",
         "object 'Hero': field 'components': each component needs a \"type\""},
        {R"({"objects": [{"name": "Hero", "components": [3]}]})", "each component needs a \"type\""},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Fixture.Linker", "enabled": 1}]}]})",
         "object 'Hero', component 'Fixture.Linker': field 'enabled': expected true or false"},
    };
    for (const Case& c : cases) {
        const std::string error = BuildError(c.scene);
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

TEST_F(LoaderTest, TemplatesAreCopiedWithTheirOwnReferencesAndOverrides) {
    const TemplateRef pair = Resources::LoadTemplate("Templates/Pair");
    // The quaternion is written w first, so this one is no rotation.
    SceneObject* first = Instantiate(pair, Vec3(1, 2, 0), Quat(1, 0, 0, 0));
    SceneObject* second = Instantiate(pair);
    auto* l1 = first->GetComponent<Linker>();
    auto* l2 = second->GetComponent<Linker>();
    // References inside a template must lead to the copy's own Buddy, not to the template's or
    // another copy's.
    EXPECT_EQ(l1->partner.Get(), first->Find("Buddy")->GetComponent<Linker>());
    EXPECT_EQ(l2->target.Get(), second->Find("Buddy"));
    EXPECT_EQ(first->Position(), Vec3(1, 2, 0));
    // With no scene given, copies go into the active one.
    EXPECT_EQ(first->GetScene(), scene);
    EXPECT_TRUE(l1->IsActiveAndEnabled());

    // A copy of a live object keeps references inside it local and outside it shared.
    l1->target = Ref<SceneObject>(second);
    SceneObject* copy = Instantiate(*first);
    auto* lc = copy->GetComponent<Linker>();
    EXPECT_EQ(lc->partner.Get(), copy->Find("Buddy")->GetComponent<Linker>());
    EXPECT_EQ(lc->target.Get(), second);
    // 2 is not the default speed of 1, so the value was carried over by the copy.
    EXPECT_FLOAT_EQ(copy->Find("Buddy")->GetComponent<Linker>()->speed, 2.0f);

    Scene& s = h.runtime->GetWorld().AddScene("T", -1, "");
    // An override key is the child's path, a colon and the component type; here it sets the speed
    // of P1/Buddy to 9.
    SceneLoader::BuildScene(s, nlohmann::json::parse(R"({"objects": [
        {"template": "Templates/Pair", "name": "P1", "position": [5, 0, 0], "overrides": {"Buddy:Fixture.Linker": {"speed": 9}}}
    ]})"), "scene.json");
    EXPECT_FLOAT_EQ(s.Find("P1/Buddy")->GetComponent<Linker>()->speed, 9.0f);
    EXPECT_EQ(s.Find("P1")->LocalPosition(), Vec3(5, 0, 0));
    h.runtime->GetWorld().UnloadScene(s);
}

TEST_F(LoaderTest, AFailedLoadLeavesTheCurrentScenesInPlace) {
    LogCapture log;
    // The load happens during the next frame, so the error appears only after Frames(1).
    h.runtime->Scenes().LoadScene("Broken");
    h.Frames(1);
    // The same Scene pointer as before: the old scene was kept, not reloaded.
    EXPECT_EQ(h.runtime->Scenes().GetActiveScene(), scene);
    EXPECT_EQ(h.runtime->Scenes().LoadErrors(), 1);
    EXPECT_TRUE(log.Contains("Broken.json: object 'Level/Hero': unknown component type 'NoSuchComponent'", LogLevel::Error));
    h.runtime->Scenes().LoadScene("BadJson");
    h.Frames(1);
    EXPECT_TRUE(log.Contains("BadJson.json: invalid JSON", LogLevel::Error));
}

TEST_F(LoaderTest, AsyncLoadsWaitForActivationWhenHeld) {
    auto op = h.runtime->Scenes().LoadSceneAsync("Probe", LoadSceneMode::Additive);
    // While activation is held the operation stops at 0.9 progress, however many frames pass, and
    // the scene does not count as loaded.
    op->allowSceneActivation = false;
    h.Frames(3);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(h.runtime->Scenes().IsSceneLoaded("Probe"));
    op->allowSceneActivation = true;
    h.Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(h.runtime->Scenes().IsSceneLoaded("Probe"));
    // An additive load keeps the scenes that were there.
    EXPECT_TRUE(h.runtime->Scenes().IsSceneLoaded("Splash"));
    auto unload = h.runtime->Scenes().UnloadSceneAsync("Probe");
    h.Frames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(h.runtime->Scenes().IsSceneLoaded("Probe"));
    // History lists the scenes in the order they were loaded; unloading Probe does not take it
    // out.
    EXPECT_EQ(h.runtime->Scenes().History(), (std::vector<std::string>{"Splash", "Probe"}));
}

TEST_F(LoaderTest, AFileThatFailsHalfwayLeavesNoComponentBehind) {
    // Counted with Splash running, so its own components cancel out.
    const size_t before = h.runtime->GetWorld().ComponentCount();
    // The first Linker is valid and gets built before the second fails on its speed, which is the
    // case where something could be left behind.
    const std::string error = BuildError(R"({"objects": [{"name": "A", "components": [{"type": "Fixture.Linker"},
        {"type": "Fixture.Linker", "speed": "x"}]}]})");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(h.runtime->GetWorld().ComponentCount(), before);
    h.Frames(3);  // the frame phases never meet a freed component
}
