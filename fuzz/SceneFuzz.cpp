// The scene and template loader, through the running game: any scene file (beside the shipped assets and
// templates) loads, plays two frames and unloads, or is refused with an error; never a crash.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"

namespace {
struct Game {
    std::filesystem::path assets = Fuzz::Scratch() / "assets";
    std::unique_ptr<Engine::Runtime> runtime;
    Game() {
        std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        std::ofstream(assets / "build.json") << R"({"scenes": ["Splash", "Fuzz", "Empty"]})";
        std::ofstream(assets / "Scenes/Empty.json") << R"({"objects": []})";
        std::ofstream(assets / "Scenes/Fuzz.json") << R"({"objects": []})";
        Engine::RuntimeOptions o;
        o.assets = assets;
        o.dataDir = Fuzz::Scratch() / "data";
        o.seed = 1;
        runtime = std::make_unique<Engine::Runtime>(o);
        runtime->Start("Empty");
        runtime->Frame(1.0 / 60.0, nullptr);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    if (size == 0) return 0;
    // The first byte says what the rest is: the scene (even), or a template that the scene places twice
    // (odd).
    if (data[0] % 2 == 1) {
        Fuzz::WriteInput(game.assets / "Templates/Fuzz.json", data + 1, size - 1);
        std::ofstream(game.assets / "Scenes/Fuzz.json")
            << R"({"objects": [{"name": "A", "template": "Templates/Fuzz"}, {"name": "B", "template": "Templates/Fuzz"}]})";
    } else {
        Fuzz::WriteInput(game.assets / "Scenes/Fuzz.json", data + 1, size - 1);
    }
    Engine::Resources::ClearCache();
    game.runtime->Scenes().LoadScene("Fuzz");
    game.runtime->Frame(1.0 / 60.0, nullptr);
    game.runtime->Frame(1.0 / 60.0, nullptr);
    game.runtime->Scenes().LoadScene("Empty");
    game.runtime->Frame(1.0 / 60.0, nullptr);
    return 0;
}
