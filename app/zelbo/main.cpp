// zelbo: the game in a window, or the deterministic headless runner that plays scripted input.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "BuildInfo.h"
#include "RunReport.h"
#include "WindowRun.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameClockTimer.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Runtime.h"
#include "framework/native/DesktopJavaNative.h"
#include "game/TotalLevelsTool.h"
#include "verify/Autoplay.h"
#include "verify/LevelVerifier.h"
#include "verify/WorkerPool.h"

namespace {

// Values as the command line gives them. An empty string means the option was not given, and -1
// frames means no limit was asked for. The seed stays text because its full 64-bit range is
// checked later, in main.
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
    std::string at;
    std::string window = "540x960";
    bool quiet = false;
    bool summary = false;
    bool updateTotalLevels = false;
    std::vector<std::string> traces;
    bool autoplay = false;
    std::string native = "editor";
};

// The installed game keeps its data beside the binary's prefix (PREFIX/bin/zelbo and PREFIX/share/zelbo),
// so it runs from any folder; empty when `file` is not there (a build tree).
std::filesystem::path Installed(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // The error_code overloads report failure without throwing, so a system without /proc simply
    // counts as not installed.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // Two parent steps lead from the binary to the prefix: PREFIX/bin/zelbo gives PREFIX, and the
    // file is then sought under PREFIX/share/zelbo.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "zelbo" / file;
    return fs::exists(installed, ec) ? installed : fs::path();
}

// The installed assets, else the source tree's.
std::filesystem::path DefaultAssets() {
    namespace fs = std::filesystem;
    // build.json marks a usable assets folder; its parent path is the folder itself. Looking for
    // the file rather than the folder skips one that exists but lacks the build data.
    if (const fs::path installed = Installed("assets/build.json"); !installed.empty())
        return installed.parent_path();
    std::error_code ec;
    if (fs::exists(fs::path(ZELBO_SOURCE_ASSETS) / "build.json", ec)) return ZELBO_SOURCE_ASSETS;
    // The last resort is relative to the current folder and returned without a check.
    return "assets";
}

// The native plugin's Java classes: the installed jar, else the build's.
std::filesystem::path NativeJar() {
    const std::filesystem::path installed = Installed("java/norvane-native.jar");
    // The build's jar path is returned unchecked, so a missing jar comes to light only when the
    // plugin is installed.
    return installed.empty() ? std::filesystem::path(ZELBO_NATIVE_JAR) : installed;
}

bool WriteReport(const std::string& target, const nlohmann::json& report) {
    const std::string text = report.dump(2) + "\n";
    if (target == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream out(target);
    out << text;
    // A file that could not be opened leaves the stream in a failed state, where the write does
    // nothing and this gives false.
    return static_cast<bool>(out);
}

/// Tells the player, on standard error, what of their data this run could not keep.
bool ReportDataNotKept() {
    for (const std::string& what : Engine::DataFolder::NotKept())
        std::fprintf(stderr, "zelbo: the player's data is not kept: %s\n", what.c_str());
    return !Engine::DataFolder::NotKept().empty();
}

// Steps the runtime without a window at 1/60 s per frame. The report may be null, and so may the
// input, which then plays no script.
int RunHeadless(const Options& o, Engine::Runtime& runtime, Zelbo::App::RunReport* report,
                std::unique_ptr<Engine::InputSource> input, int lastScriptFrame) {
    // An explicit --frames wins, even 0. Otherwise a script whose last event is at frame 300 runs
    // for 420 frames, leaving two seconds for its effects to play out, and a run without a script
    // lasts 600.
    const int frames = o.frames >= 0 ? o.frames : (lastScriptFrame >= 0 ? lastScriptFrame + 120 : 600);
    if (!runtime.Start(o.scene)) return 1;
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) {
        runtime.Frame(1.0 / 60.0, input.get());
        // Sampled after the step, so the positions are those the frame ended with.
        if (report) report->Sample();
    }
    // Comes before the checks below, so load errors and data that could not be kept are judged on
    // the finished run.
    runtime.Shutdown();
    int code = runtime.Scenes().LoadErrors() > 0 || ReportDataNotKept() ? 1 : 0;
    if (!report) return code;
    const nlohmann::json result = report->Finish(runtime);
    // A report may exist only for the summary, in which case no file was named and nothing is
    // written.
    if (!o.report.empty() && !WriteReport(o.report, result)) {
        std::fprintf(stderr, "zelbo: cannot write the report to %s\n", o.report.c_str());
        code = 1;
    }
    if (o.summary) std::fputs(Zelbo::App::RunReport::Summary(result).c_str(), stdout);
    return code;
}

