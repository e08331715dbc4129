// A worn mesh made on its own skeleton is re-bound by bone name onto a character's skeleton and then
// deforms with it.
#include <gtest/gtest.h>

#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "combat/JerseyBoneBreaker.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "support/Fixtures.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {

// A skeleton of bones one unit apart up the y axis, and a skinned renderer naming them.
SkinnedMeshRenderer* Skeleton(Scene& scene, SceneObject* parent, const std::vector<std::string>& names) {
    SceneObject* holder = scene.CreateObject("Skin", parent);
    std::vector<Ref<SceneObject>> bones;
    SceneObject* previous = parent;
    for (const auto& n : names) {
        SceneObject* bone = scene.CreateObject(n, previous);
        bone->SetLocalPosition({0, 1, 0});
        bones.emplace_back(bone);
        previous = bone;
    }
    auto* r = holder->AddComponent<SkinnedMeshRenderer>();
    r->SetBones(std::move(bones));
    return r;
}

// Two vertices on each bone, bound where the bones stand at rest (bone b at height b + 1).
std::shared_ptr<SkinnedMesh> Strip(int boneCount) {
    auto m = std::make_shared<SkinnedMesh>();
    for (int b = 0; b < boneCount; ++b) {
        for (float x : {-0.5f, 0.5f}) {
            m->positions.push_back({x, static_cast<float>(b + 1), 0});
            m->normals.push_back({0, 0, -1});
            m->weights.push_back({static_cast<float>(b), 1});
        }
        const Mat4 bind = glm::translate(Mat4(1), Vec3(0, -(b + 1), 0));
        m->bindPoses.emplace_back(&bind[0][0], &bind[0][0] + 16);
    }
    for (int b = 0; b + 1 < boneCount; ++b)
        for (int i : {0, 1, 2, 1, 3, 2}) m->indices.push_back(2 * b + i);
    return m;
}

}  // namespace

TEST(JerseyBoneBreaker, BonesFoundByNameAreReboundAndTheMeshFollowsTheTargetsSkeleton) {
    Fixture::Harness h;
    h.runtime->Start("Probe");
    h.Frames(1);
    Scene& scene = *h.runtime->Scenes().GetActiveScene();
    SceneObject* hero = scene.CreateObject("Hero");
    hero->SetPosition({10, 0, 0});
    SkinnedMeshRenderer* body = Skeleton(scene, hero, {"Hips", "Spine", "Head"});
    // A second mesh of the target with a bone of the same name: the first renderer's bone wins.
    SceneObject* other = scene.CreateObject("Other", hero);
    SkinnedMeshRenderer* cape = Skeleton(scene, other, {"Spine"});

    SceneObject* jersey = scene.CreateObject("Jersey");
    jersey->SetActive(false);
    SkinnedMeshRenderer* worn = Skeleton(scene, jersey, {"Hips", "Spine", "Sleeve"});
    worn->sharedMesh = Strip(3);
    worn->Object()->AddComponent<JerseyBoneBreaker>()->target = Ref<SceneObject>(hero);
    LogCapture log;
    jersey->SetActive(true);
    h.Frames(1);

    ASSERT_EQ(worn->Bones().size(), 3u);
    EXPECT_EQ(worn->Bones()[0].Get(), body->Bones()[0].Get());
    EXPECT_EQ(worn->Bones()[1].Get(), body->Bones()[1].Get());
    EXPECT_NE(worn->Bones()[1].Get(), cape->Bones()[0].Get());
    EXPECT_FALSE(worn->Bones()[2]) << "no bone of that name in the target";
    int reports = 0;
    for (const auto& e : log.Entries())
        reports += e.text == "Unable to map bone \"Sleeve\" to target skeleton.";
    EXPECT_EQ(reports, 1);

    // Turning the hero's spine a quarter turn carries the spine's vertices with it.
    body->Bones()[1]->SetLocalEulerAngles({0, 0, 90});
    worn->UpdateSkin();
    const auto& v = worn->Skinned()->Vertices();
    const Vec3 world = worn->Object()->TransformPoint(v[2].position);  // (-0.5, 2) on the spine
    const Vec3 spine = body->Bones()[1]->Position();
    EXPECT_NEAR(glm::distance(world, spine + Vec3(0, -0.5f, 0)), 0, 1e-4f);
    EXPECT_NEAR(worn->Object()->TransformPoint(v[0].position).x, 9.5f, 1e-4f)
        << "hips vertices follow the hero's hips";
    // The unmatched bone holds its vertices where the mesh was made, relative to the jersey.
    EXPECT_NEAR(glm::distance(v[4].position, Vec3(-0.5f, 3, 0)), 0, 1e-4f);
}

TEST(SkinnedMesh, AMeshWhoseListsDisagreeIsRefusedNamingTheFileAndField) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "Meshes");
    std::ofstream(dir.path / "build.json") << R"({"scenes": []})";
    std::ofstream(dir.path / "Meshes/Bad.json")
        << R"({"type": "SkinnedMesh", "positions": [[0, 0, 0]], "normals": [[0, 0, 1]], "indices": [0, 0, 0],
              "weights": [[1, 1]], "bindPoses": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]]})";
    Resources::SetRoot(dir.path);
    Resources::ClearCache();
    try {
        Resources::Load<SkinnedMesh>("Meshes/Bad");
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("field 'weights': entry 0 names a bone that is not there"),
                  std::string::npos)
            << e.what();
    }
    Resources::SetRoot(ZELBO_TEST_FIXTURES "/assets");
    Resources::ClearCache();
}
