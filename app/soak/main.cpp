// zelbo_soak: thousands of level loads and plays in one headless process (the committed solution
// scripts in turn), resident memory sampled after every level. Memory must stay flat: within 5 % of
// its level-100 value for the rest of the run.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Runtime.h"

namespace {

/// A script played from the frame its level was loaded at.
class LevelInput : public Engine::InputSource {
public:
    LevelInput(const std::vector<Engine::InputEvent>& events, int start) : script_(events), start_(start) {}
    void Poll(int frame, std::vector<Engine::InputEvent>& out) override {
        if (frame >= start_) script_.Poll(frame - start_, out);
    }

private:
    Engine::ScriptedInput script_;
    int start_;
};

struct Play {
    std::string level;  // the scene name
    std::vector<Engine::InputEvent> events;
    int frames;
};

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::max(200, std::atoi(argv[1])) : 3000;
    const std::filesystem::path assets = ZELBO_SOURCE_ASSETS;
    std::vector<Play> plays;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Solutions")) {
        const std::string stem = entry.path().stem().string();
        const std::string level = stem.substr(0, stem.find('-'));
        auto events = Engine::LoadInputScript(entry.path());
        const int last = events.empty() ? 0 : events.back().frame;
        plays.push_back({level, std::move(events), last + 120});
    }
    std::sort(plays.begin(), plays.end(), [](const Play& a, const Play& b) { return a.level < b.level; });
    if (plays.empty()) {
        std::fprintf(stderr, "zelbo_soak: no scripts in %s\n", (assets / "Solutions").c_str());
        return 2;
    }

    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / ("zelbo-soak-" + std::to_string(::getpid()));
    Engine::RuntimeOptions o;
    o.assets = assets;
    o.dataDir = data;
    o.seed = 1;
    Engine::Runtime runtime(o);
    if (!runtime.Start(plays[0].level)) return 1;

    std::printf("level,scene,residentKB\n");
    std::vector<long> resident;
    for (int i = 0; i < levels; ++i) {
        const Play& play = plays[static_cast<size_t>(i) % plays.size()];
        if (i > 0) runtime.Scenes().LoadScene(play.level);
        // The load takes effect at the start of the next frame, where the script's frame 0 is.
        LevelInput input(play.events, Engine::Time::FrameCount() + 1);
        for (int f = 0; f < play.frames; ++f) runtime.Frame(1.0 / 60.0, &input);
        resident.push_back(ResidentKilobytes());
        std::printf("%d,%s,%ld\n", i + 1, play.level.c_str(), resident.back());
    }
    runtime.Shutdown();
    std::filesystem::remove_all(data);

    const long base = resident[99];
    const long highest = *std::max_element(resident.begin() + 100, resident.end());
    const double growth = 100.0 * static_cast<double>(highest - base) / static_cast<double>(base);
    std::fprintf(stderr, "zelbo_soak: %d levels; resident %ld KB at level 100, at most %ld KB after (%+.1f %%), %ld KB at the end\n",
                 levels, base, highest, growth, resident.back());
    if (growth > 5.0) {
        std::fprintf(stderr, "zelbo_soak: memory is not flat (more than 5 %% above level 100)\n");
        return 1;
    }
    return runtime.Scenes().LoadErrors() > 0 ? 1 : 0;
}
