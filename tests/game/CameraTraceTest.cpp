// The level camera seen through the runner's traces: in every level wider than the view, the committed
// win script makes the traced camera follow the hero, keeps it at the locked depth, and after the win the
// camera plays the rig's win move. Levels are found by their content (a play area wider than the widest
// view of its camera), not by number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "support/LevelRun.h"

namespace {

using nlohmann::json;

constexpr float kAspect = 540.0f / 960.0f;  // the headless screen

/// What the test needs to know of a level scene.
struct WideLevel {
    std::string scene;
    std::string camera;  // the name of the object tagged MainCamera
    std::string move;    // the object the rig's moves animate, which its virtual camera follows
    float lockedZ = 0;
};

void ForEachObject(const json& objects, const std::function<void(const json&)>& visit) {
    for (const json& o : objects) {
        visit(o);
        if (o.contains("children")) ForEachObject(o["children"], visit);
    }
}

const json* ComponentOf(const json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

/// The level as a wide level: a play area wider than the camera's widest view, a z lock and a win script.
std::optional<WideLevel> AsWideLevel(const std::string& scene) {
    const std::filesystem::path assets(ZELBO_SOURCE_ASSETS);
    std::ifstream in(assets / "Scenes" / (scene + ".json"));
    if (!in || !std::filesystem::exists(assets / "Solutions" / (scene + ".json"))) return std::nullopt;
    const json level = json::parse(in);
    float playWidth = 0, widestView = 0;
    std::optional<float> lockedZ;
    WideLevel out{scene, "", "", 0};
    ForEachObject(level["objects"], [&](const json& o) {
        if (const json* p = ComponentOf(o, "PlayArea"))
            playWidth = p->value("right", 0.0f) - p->value("left", 0.0f);
        if (const json* c = ComponentOf(o, "Camera"); c && o.value("tag", "") == "MainCamera") {
            out.camera = o.value("name", "");
            widestView = std::max(widestView, 2 * c->value("orthographicSize", 5.0f) * kAspect);
        }
        if (const json* v = ComponentOf(o, "VirtualCamera")) {
            widestView = std::max(widestView, 2 * v->value("maxOrthographicSize", 0.0f) * kAspect);
            out.move = v->value("move", "");
        }
        if (const json* z = ComponentOf(o, "LockCameraZ")) lockedZ = z->value("m_ZPosition", 10.0f);
    });
    if (out.camera.empty() || out.move.empty() || !lockedZ || playWidth <= widestView) return std::nullopt;
    out.lockedZ = *lockedZ;
    return out;
}

std::vector<WideLevel> WideLevels() {
    std::vector<WideLevel> out;
    for (const std::string& scene : LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS))
        if (auto level = AsWideLevel(scene)) out.push_back(*level);
    return out;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
    ma /= static_cast<double>(a.size());
    mb /= static_cast<double>(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

std::map<int, json> ByFrame(const json& trace) {
    std::map<int, json> out;
    for (const json& s : trace) out[s["frame"].get<int>()] = s["world"];
    return out;
}

}  // namespace

TEST(CameraTrace, FollowsTheHeroAcrossAWideLevelAtTheLockedDepthAndPlaysTheWinMove) {
    const std::vector<WideLevel> levels = WideLevels();
    ASSERT_FALSE(levels.empty()) << "no level of the build is wider than its view";
    for (const WideLevel& level : levels) {
        SCOPED_TRACE("level " + level.scene);
        const std::string script = std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/" + level.scene + ".json";
        std::ifstream in(script);
        const int last = LevelRun::LastFrame(json::parse(in)["events"]);
        const json r = LevelRun::Play(level.scene, script,
                                      {.frames = last + 400, .traces = {level.camera, "Hero", level.move}});
        ASSERT_FALSE(r.empty());
        const auto start = LevelRun::Fired(r, "LevelStartSignal"),
                   win = LevelRun::Fired(r, "LevelCompleteSignal");
        ASSERT_EQ(start.size(), 1u);
        ASSERT_EQ(win.size(), 1u);
        const int from = start[0]["frame"], won = win[0]["frame"];
        const auto camera = ByFrame(r["traces"][level.camera]), hero = ByFrame(r["traces"]["Hero"]);

        std::vector<double> cameraX, heroX;
        for (int f = from; f <= won; ++f)
            if (camera.count(f) && hero.count(f)) {
                cameraX.push_back(camera.at(f)[0]);
                heroX.push_back(hero.at(f)[0]);
            }
        ASSERT_GT(cameraX.size(), 10u);
        const auto [lo, hi] = std::minmax_element(cameraX.begin(), cameraX.end());
        EXPECT_GT(*hi - *lo, 0.3) << "the camera stood still while the hero crossed the level";
        EXPECT_GT(Correlation(cameraX, heroX), 0.6) << "the camera does not move with the hero";

        for (const auto& [f, world] : camera)
            ASSERT_NEAR(world[2].get<float>(), level.lockedZ, 1e-4) << "frame " << f;

        // The rig's win move lowers what the camera follows 0.8 units. The camera itself may still rise
        // after the win, following a hero who won high on a ledge, so the move is read off its object.
        const auto move = ByFrame(r["traces"][level.move]);
        const float atWin = move.at(won)[1], atEnd = move.rbegin()->second[1];
        EXPECT_LT(atEnd, atWin - 0.5) << "the camera did not play its win move";
    }
}
