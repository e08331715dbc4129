// zelbo in the browser: the window run of the desktop, its frames driven by the browser's main loop, over a
// WebGL 2 canvas that the page lays out, with the data folder kept in the browser's storage.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/zelbo/WindowRun.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/scene/Runtime.h"
#include "framework/native/web/BrowserNative.h"

namespace {

struct Game {
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Zelbo::App::WindowRun> run;
};

Game& TheGame() {
    static Game game;
    return game;
}

void Frame() {
    Game& game = TheGame();
    if (game.run->Frame()) return;
    emscripten_cancel_main_loop();
    const int code = game.run->End();
    std::printf("zelbo: the run ended (code %d)\n", code);
}

// A parameter of the page's address (?scene=1&fixed-delta): the browser's form of the command line.
// Empty when absent or given without a value; `present` tells the two apart.
std::string PageParameter(const char* name, bool* present = nullptr) {
    char value[256] = {};
    const int found = EM_ASM_INT(
        {
            const params = new URLSearchParams(window.location.search);
            const name = UTF8ToString($0);
            if (!params.has(name)) return 0;
            stringToUTF8(params.get(name), $1, $2);
            return 1;
        },
        name, value, static_cast<int>(sizeof value));
    if (present) *present = found != 0;
    return value;
}

void Start() {
    Game& game = TheGame();
    Norvane::Framework::Native::BrowserNative::Install();
    Engine::RuntimeOptions ro;
    ro.assets = "/assets";
    game.runtime = std::make_unique<Engine::Runtime>(ro);
    // The desktop window's size on every screen, scaled by the page; the address may pick the first scene
    // and a fixed step of 1/60 s per frame, as the desktop's --scene and scripted runs do.
    Zelbo::App::WindowRunOptions wo;
    wo.size = "540x960";
    wo.fixedSize = true;
    wo.paced = true;
    wo.gles = true;
    wo.soundOnFirstPress = true;
    if (const std::string scene = PageParameter("scene"); !scene.empty()) wo.scene = scene;
    PageParameter("fixed-delta", &wo.fixedDelta);
    game.run = std::make_unique<Zelbo::App::WindowRun>(wo, *game.runtime, nullptr, -1);
    if (const int code = game.run->Begin(); code != 0) {
        std::fprintf(stderr, "zelbo: the game could not start (code %d)\n", code);
        game.run->End();
        return;
    }
    emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace

int main() {
    // The player's data first: the game starts once what earlier visits kept is loaded.
    Engine::BrowserStorage::Mount("/data", Start);
    return 0;
}
