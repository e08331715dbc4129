/*
 * Searches for input that wins a level, and checks that stored scripts still end as their names
 * say. SearchLevel is a beam search: it plays the level without input, extends the kept plans by
 * one gesture at a time, plays all the extensions in worker processes and grows the best survivors
 * further until a depth brings a win. Forgiveness then measures how many first gestures can still
 * win. RunSearch prints the results and can write scripts, which RunCheck later replays.
 */
#include "LevelVerifier.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>

#include "LevelSim.h"
#include "WorkerPool.h"
#include "engine/input/ScriptedInput.h"

namespace Zelbo::Verify {
namespace {

// The gestures tried from each state. Jumps fan out from steep to flat on both sides with short to full
// pulls (the hero's full pull is 130 pixels, the square root of its listener's maxDistance; a longer one
// launches with the last pull in range); dashes go every 30 degrees at moments spread over a flight.
const float kJumpAngles[] = {20, 35, 50, 62, 72, 80, 86, 90, 94, 100, 108, 118, 130, 145, 160};
// With 15 angles and 4 lengths, each landing branches into 60 jumps, so a longer list multiplies
// the plays at every depth.
const float kJumpLengths[] = {50, 80, 105, 128};
const int kDashMoments[] = {5, 12, 20, 30, 42, 56, 72};
constexpr int kDashDirections = 12;
constexpr int kDashesPerFlight = 2;
// At most this many plays survive a depth to be extended.
constexpr int kBeam = 6;
constexpr int kMaxGestures = 8;
// Frames between a landing and the next press.
constexpr int kJumpDelay = 4;

// One plan in the search tree with the result of playing it. The result holds defaults until
// SearchLevel fills it in, and Children needs it filled, as it reads the flight and landing
// frames.
struct Node {
    Plan plan;
    SimResult r;
    int dashesInFlight = 0;
    int first = -1;  // index of the plan's first gesture among the tried first gestures
};

// Two kills, a closest approach of 3.5 and three gestures give 200 - 3.5 - 1.5 = 195. Plans of one
// depth have equally many gestures, so the last term does not change their order.
double Score(const Node& n) {
    return n.r.kills * 100.0 - n.r.closest - 0.5 * static_cast<double>(n.plan.size());
}

std::vector<Node> Children(const Node& n) {
    std::vector<Node> out;
    // A jump needs a hero back on the ground and starts a new flight with no dashes used. A
    // landing at frame 50 puts the press at 54.
    if (n.r.landFrame >= 0)
        for (float angle : kJumpAngles)
            for (float length : kJumpLengths) {
                Node c{n.plan, {}, 0, n.first};
                c.plan.push_back({Gesture::Kind::Jump, n.r.landFrame + kJumpDelay, angle, length});
                out.push_back(std::move(c));
            }
    // A dash needs a flight begun by an earlier gesture. A node that flew and then landed gets
    // both kinds of children: its dashes go back into the flight it has already measured.
    if (!n.plan.empty() && n.r.airFrom >= 0 && n.dashesInFlight < kDashesPerFlight) {
        const int last = n.plan.back().End();
        for (int m : kDashMoments) {
            const int at = last + m;
            // The press must come after takeoff and at least two frames before the landing, if
            // there was one. With a release at 13, takeoff at 14 and landing at 50, the moments 5,
            // 12, 20 and 30 give presses at 18, 25, 33 and 43; 42 would give 55 and is dropped.
            // That leaves 4 x 12 = 48 dashes.
            if (at <= n.r.airFrom || (n.r.landFrame >= 0 && at >= n.r.landFrame - 1)) continue;
            for (int d = 0; d < kDashDirections; ++d) {
                Node c{n.plan, {}, n.dashesInFlight + 1, n.first};
                c.plan.push_back({Gesture::Kind::Dash, at, d * 360.0f / kDashDirections, 0});
                out.push_back(std::move(c));
            }
        }
    }
    return out;
}

SimSetup WorkerSetup(const VerifyOptions& o) {
    SimSetup s;
    s.assets = o.assets;
    // The process id keeps plays that run at the same time in separate folders. This must be
    // called inside the worker, because the parent's id would give them all the same folder, which
    // Simulate wipes.
    s.dataDir = std::filesystem::temp_directory_path() / ("zelbo-verify-" + std::to_string(getpid()));
    return s;
}

// Runs the plays in the worker processes; each worker wipes and removes its own data folder.
std::vector<SimResult> Play(const VerifyOptions& o, const std::string& level,
                            const std::vector<std::vector<Engine::InputEvent>>& inputs, int limit,
                            bool standing, const std::string& label) {
    // Callers pair results with inputs by index, so the lines must stay in input order.
    const auto lines = RunInWorkers(
        o.workers, inputs.size(),
        [&](size_t i) {
            const SimSetup setup = WorkerSetup(o);
            const std::string line = Simulate(setup, level, inputs[i], limit, standing).Encode();
            return line;
        },
        [&](size_t done) {
            if (o.progress && (done % 25 == 0 || done == inputs.size()))
                std::fprintf(stderr, "\r  %s: %s %zu/%zu   ", level.c_str(), label.c_str(), done,
                             inputs.size());
        });
    if (o.progress) std::fputc('\r', stderr);
    std::vector<SimResult> out;
    for (const std::string& l : lines) {
        if (l.empty()) {
            SimResult broken;
            broken.outcome = -1;  // the worker died: the try counts as lost
            out.push_back(broken);
        } else {
            out.push_back(SimResult::Decode(l));
        }
    }
    return out;
}

void WriteSolution(const std::filesystem::path& file, const Plan& plan) {
    // One event per line, as the other committed scripts are written.
    std::ofstream out(file);
    out << "{\"events\": [\n";
    const auto events = ToScript(plan)["events"];
    for (size_t i = 0; i < events.size(); ++i)
        out << "  " << events[i].dump() << (i + 1 < events.size() ? ",\n" : "\n");
    out << "]}\n";
}

void CleanWorkerFolders() {
    // Children of this process used folders named by their own ids; remove what is left of them.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec))
        if (e.path().filename().string().starts_with("zelbo-verify-")) {
            // The prefix is 13 characters long, so the rest is the process id. A folder whose
            // process is still listed under /proc is kept, which spares another search running at
            // the same time.
            const std::string id = e.path().filename().string().substr(13);
            if (access(("/proc/" + id).c_str(), F_OK) != 0) std::filesystem::remove_all(e.path(), ec);
        }
}

// How forgiving the level is: the share of the tried first gestures that still lead to a win, either
// because the search found a win through them (`winners`) or because the solution's other gestures still
// win after them, moved in time by the difference in landing (the dashes of the first flight stay put).
double Forgiveness(const VerifyOptions& o, const std::string& level, const std::vector<Node>& firsts,
                   const std::set<int>& winners, const Plan& solution, long& frames) {
    // Guards the divisions below. The solution must hold at least one gesture, since its front is
    // read.
    if (firsts.empty()) return 0;
    const auto same = [](const Gesture& a, const Gesture& b) {
        // Exact comparison of floats works here because both gestures are copies of the same tried
        // gesture.
        return a.kind == b.kind && a.at == b.at && a.angle == b.angle && a.length == b.length;
    };
    const auto chosen = std::find_if(firsts.begin(), firsts.end(),
                                     [&](const Node& n) { return same(n.plan.front(), solution.front()); });
    // A solution of one gesture has nothing to replay after the other firsts, so the winners alone
    // give the share: 9 winners of 60 make 0.15.
    if (solution.size() == 1 || chosen == firsts.end())
        return static_cast<double>(winners.size()) / static_cast<double>(firsts.size());
    const int land = chosen->r.landFrame;
    std::vector<std::vector<Engine::InputEvent>> inputs;
    for (const Node& f : firsts) {
        Plan p = f.plan;
        // A first gesture that ended the level or never landed is played alone, which keeps inputs
        // and firsts at the same indexes.
        if (f.r.outcome == 0 && f.r.landFrame >= 0 && land >= 0)
            for (size_t i = 1; i < solution.size(); ++i) {
                Gesture g = solution[i];
                // If the chosen jump landed at 50 and this one at 58, a press at 54 moves to 62,
                // while a dash at 33 stays at 33.
                if (g.at >= land) g.at += f.r.landFrame - land;
                p.push_back(g);
            }
        inputs.push_back(ToEvents(p));
    }
    const auto played = Play(o, level, inputs, 480, true, "forgiveness");
    int won = 0;
    for (size_t i = 0; i < played.size(); ++i) {
        // The two ways to win are joined by "or", so a first gesture that wins both ways counts
        // once.
        won += played[i].outcome == 1 || winners.count(static_cast<int>(i));
        frames += played[i].frames;
    }
    return static_cast<double>(won) / static_cast<double>(firsts.size());
}

}  // namespace

LevelResult SearchLevel(const VerifyOptions& o, const std::string& level) {
    const auto start = std::chrono::steady_clock::now();
    LevelResult result;
    result.level = level;
    long frames = 0;
    Node root;
    // The play without input tells where the hero stands before the first gesture. A hero on the
    // ground from the start gets landFrame 31, so the first jumps are pressed at frame 35.
    root.r = Play(o, level, {{}}, 60, true, "start").front();
    frames += root.r.frames;
    std::vector<Node> frontier{root};
    std::vector<Node> firsts;
    for (int depth = 1; depth <= kMaxGestures && !frontier.empty() && !result.won; ++depth) {
        std::vector<Node> children;
        for (const Node& n : frontier)
            for (Node& c : Children(n)) children.push_back(std::move(c));
        // Descendants inherit this index through Children, so a win at any depth can be traced
        // back to its entry in firsts.
        if (depth == 1)
            for (size_t i = 0; i < children.size(); ++i) children[i].first = static_cast<int>(i);
        std::vector<std::vector<Engine::InputEvent>> inputs;
        for (const Node& c : children) inputs.push_back(ToEvents(c.plan));
        const auto played = Play(o, level, inputs, 480, true, "gesture " + std::to_string(depth));
        result.tries += static_cast<int>(children.size());
        const Node* best = nullptr;
        std::set<int> winners;
        for (size_t i = 0; i < children.size(); ++i) {
            children[i].r = played[i];
            frames += played[i].frames;
            // Keeps the first failing plan met, which is one with the fewest gestures, for the
            // script that must lose.
            if (played[i].outcome == -1 && result.failing.empty() && !children[i].plan.empty())
                result.failing = children[i].plan;
            if (played[i].outcome != 1) continue;
            winners.insert(children[i].first);
            // Among the wins of one depth the earliest in frames is taken, and a tie keeps the one
            // tried first.
            if (!best || played[i].outcomeFrame < best->r.outcomeFrame) best = &children[i];
        }
        // This has to be a copy: best points into children, and the plans are still needed for the
        // next depth.
        if (depth == 1) firsts = children;
        if (best) {
            // Stopping at the first depth with a win means no shorter plan among those tried had
            // won.
            result.won = true;
            result.plan = best->plan;
            result.forgiveness = Forgiveness(o, level, firsts, winners, result.plan, frames);
            break;
        }
        // The next gestures grow from the most promising plays that have not failed: most kills, then
        // closest to a living enemy. Plays that came out alike are kept once.
        std::vector<Node> alive;
        // Moving empties the surviving children, so from here on their plans are found in alive.
        for (Node& c : children)
            if (c.r.outcome == 0) alive.push_back(std::move(c));
        // A stable sort keeps equal scores in the order they were tried, so the same results lead
        // to the same frontier.
        std::stable_sort(alive.begin(), alive.end(),
                         [](const Node& a, const Node& b) { return Score(a) > Score(b); });
        frontier.clear();
        std::set<std::tuple<int, int, int>> seen;
        for (Node& c : alive) {
            if (static_cast<int>(frontier.size()) >= kBeam) break;
            // Distances are compared in steps of a twentieth: 2.31 and 2.34 both become 46 and
            // count as alike, while 2.36 becomes 47. Whether the hero landed is part of the key
            // because it decides which gestures can follow.
            const auto key =
                std::make_tuple(c.r.kills, static_cast<int>(c.r.closest * 20), c.r.landFrame >= 0);
            if (!seen.insert(key).second) continue;
            frontier.push_back(std::move(c));
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Play time at 60 frames per second, summed over all tries: 3600 frames are 60 seconds,
    // however fast the workers ran them.
    result.playedSeconds = static_cast<double>(frames) / 60.0;
    return result;
}

std::string ResultLine(const LevelResult& r) {
    char line[256];
    if (r.won)
        std::snprintf(line, sizeof line, "%s: won in %zu gestures, %d tries, %.1f s, forgiveness %.1f%%",
                      r.level.c_str(), r.plan.size(), r.tries, r.seconds, r.forgiveness * 100);
    else
        std::snprintf(line, sizeof line, "%s: NOT WON after %d tries, %.1f s", r.level.c_str(), r.tries,
                      r.seconds);
    return line;
}

// Returns the all-digit scene names in the order of the build list. Parsing runs without
// exceptions, so a missing or malformed file gives an empty list.
std::vector<std::string> NumberedLevels(const std::filesystem::path& assets) {
    std::ifstream in(assets / "build.json");
    const auto build = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (build.is_discarded() || !build.contains("scenes")) return out;
    for (const auto& s : build["scenes"]) {
        const std::string name = s.is_string() ? s.get<std::string>() : "";
        // The character is taken as unsigned because isdigit is undefined for negative values.
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
            out.push_back(name);
    }
    return out;
}

// An empty list of levels means all the numbered ones. Returns 0 when each level was won and 1
// otherwise.
int RunSearch(const VerifyOptions& o, std::vector<std::string> levels) {
    if (levels.empty()) levels = NumberedLevels(o.assets);
    std::vector<std::string> lost;
    double seconds = 0, played = 0;
    for (const std::string& level : levels) {
        const LevelResult r = SearchLevel(o, level);
        seconds += r.seconds;
        played += r.playedSeconds;
        std::printf("%s\n", ResultLine(r).c_str());
        std::fflush(stdout);
        // A level that was not won is skipped before the write, so its stored scripts stay as they
        // are.
        if (!r.won) {
            lost.push_back(level);
            continue;
        }
        if (!o.write) continue;
        WriteSolution(o.assets / "Solutions" / (level + ".json"), r.plan);
        if (!r.failing.empty()) WriteSolution(o.assets / "Solutions" / (level + "-fail.json"), r.failing);
    }
    CleanWorkerFolders();
    std::printf(
        "verified %zu levels with %d workers in %.1f s, %.0f s of play (%.1f played seconds per second)\n",
        levels.size(), o.workers, seconds, played, seconds > 0 ? played / seconds : 0);
    if (lost.empty()) return 0;
    std::string names;
    for (const auto& l : lost) names += (names.empty() ? "" : ", ") + l;
    std::fprintf(stderr, "zelbo verify: no winning input found for level %s\n", names.c_str());
    return 1;
}

// Replays the stored scripts and compares each ending with the one its file name promises. Returns
// 0 when all agree, 1 when a level lacks its winning script or a script ends otherwise, and 2 when
// a script cannot be loaded, before anything is played.
int RunCheck(const VerifyOptions& o, std::vector<std::string> levels) {
    if (levels.empty()) levels = NumberedLevels(o.assets);
    struct Case {
        std::string level, file;
        int expected;
    };
    std::vector<Case> cases;
    std::vector<std::string> bad;
    for (const std::string& level : levels) {
        const auto win = o.assets / "Solutions" / (level + ".json");
        const auto fail = o.assets / "Solutions" / (level + "-fail.json");
        // A missing winning script makes the check fail, but the losing script is optional and is
        // replayed even then.
        if (!std::filesystem::exists(win))
            bad.push_back(level + " (no " + win.filename().string() + ")");
        else
            cases.push_back({level, win.string(), 1});
        if (std::filesystem::exists(fail)) cases.push_back({level, fail.string(), -1});
    }
    // Filled in the order of cases, so that index i means the same script in both and in the
    // result lines.
    std::vector<std::vector<Engine::InputEvent>> inputs;
    for (const Case& c : cases) {
        try {
            inputs.push_back(Engine::LoadInputScript(c.file));
        } catch (const Engine::ScriptError& e) {
            std::fprintf(stderr, "zelbo verify: %s\n", e.what());
            return 2;
        }
    }
    std::vector<SimResult> played;
    // Each case plays its own level, so the workers take the level from the case.
    const auto lines = RunInWorkers(
        o.workers, cases.size(),
        [&](size_t i) { return Simulate(WorkerSetup(o), cases[i].level, inputs[i], 600, false).Encode(); },
        [](size_t) {});
    CleanWorkerFolders();
    for (size_t i = 0; i < cases.size(); ++i) {
        // An empty line, from a worker that died, becomes outcome 0. That matches neither 1 nor
        // -1, so the case is reported as bad even if a loss was expected.
        const SimResult r = lines[i].empty() ? SimResult{} : SimResult::Decode(lines[i]);
        const bool ok = r.outcome == cases[i].expected;
        std::printf("%s: %s %s\n", cases[i].level.c_str(),
                    std::filesystem::path(cases[i].file).filename().c_str(),
                    ok ? (r.outcome == 1 ? "wins" : "fails") : "DOES NOT END AS NAMED");
        if (!ok)
            bad.push_back(cases[i].level + " (" + std::filesystem::path(cases[i].file).filename().string() +
                          ")");
    }
    if (bad.empty()) return 0;
    std::string names;
    for (const auto& l : bad) names += (names.empty() ? "" : ", ") + l;
    std::fprintf(stderr, "zelbo verify --check: level %s\n", names.c_str());
    return 1;
}

}  // namespace Zelbo::Verify
