/*
 * Plays the numbered levels that have a solution script, one after another, and tallies the wins.
 * RunAutoplay loads a script, then either hands it to the windowed callback while an Outcome
 * listens for the level's end signals, or runs it headless through Simulate. Both ways come down
 * to one number: 1 won, below 0 lost, 0 not ended. A script that cannot be loaded ends the run
 * with 2, and a nonzero window code is passed straight on.
 */
#include "Autoplay.h"

#include <unistd.h>

#include <cstdio>

#include "LevelSim.h"
#include "LevelVerifier.h"
#include "engine/di/SignalHub.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Runtime.h"

namespace Zelbo::Verify {
namespace {

// Frames a level may run after a script's last gesture before it counts as not ended, and frames shown
// after its end: the win screen comes up and counts.
constexpr int kAfterLast = 600;
constexpr int kAfterEnd = 200;

// The outcome of the level as its signals tell it, for the windowed plays.
struct Outcome {
    int value = 0;
    int frame = 0;
    int observer;
    Outcome() {
        // The callback holds `this`, so an Outcome must stay where it was built until its
        // destructor removes the observer.
        observer = Engine::SignalHub::AddObserver([this](const Engine::TypeInfo& type, const void*) {
            const std::string_view name = type.name;
            // The first end signal decides; a later one changes neither the value nor the frame.
            if (value != 0) return;
            if (name == "LevelCompleteSignal") value = 1;
            if (name == "LevelFailSignal") value = -1;
            if (value != 0) frame = Engine::Runtime::Current()->FramesRun();
        });
    }
    ~Outcome() { Engine::SignalHub::RemoveObserver(observer); }
};

}  // namespace

int RunAutoplay(const std::filesystem::path& assets, const WindowedPlay& windowed) {
    int played = 0, won = 0;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zelbo-autoplay-" + std::to_string(getpid()));
    for (const std::string& level : NumberedLevels(assets)) {
        const auto file = assets / "Solutions" / (level + ".json");
        if (!std::filesystem::exists(file)) continue;
        std::vector<Engine::InputEvent> events;
        try {
            events = Engine::LoadInputScript(file);
        } catch (const Engine::ScriptError& e) {
            std::fprintf(stderr, "zelbo: %s\n", e.what());
            return 2;
        }
        int last = 0;
        for (const auto& e : events) last = std::max(last, e.frame);
        int outcome = 0;
        if (windowed) {
            Outcome watch;
            Engine::ScriptedInput input(events);
            const auto stop = [&watch] {
                // An end at frame 500 closes the window once the count reaches 701. Without an
                // end, the frame limit passed below stops the play.
                return watch.value != 0 && Engine::Runtime::Current()->FramesRun() > watch.frame + kAfterEnd;
            };
            if (const int code = windowed(level, input, last + kAfterLast, stop); code != 0) return code;
            outcome = watch.value;
        } else {
            // Simulate adds kAfterLast to the last event's frame itself, so it gets the bare
            // allowance here.
            outcome = Simulate({assets, data, 3}, level, events, kAfterLast, false).outcome;
        }
        ++played;
        won += outcome == 1;
        std::printf("level %s: %s\n", level.c_str(),
                    outcome == 1  ? "won"
                    : outcome < 0 ? "lost"
                                  : "not ended");
        std::fflush(stdout);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    std::printf("autoplay: %d of %d levels won\n", won, played);
    // A run that found no script to play counts as a failure too.
    return played > 0 && won == played ? 0 : 1;
}

}  // namespace Zelbo::Verify
