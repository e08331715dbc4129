// Process start to the first frame of level 1, beside a bare process start measured the same way: the
// difference is our own start-up time. Then the first drawn frame of level 1 offscreen (a window and GL
// context on SDL's offscreen driver) against a bare program that creates the same window and context,
// compiles one shader pair and draws one triangle. Both GL programs compile cold: Mesa's on-disk shader
// cache is off for every run, so neither side reads what an earlier run compiled. That ratio is the goal.
// Beside it, for information, the same two runs with the cache on, each program with a cache of its own
// filled by one earlier run: what every start after the first sees on a machine with a software driver.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchReport.h"

namespace {

double RunMillis(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run failed: %s ...\n", args[1].c_str());
        return -1;
    }
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    // Inherited by every run below, ours and the bare program's alike.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const std::string zelbo = ZELBO_BINARY;
    const auto data = std::filesystem::temp_directory_path() / "zelbo-startup-bench";
    std::filesystem::remove_all(data);
    const std::vector<std::string> oursGl = {
        zelbo,        "--offscreen", "--quiet",  "--scene",          "1", "--frames", "1",
        "--data-dir", data.string(), "--assets", ZELBO_SOURCE_ASSETS};
    std::vector<double> bare, help, level, offscreen, bareGl;
    for (int i = 0; i < 25; ++i) {
        bare.push_back(RunMillis({"/bin/true"}));
        help.push_back(RunMillis({zelbo, "--help"}));
        level.push_back(RunMillis({zelbo, "--headless", "--quiet", "--scene", "1", "--frames", "1",
                                   "--data-dir", data.string(), "--assets", ZELBO_SOURCE_ASSETS}));
        bareGl.push_back(RunMillis({BARE_GL_FRAME}));
        offscreen.push_back(RunMillis(oursGl));
    }

    // The same GL runs with the driver's cache filled by one earlier run of the same program.
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    const auto oursCache = std::filesystem::temp_directory_path() / "zelbo-startup-bench-cache-ours";
    const auto bareCache = std::filesystem::temp_directory_path() / "zelbo-startup-bench-cache-bare";
    auto withCache = [](const std::filesystem::path& cache, const std::vector<std::string>& args) {
        setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
        return RunMillis(args);
    };
    std::filesystem::remove_all(oursCache);
    std::filesystem::remove_all(bareCache);
    withCache(oursCache, oursGl);
    withCache(bareCache, {BARE_GL_FRAME});
    std::vector<double> offscreenWarm, bareGlWarm;
    for (int i = 0; i < 25; ++i) {
        bareGlWarm.push_back(withCache(bareCache, {BARE_GL_FRAME}));
        offscreenWarm.push_back(withCache(oursCache, oursGl));
    }
    std::filesystem::remove_all(oursCache);
    std::filesystem::remove_all(bareCache);

    const double b = Median(bare), h = Median(help), l = Median(level);
    const double g = Median(bareGl), f = Median(offscreen);
    const double gw = Median(bareGlWarm), fw = Median(offscreenWarm);
    std::printf("Start-up, median of 25 runs:\n");
    std::printf("  bare process start (/bin/true): %.1f ms\n", b);
    std::printf("  zelbo loading its libraries and parsing options (--help): %.1f ms\n", h);
    std::printf("  start to the first frame of level 1: %.1f ms\n", l);
    std::printf("  our own time: %.1f ms (goal: under 100 ms)\n", l - b);
    std::printf("  GL runs below: Mesa's shader cache disabled for both (cold compiles)\n");
    std::printf("  bare GL program (offscreen window, context, one shader pair, one triangle): %.1f ms\n", g);
    std::printf(
        "  start to the first drawn frame of level 1 offscreen: %.1f ms, %.2fx the bare GL program "
        "(goal <= 2)\n",
        f, f / g);
    std::printf(
        "  with the shader cache filled by an earlier run (for information): bare %.1f ms, level 1 %.1f ms, "
        "%.2fx\n",
        gw, fw, fw / gw);
    Bench::Report report("startup");
    report.Figure("bare_process_ms", b);
    report.Figure("help_ms", h);
    report.Figure("headless_first_frame_ms", l);
    report.AtMost("headless_own_ms", l - b, 100);
    report.Figure("bare_gl_frame_ms", g);
    report.Figure("offscreen_first_frame_ms", f);
    report.AtMost("offscreen_to_bare_gl", f / g, 2);
    report.Figure("bare_gl_frame_warm_cache_ms", gw);
    report.Figure("offscreen_first_frame_warm_cache_ms", fw);
    report.Figure("offscreen_to_bare_gl_warm_cache", fw / gw);
    report.Print();
    std::filesystem::remove_all(data);
    return 0;
}
