// Materials read from JSON, and the errors that name file and field.
#include <gtest/gtest.h>

#include "engine/render/MaterialFile.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Resources.h"

using namespace Engine;

// Turns JSON into materials and checks the values, the error texts and the caching by path.
// MaterialFile::Parse takes the JSON, the file's path, which serves for the material's name and
// for messages, and a function that finds textures. RenderAssets works on real files below the
// folder given to Resources::SetRoot, so that root must be set before anything is loaded.
TEST(MaterialFile, ReadsShaderColoursFloatsAndTextures) {
    auto dash = Texture::Solid("Dash", {1, 0, 0, 1});
    const auto lookup = [&](const std::string& path) { return path == "Textures/Dash.png" ? dash : nullptr; };
    const auto json = nlohmann::json::parse(R"({"shader": "Zelbo/Toon", "properties": {
        "_Color": [1, 0.5, 0.25], "_Outline": 0.04, "_MainTex": "Textures/Dash.png", "_OutlineColor": [0, 0, 0, 0.5]}})");
    const auto m = MaterialFile::Parse(json, "Materials/Hero.json", lookup);
    // The name is the file name without folder and extension.
    EXPECT_EQ(m->Name(), "Hero");
    EXPECT_EQ(&m->GetShader(), &Shader::Toon());
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(m->GetColor("_Color"), ColorRGBA(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Outline"), 0.04f);
    EXPECT_EQ(m->GetTexture("_MainTex"), dash);
    EXPECT_EQ(m->GetColor("_OutlineColor").a, 0.5f);
    // ToJson writes the texture by its name, "Dash", not by the path it was read from, so this
    // lookup answers to the name.
    const auto again =
        MaterialFile::Parse(MaterialFile::ToJson(*m), "Materials/Hero.json",
                            [&](const std::string& p) { return p == "Dash" ? dash : nullptr; });
    EXPECT_EQ(again->Values(), m->Values());
}

TEST(MaterialFile, BadDataNamesFileAndField) {
    struct Case {
        const char* json;
        // Text the message must contain: mostly the quoted property name, else the offending
        // shader or texture path.
        const char* field;
    } cases[] = {
        {R"({"properties": {}})", "\"shader\""},
        {R"({"shader": "Nope"})", "unknown shader 'Nope'"},
        {R"({"shader": "Zelbo/Toon", "properties": {"_Color": [1, 2]}})", "\"_Color\""},
        {R"({"shader": "Zelbo/Toon", "properties": {"_Color": 3}})", "\"_Color\""},
        {R"({"shader": "Zelbo/Toon", "properties": {"_Outline": [1, 1, 1]}})", "\"_Outline\""},
        {R"({"shader": "Zelbo/Toon", "properties": {"_Color": "Textures/A.png"}})", "\"_Color\""},
        {R"({"shader": "Zelbo/Toon", "properties": {"_MainTex": "Textures/Missing.png"}})", "Missing.png"},
        {R"({"shader": "Zelbo/Toon", "properties": {"_MainTex": true}})", "\"_MainTex\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Only std::runtime_error is caught, so an exception of the JSON library's own type
        // escaping from Parse would fail the test.
        try {
            // Without a lookup function a texture path cannot be resolved, and the error has to
            // name that path.
            MaterialFile::Parse(nlohmann::json::parse(c.json), "Materials/Bad.json", nullptr);
            // Records the failure without leaving the function, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("Materials/Bad.json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

TEST(RenderAssets, LoadsByPathOncePerAssetsFolderAndNamesMissingFiles) {
    Engine::Resources::SetRoot(ZELBO_TEST_FIXTURES "/render");
    const auto floor = RenderAssets::LoadMaterial("Materials/Floor");
    // The same pointer comes back, so the second call did not build a new material.
    EXPECT_EQ(RenderAssets::LoadMaterial("Materials/Floor"), floor);
    EXPECT_EQ(RenderAssets::PathOf(floor.get()), "Materials/Floor");
    try {
        // The path has no extension, yet the message must give the real file name, Broken.json,
        // and the faulty property.
        RenderAssets::LoadMaterial("Materials/Broken");
        FAIL();
    } catch (const Engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("_Color"), std::string::npos) << e.what();
    }
    EXPECT_THROW(RenderAssets::LoadTexture("Textures/None"), Engine::LoadError);
    EXPECT_THROW(RenderAssets::DefaultFont(), Engine::LoadError);  // the fixture ships no fonts

    // Changing the root has to drop what was loaded before: Floor was loaded from the fixtures and
    // must now fail. The font goes the other way, so its earlier failure must not be remembered.
    Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);
    EXPECT_GT(RenderAssets::DefaultFont()->LineHeight(20), 0);
    EXPECT_THROW(RenderAssets::LoadMaterial("Materials/Floor"), Engine::LoadError)
        << "not cached across folders";
}