// The native plugin over the Java side in a JVM of this process; its calls go into the report.
bool UseJavaNative(const Options& o, Zelbo::App::RunReport* report) {
    using Norvane::Framework::Native::DesktopJavaNative;
    // A run on a fixed delta times the cooldown on its own clock, so every run of a script is the same.
    const bool fixedDelta = o.headless || o.offscreen;
    try {
        // The factory is chosen once: timers on the frame clock follow game frames, while thread
        // timers run on their own and would make a scripted run depend on the machine's speed.
        const Engine::TimerFactory timers = fixedDelta ? Engine::TimerFactory(Engine::FrameClockTimer::Make)
                                                       : Engine::TimerFactory(Engine::ThreadTimer::Make);
        auto& device = DesktopJavaNative::Install(NativeJar().string(), timers).Device();
        if (report)
            report->AddSection("java", [&device] {
                nlohmann::json calls = nlohmann::json::array();
                for (const auto& c : device.Calls()) calls.push_back({{"call", c.call}, {"atMs", c.atMs}});
                return nlohmann::json{{"calls", calls}};
            });
        return true;
    } catch (const Engine::JavaError& e) {
        std::fprintf(stderr, "zelbo: --native java: %s\n", e.what());
        // The caller ends the program on false instead of falling back to the editor services.
        return false;
    }
}

}  // namespace

