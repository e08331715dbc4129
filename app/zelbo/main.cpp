// zelbo: the game in a window, or the deterministic headless runner that plays scripted input.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "RunReport.h"
#include "WindowRun.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Runtime.h"
#include "game/TotalLevelsTool.h"

namespace {

struct Options {
    bool headless = false;
    bool offscreen = false;
    std::string scene = "0";
    int frames = -1;
    std::string input;
    std::string record;
    std::string dataDir;
    std::string assets;
    std::string seed;
    std::string report;
    std::string screenshot;
    int at = -1;
    std::string window = "540x960";
    bool quiet = false;
    bool summary = false;
    bool updateTotalLevels = false;
};

std::filesystem::path DefaultAssets() {
    if (std::filesystem::exists("assets/build.json")) return "assets";
    return ZELBO_SOURCE_ASSETS;
}

bool WriteReport(const std::string& target, const nlohmann::json& report) {
    const std::string text = report.dump(2) + "\n";
    if (target == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream out(target);
    out << text;
    return static_cast<bool>(out);
}

/// Tells the player, on standard error, what of their data this run could not keep.
bool ReportDataNotKept() {
    for (const std::string& what : Engine::DataFolder::NotKept())
        std::fprintf(stderr, "zelbo: the player's data is not kept: %s\n", what.c_str());
    return !Engine::DataFolder::NotKept().empty();
}

int RunHeadless(const Options& o, Engine::Runtime& runtime, Zelbo::App::RunReport* report,
                std::unique_ptr<Engine::InputSource> input, int lastScriptFrame) {
    const int frames = o.frames >= 0 ? o.frames : (lastScriptFrame >= 0 ? lastScriptFrame + 120 : 600);
    if (!runtime.Start(o.scene)) return 1;
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) runtime.Frame(1.0 / 60.0, input.get());
    runtime.Shutdown();
    int code = runtime.Scenes().LoadErrors() > 0 || ReportDataNotKept() ? 1 : 0;
    if (!report) return code;
    const nlohmann::json result = report->Finish(runtime);
    if (!o.report.empty() && !WriteReport(o.report, result)) {
        std::fprintf(stderr, "zelbo: cannot write the report to %s\n", o.report.c_str());
        code = 1;
    }
    if (o.summary) std::fputs(Zelbo::App::RunReport::Summary(result).c_str(), stdout);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zelbo: a one-finger 3D action game"};
    Options o;
    app.add_flag("--headless", o.headless, "No window, null renderer, fixed real delta of 1/60 s");
    app.add_flag("--offscreen", o.offscreen, "Render without a display (for screenshots)");
    app.add_option("--scene", o.scene,
                   "Start in this scene (name or build index) instead of the splash scene");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--input", o.input, "Play the scripted input of FILE")->check(CLI::ExistingFile);
    app.add_option("--record", o.record, "Write the live input of this run to FILE");
    app.add_option("--data-dir", o.dataDir, "Persistent data folder")
        ->check(CLI::Validator(
            [](std::string& dir) {
                return dir.empty() ? std::string("an empty folder name") : std::string();
            },
            "DIR", "not empty"));
    app.add_option("--assets", o.assets, "Assets folder")->check(CLI::ExistingDirectory);
    app.add_option("--seed", o.seed, "Seed of the shared random generator")->check(CLI::NonNegativeNumber);
    app.add_option("--report", o.report, "Write the run's report as JSON to FILE (- for standard output)");
    app.add_option("--screenshot", o.screenshot, "Save the image of frame --at as PNG");
    app.add_option("--at", o.at, "Frame of the screenshot")->check(CLI::NonNegativeNumber);
    app.add_option("--window", o.window, "Window size WxH");
    app.add_flag("--quiet", o.quiet, "Print only warnings and errors");
    app.add_flag("--summary", o.summary, "Headless: print a short account of the run at the end");
    app.add_flag("--update-total-levels", o.updateTotalLevels,
                 "Derive totalLevels of Config/GameConfig from the build's scene names, write it and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (o.quiet) Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    if (o.updateTotalLevels) {
        const auto result = Zelbo::UpdateTotalLevelsInFile(
            o.assets.empty() ? DefaultAssets() : std::filesystem::path(o.assets), "Config/GameConfig");
        std::fprintf(result.ok ? stdout : stderr, "zelbo: %s\n", result.message.c_str());
        if (!result.warning.empty()) std::fprintf(stderr, "zelbo: warning: %s\n", result.warning.c_str());
        return result.ok ? 0 : 1;
    }
    if (!o.screenshot.empty() && o.at < 0) {
        std::fprintf(stderr, "zelbo: --screenshot needs --at N\n");
        return 2;
    }

    std::unique_ptr<Engine::InputSource> input;
    int lastScriptFrame = -1;
    if (!o.input.empty()) {
        try {
            auto script = std::make_unique<Engine::ScriptedInput>(Engine::LoadInputScript(o.input));
            lastScriptFrame = script->LastFrame();
            input = std::move(script);
        } catch (const Engine::ScriptError& e) {
            std::fprintf(stderr, "zelbo: %s\n", e.what());
            return 2;
        }
    }

    Engine::RuntimeOptions ro;
    ro.assets = o.assets.empty() ? DefaultAssets() : std::filesystem::path(o.assets);
    ro.dataDir = o.dataDir;
    if (!o.seed.empty()) {
        try {
            ro.seed = std::stoull(o.seed);
        } catch (const std::exception&) {
            std::fprintf(stderr, "zelbo: --seed: %s is not a seed (an integer from 0 to 2^64-1)\n", o.seed.c_str());
            return 2;
        }
    }

    // Kept only when asked for: it holds every signal and log line of the run.
    std::optional<Zelbo::App::RunReport> report;
    if (!o.report.empty() || (o.headless && o.summary)) report.emplace();
    Engine::Runtime runtime(ro);
    if (o.headless)
        return RunHeadless(o, runtime, report ? &*report : nullptr, std::move(input), lastScriptFrame);
    Zelbo::App::WindowRunOptions wo;
    wo.offscreen = o.offscreen;
    wo.size = o.window;
    wo.frames = o.frames;
    wo.screenshot = o.screenshot;
    wo.at = o.at;
    wo.scene = o.scene;
    wo.record = o.record;
    int code = Zelbo::App::RunWindowed(wo, runtime, input.get(), lastScriptFrame);
    ReportDataNotKept();
    if (report && !WriteReport(o.report, report->Finish(runtime))) {
        std::fprintf(stderr, "zelbo: cannot write the report to %s\n", o.report.c_str());
        code = 1;
    }
    return code;
}