// Parses the options and runs one mode, tried in a fixed order: updating the level total,
// verifying, autoplay, then a headless or windowed run. Bad values found after parsing give exit
// code 2, and failures of the run itself give 1.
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
                // A validator returns an error text, and an empty text means the value is
                // accepted. This rejects an explicit empty name, while leaving the option out
                // still passes an empty path to the runtime.
                return dir.empty() ? std::string("an empty folder name") : std::string();
            },
            "DIR", "not empty"));
    app.add_option("--assets", o.assets, "Assets folder")->check(CLI::ExistingDirectory);
    app.add_option("--seed", o.seed, "Seed of the shared random generator")->check(CLI::NonNegativeNumber);
    app.add_option("--report", o.report, "Write the run's report as JSON to FILE (- for standard output)");
    app.add_option("--screenshot", o.screenshot,
                   "Save the image of frame --at as PNG ({frame} in FILE is the frame number, for several)");
    app.add_option("--at", o.at, "Frame of the screenshot: N, A,B,C or FIRST:LAST:STEP");
    app.add_option("--window", o.window, "Window size WxH");
    // A vector option would otherwise take all the words that follow it. With one value per use,
    // --trace Hero --trace Level/Hero collects two paths and leaves later words alone.
    app.add_option("--trace", o.traces,
                   "Add the named object's world and screen position per frame to the report (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option(
           "--native", o.native,
           "Device services of the native plugin: editor (the desktop's own) or java (the Android path "
           "through JNI, over a JVM in this process)")
        ->check(CLI::IsMember({"editor", "java"}));
    app.add_flag("--quiet", o.quiet, "Print only warnings and errors");
    app.add_flag("--summary", o.summary, "Headless: print a short account of the run at the end");
    app.add_flag("--update-total-levels", o.updateTotalLevels,
                 "Derive totalLevels of Config/GameConfig from the build's scene names, write it and exit");
    app.add_flag("--autoplay", o.autoplay, "Play the committed solutions level after level (a demo)");
    Zelbo::Verify::VerifyOptions vo;
    // Set before parsing, so -j can override it.
    vo.workers = Zelbo::Verify::DefaultWorkers();
    std::vector<std::string> verifyLevels;
    bool verifyCheck = false, verifyNoWrite = false;
    CLI::App* verify = app.add_subcommand(
        "verify", "Search gestures headless until each level is won; write the solutions to assets/Solutions/");
    // Lets options of the main command follow the subcommand, so "zelbo verify --quiet" works.
    verify->fallthrough();
    verify->add_option("levels", verifyLevels, "Levels to verify (default: every numbered level of the build)");
    verify->add_flag("--check", verifyCheck,
                     "Replay the committed solutions instead: LEVEL.json wins, LEVEL-fail.json fails");
    verify->add_flag("--no-write", verifyNoWrite, "Search only; leave assets/Solutions/ as it is");
    verify->add_option("-j,--workers", vo.workers, "Worker processes (default: one per core)")
        ->check(CLI::PositiveNumber);
    app.set_version_flag("--version",
                         std::string("zelbo ") + ZELBO_VERSION + " (commit " + ZELBO_COMMIT + ")");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as well; CLI11 prints their text and returns 0 for
        // them.
        return app.exit(e);
    }
    if (o.quiet) Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    // Handled before any runtime is built, so this mode edits the file without starting the game.
    if (o.updateTotalLevels) {
        const auto result = Zelbo::UpdateTotalLevelsInFile(
            o.assets.empty() ? DefaultAssets() : std::filesystem::path(o.assets), "Config/GameConfig");
        std::fprintf(result.ok ? stdout : stderr, "zelbo: %s\n", result.message.c_str());
        if (!result.warning.empty()) std::fprintf(stderr, "zelbo: warning: %s\n", result.warning.c_str());
        return result.ok ? 0 : 1;
    }
    if (verify->parsed() || o.autoplay) {
        // These modes run level after level, so the console shows only warnings and errors even
        // without --quiet.
        if (!o.quiet) Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
        vo.assets = o.assets.empty() ? DefaultAssets() : std::filesystem::path(o.assets);
    }
    if (verify->parsed()) {
        vo.write = !verifyNoWrite;
        // Progress is shown only when standard error is a terminal, which keeps it out of
        // redirected logs.
        vo.progress = isatty(2);
        return verifyCheck ? Zelbo::Verify::RunCheck(vo, verifyLevels) : Zelbo::Verify::RunSearch(vo, verifyLevels);
    }
    // The empty callback means no window player is supplied.
    if (o.autoplay && o.headless) return Zelbo::Verify::RunAutoplay(vo.assets, {});
    if (o.autoplay) {
        // Each call builds its own runtime, so no runtime object carries over from one level to
        // the next. RunWindowed shuts it down before the callback returns, and --seed is not used
        // here.
        return Zelbo::Verify::RunAutoplay(vo.assets, [&](const std::string& level, Engine::InputSource& in, int frames,
                                                       const std::function<bool()>& stop) {
            Engine::RuntimeOptions ro;
            ro.assets = vo.assets;
            ro.dataDir = o.dataDir;
            ro.seed = 3;
            Engine::Runtime runtime(ro);
            Zelbo::App::WindowRunOptions wo;
            wo.offscreen = o.offscreen;
            // The solutions are timed in frames, so a window on measured time would drift away
            // from them.
            wo.fixedDelta = true;
            wo.size = o.window;
            wo.frames = frames;
            wo.stopWhen = stop;
            wo.scene = level;
            wo.icon = ro.assets / "Icons" / "zelbo-64.png";
            // The frame count also stands in for the last script frame, which matters only
            // offscreen when the count is negative.
            return Zelbo::App::RunWindowed(wo, runtime, &in, frames);
        });
    }
    std::vector<int> shotFrames;
    if (!o.screenshot.empty() || !o.at.empty()) {
        const auto frames = Engine::FrameCapture::ParseFrames(o.at);
        // Either option without the other is refused, as is a frame list that does not parse.
        if (o.screenshot.empty() || !frames) {
            std::fprintf(stderr,
                         "zelbo: --screenshot FILE needs --at N, A,B,C or FIRST:LAST:STEP (rising frames)\n");
            return 2;
        }
        // With several frames and a fixed name, each image would go to the same file.
        if (frames->size() > 1 && o.screenshot.find("{frame}") == std::string::npos) {
            std::fprintf(stderr, "zelbo: --screenshot needs {frame} in its file name for several frames\n");
            return 2;
        }
        shotFrames = *frames;
    }

    std::unique_ptr<Engine::InputSource> input;
    // Stays -1 without a script, which the run length calculations read as no script.
    int lastScriptFrame = -1;
    if (!o.input.empty()) {
        try {
            auto script = std::make_unique<Engine::ScriptedInput>(Engine::LoadInputScript(o.input));
            // Read while the pointer still has its concrete type; the next line moves the script
            // into the general input pointer.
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
            // The option's own check lets numbers beyond 64 bits through; 18446744073709551616 is
            // one too many, so stoull throws and the run ends with code 2.
            ro.seed = std::stoull(o.seed);
        } catch (const std::exception&) {
            std::fprintf(stderr, "zelbo: --seed: %s is not a seed (an integer from 0 to 2^64-1)\n",
                         o.seed.c_str());
            return 2;
        }
    }

    // Kept only when asked for: it holds every signal and log line of the run.
    std::optional<Zelbo::App::RunReport> report;
    // Created before the runtime and so destroyed after it, which lets the observers hear the
    // runtime from construction to teardown. In a window --summary alone creates no report.
    if (!o.report.empty() || (o.headless && o.summary)) report.emplace(o.traces);
    Engine::Runtime runtime(ro);
    // Installed before either runner starts the runtime, so the first scene already meets the
    // chosen services.
    if (o.native == "java" && !UseJavaNative(o, report ? &*report : nullptr)) return 1;
    if (o.headless)
        return RunHeadless(o, runtime, report ? &*report : nullptr, std::move(input), lastScriptFrame);
    Zelbo::App::WindowRunOptions wo;
    wo.offscreen = o.offscreen;
    wo.size = o.window;
    wo.frames = o.frames;
    wo.screenshot = o.screenshot;
    wo.at = shotFrames;
    wo.icon = ro.assets / "Icons" / "zelbo-64.png";
    wo.scene = o.scene;
    wo.record = o.record;
    // The lambda refers to the local report, which outlives the call below.
    if (report) wo.afterFrame = [&report] { report->Sample(); };
    // Only a borrowed pointer is passed: main keeps the script alive for the whole run, and null
    // selects live input.
    int code = Zelbo::App::RunWindowed(wo, runtime, input.get(), lastScriptFrame);
    // In a window the message leaves the exit code as it is, whereas a headless run can return 1
    // for it.
    ReportDataNotKept();
    // A report here implies that --report was given, since the summary-only case has already
    // returned with the headless run.
    if (report && !WriteReport(o.report, report->Finish(runtime))) {
        std::fprintf(stderr, "zelbo: cannot write the report to %s\n", o.report.c_str());
        code = 1;
    }
    return code;
}
