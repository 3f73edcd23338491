// The program killed with SIGKILL at 100 moments of a scripted session (the first day in the hospital, then a
// relaunch that plays on), half of them inside a save: after each kill a relaunch finds exactly what the last save
// committed before the kill (or the save in flight, when its commit had reached the file), never a mix of two saves
// and never less, and plays on and saves again without an error.
//
// The program's hidden options do the killing and keep the trace (engine/platform/KillSwitch.h): `--kill-at`
// chooses the moment (the end of a frame, or the K-th save point: each row written, the moment before the commit,
// each write, flush and truncation SQLite makes while it commits, each step of the save file's replacement) and
// `--save-trace` writes what each save wrote and what an opening found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/KillSwitch.h"
#include "support/EngineFixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(GG_SOURCE_DIR) / "tests" / "scripts";

// One leg of the session: a launch on the data dir the previous leg left.
struct Leg {
    const char* script;
    const char* seconds;
    const char* seed;
};
// The first day pays four panels (each saved at once) and is saved every 30 s of play and at its quit; then a
// relaunch plays the same gestures again on the built hospital (walks, serving, periodic saves, the quit's save).
const Leg kLegs[] = {{"hospital_first_day.input", "100", "7"}, {"hospital_first_day.input", "70", "8"}};
// What follows each kill: the player comes back, walks where the day's first gestures lead (collecting or paying
// what a restored game still shows there) and quits, which saves.
const Leg kRelaunch = {"hospital_first_day.input", "11", "9"};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct Exit {
    bool killed = false;  // ended by SIGKILL
    int code = -1;        // the exit code of a normal end
};

// Runs the program on `dataDir` with its output in `log`; no shell between, so the kill ends the program itself.
Exit RunProgram(const Leg& leg, const fs::path& dataDir, const fs::path& trace, const std::string& killAt,
                const fs::path& log) {
    std::vector<std::string> args = {
        GG_BINARY,    "--headless",     "--log-level",  "warn",        "--seed",
        leg.seed,     "--seconds",      leg.seconds,    "--input",     (kScripts / leg.script).string(),
        "--data-dir", dataDir.string(), "--save-trace", trace.string()};
    if (!killAt.empty()) args.insert(args.end(), {"--kill-at", killAt});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, GG_BINARY, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return {};
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return {};
    if (WIFSIGNALED(status)) return {WTERMSIG(status) == SIGKILL, -1};
    return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The store as the trace names it: key (hex) -> "kind hash".
using State = std::map<std::string, std::string>;

struct Save {
    long number = 0;
    long frame = 0;
    bool inGameSave = false;  // begun inside a larger save of the game
    bool recorded = false;    // its rows are written and listed; the commit was under way
    bool committed = false;
    bool clear = false;
    State set;
    std::set<std::string> deleted;
};

// A trace event that bounds what a kill may leave: a save of the game opening or closing, a store save committing.
struct Event {
    enum Kind { Open, Close, Committed } kind;
    std::size_t save = 0;  // index into `saves`, for Committed
};

struct Trace {
    std::vector<State> loaded;  // each opening of the store
    std::vector<Save> saves;
    std::vector<Event> events;
    struct Scope {
        long before = 0, after = 0;  // save points counted before it opened and when it closed
        bool ofTheGame = false;      // the game's whole save, which another run may find nothing to write in
    };
    std::vector<Scope> scopes;                               // each outermost save scope
    std::string killedAt;                                    // the kill point's name, empty when not killed
    std::vector<std::pair<std::string, std::string>> files;  // name, hash of each file replacement started
    std::vector<bool> replaced;
    bool ended = false;
    long frames = 0;
    long points = 0;

    static Trace Read(const fs::path& file) {
        Trace t;
        std::istringstream in(Slurp(file));
        std::string line;
        State* listing = nullptr;
        Save* save = nullptr;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string tag;
            words >> tag;
            if (tag == "have" || tag == "set") {
                std::string key, kind, hash;
                words >> key >> kind >> hash;
                State* into = tag == "have" ? listing : save ? &save->set : nullptr;
                if (into) (*into)[key] = kind + " " + hash;
            } else if (tag == "del" || tag == "clear") {
                std::string key;
                words >> key;
                if (save && tag == "del") save->deleted.insert(key);
                if (save && tag == "clear") save->clear = true;
            } else if (tag == "loaded") {
                listing = &t.loaded.emplace_back();
            } else if (tag == "open") {
                long frame = 0, points = 0;
                words >> frame >> points;
                t.scopes.push_back({points, points});
                t.events.push_back({Event::Open});
            } else if (tag == "close") {
                if (!t.scopes.empty()) words >> t.scopes.back().after;
                t.events.push_back({Event::Close});
            } else if (tag == "begin") {
                Save& s = t.saves.emplace_back();
                int nesting = 0;
                words >> s.number >> s.frame >> nesting;
                s.inGameSave = nesting > 1;
                if (s.inGameSave && !t.scopes.empty()) t.scopes.back().ofTheGame = true;
                save = nullptr;
            } else if (tag == "save") {
                long n = 0;
                words >> n;
                if (!t.saves.empty() && t.saves.back().number == n) {
                    save = &t.saves.back();
                    save->recorded = true;
                }
            } else if (tag == "committed") {
                long n = 0;
                words >> n;
                if (!t.saves.empty() && t.saves.back().number == n) {
                    t.saves.back().committed = true;
                    t.events.push_back({Event::Committed, t.saves.size() - 1});
                }
                save = nullptr;
            } else if (tag == "failed") {
                save = nullptr;
            } else if (tag == "file") {
                std::string name, hash;
                words >> name >> hash;
                t.files.emplace_back(name, hash);
                t.replaced.push_back(false);
            } else if (tag == "replaced") {
                if (!t.replaced.empty()) t.replaced.back() = true;
            } else if (tag == "kill") {
                words >> t.killedAt;
            } else if (tag == "end") {
                t.ended = true;
                words >> t.frames >> t.points;
            }
        }
        return t;
    }
};

void Apply(State& state, const Save& save) {
    if (save.clear) state.clear();
    for (const std::string& key : save.deleted) state.erase(key);
    for (const auto& [key, value] : save.set) state[key] = value;
}

// The first row that differs, for a message.
std::string Difference(const State& found, const State& expected) {
    for (const auto& [key, value] : expected) {
        auto it = found.find(key);
        if (it == found.end()) return "key " + key + " is missing";
        if (it->second != value) return "key " + key + " holds " + it->second + ", saved " + value;
    }
    for (const auto& [key, value] : found)
        if (!expected.contains(key)) return "key " + key + " was never saved";
    return "none";
}

struct Moment {
    int leg = 0;
    std::string killAt;
};

struct Outcome {
    std::string failure;  // empty: the kill and the relaunch were clean
    std::string killedAt;
    bool afterCommitRecord = false;  // the kill came after its save's rows were listed
    bool foundInFlight = false;      // and the relaunch found what that commit wrote
};

bool IsSqliteWrite(const std::string& where) {
    return where.starts_with("sqlite-");
}

// What a relaunch after `killed` must find in the store: the state at the end of the last save of the game that
// finished before the kill. When the kill fell inside SQLite's commit, the commit record may have reached the file
// first, so the state that commit makes is as good, unless other store saves of the same save of the game were
// committed before it: a state between two parts of one save is torn either way.
std::vector<State> Allowed(const Trace& killed, std::string& why) {
    if (killed.loaded.empty()) {
        why = "the killed run never opened its store";
        return {};
    }
    State state = killed.loaded.front();
    State finished = state;
    int depth = 0;
    for (const Event& e : killed.events) {
        if (e.kind == Event::Committed) Apply(state, killed.saves[e.save]);
        if (e.kind == Event::Open) ++depth;
        if (e.kind == Event::Close) --depth;
        if (depth == 0) finished = state;
    }
    std::vector<State> allowed = {finished};
    if (killed.saves.empty()) return allowed;
    const Save& s = killed.saves.back();
    if (!s.committed && s.recorded && IsSqliteWrite(killed.killedAt) && (!s.inGameSave || state == finished)) {
        Apply(state, s);
        allowed.push_back(state);
    }
    return allowed;
}

std::string HashOfSaveFile(const fs::path& dataDir) {
    const fs::path file = dataDir / "files" / "xplayerprefs.sav";
    std::error_code ec;
    return fs::exists(file, ec) ? engine::KillSwitch::Hash(0, Slurp(file)) : "";
}

// A kill never leaves the save file half replaced: it is the last one renamed into place, or the one whose rename
// was the kill's last step.
std::string CheckSaveFile(const Trace& killed, const fs::path& dataDir, const std::string& before) {
    std::string expected = before;
    for (std::size_t i = 0; i < killed.files.size(); ++i) {
        const bool last = i + 1 == killed.files.size();
        if (killed.replaced[i] || (last && killed.killedAt == "file-renamed")) expected = killed.files[i].second;
    }
    const std::string found = HashOfSaveFile(dataDir);
    return found == expected ? "" : "the save file is " + (found.empty() ? "missing" : found) + ", not " + expected;
}

Outcome KillAndRelaunch(const Moment& m, const fs::path& dir, const fs::path& legStart) {
    Outcome out;
    const fs::path data = dir / "data";
    if (!legStart.empty()) fs::copy(legStart, data, fs::copy_options::recursive);
    const std::string fileBefore = HashOfSaveFile(data);
    const Exit killed = RunProgram(kLegs[m.leg], data, dir / "killed.trace", m.killAt, dir / "killed.log");
    const Trace kt = Trace::Read(dir / "killed.trace");
    out.killedAt = kt.killedAt;
    if (!killed.killed || kt.killedAt.empty()) {
        out.failure = "not killed at " + m.killAt + " (exit " + std::to_string(killed.code) + ")";
        return out;
    }
    if (const std::string log = Slurp(dir / "killed.log"); log.find("[error]") != std::string::npos) {
        out.failure = "the run logged an error before its kill: " + log.substr(0, 2000);
        return out;
    }
    out.afterCommitRecord = !kt.saves.empty() && kt.saves.back().recorded && !kt.saves.back().committed;

    std::string why;
    const std::vector<State> allowed = Allowed(kt, why);
    if (allowed.empty()) {
        out.failure = why;
        return out;
    }
    if (std::string file = CheckSaveFile(kt, data, fileBefore); !file.empty()) {
        out.failure = file;
        return out;
    }

    const Exit again = RunProgram(kRelaunch, data, dir / "relaunch.trace", "", dir / "relaunch.log");
    const Trace rt = Trace::Read(dir / "relaunch.trace");
    const std::string log = Slurp(dir / "relaunch.log");
    if (again.killed || again.code != 0 || !rt.ended) {
        out.failure = "the relaunch did not end well (exit " + std::to_string(again.code) + "): " + log.substr(0, 2000);
        return out;
    }
    if (rt.loaded.empty()) {
        out.failure = "the relaunch opened no store";
        return out;
    }
    const State& found = rt.loaded.front();
    bool match = false;
    for (const State& s : allowed) match = match || s == found;
    out.foundInFlight = allowed.size() > 1 && found == allowed.back() && found != allowed.front();
    if (!match) {
        out.failure = "the relaunch found a store no save left: " + Difference(found, allowed.front());
        return out;
    }
    bool savedAgain = false;
    for (const Save& s : rt.saves) savedAgain = savedAgain || s.committed;
    if (!savedAgain)
        out.failure = "the relaunch saved nothing";
    else if (log.find("[error]") != std::string::npos)
        out.failure = "the relaunch logged an error: " + log.substr(0, 2000);
    return out;
}

TEST(KillRelaunchTest, AHundredKillsEachRelaunchOnWhatWasLastSavedAndPlayOn) {
    testsupport::TempDir root;
    // The session played through once: its frames and save points spread the kill moments over it.
    Trace reference[2];
    static_assert(std::size(kLegs) == 2);
    const fs::path whole = root.path() / "whole";
    for (std::size_t leg = 0; leg < std::size(kLegs); ++leg) {
        const fs::path trace = root.path() / ("whole-" + std::to_string(leg) + ".trace");
        const Exit e = RunProgram(kLegs[leg], whole, trace, "", root.path() / "whole.log");
        ASSERT_EQ(e.code, 0) << Slurp(root.path() / "whole.log").substr(0, 4000);
        reference[leg] = Trace::Read(trace);
        ASSERT_TRUE(reference[leg].ended);
        int committed = 0;
        for (const Save& s : reference[leg].saves) committed += s.committed;
        ASSERT_GE(committed, 3) << "leg " << leg << " saves often enough to be killed inside its saves";
        if (leg == 0) fs::copy(whole, root.path() / "after-first", fs::copy_options::recursive);
    }

    // 50 frame ends spread over the session, and 50 save points spread over its saves in turn, each save's share
    // spread over its points. A run may write a row more or less than another (a value that did not change since
    // the last save is not written again, and a few hold the wall clock), so a save may have some points fewer than
    // in the uninterrupted run: its last points are left out, and the game's saves of very few points, which may have
    // nothing to write in another run, are not aimed at. A moment the run never reaches would be no kill. The other
    // saves (one record saved alone, the save file) repeat exactly, so their kills reach their last point too.
    constexpr long kPerKind = 50;
    std::vector<Moment> moments;
    const long totalFrames = reference[0].frames + reference[1].frames;
    for (long i = 0; i < kPerKind; ++i) {
        const long at = (2 * i + 1) * totalFrames / (2 * kPerKind);
        const int leg = at <= reference[0].frames ? 0 : 1;
        moments.push_back({leg, "frame:" + std::to_string(leg == 0 ? at : at - reference[0].frames)});
    }
    struct Unit {
        int leg;
        std::size_t save;  // counted from 1 in its leg
        long points;       // the points aimed at: 1 to this
        bool toTheEnd;     // its length does not vary: its last kill is at its last point, after the commit's end
    };
    std::vector<Unit> units;
    for (int leg = 0; leg < 2; ++leg)
        for (std::size_t u = 0; u < reference[leg].scopes.size(); ++u) {
            const Trace::Scope& scope = reference[leg].scopes[u];
            const long points = scope.after - scope.before;
            if (points >= (scope.ofTheGame ? 6 : 1))
                units.push_back({leg, u + 1,
                                 !scope.ofTheGame ? points
                                 : points >= 12   ? points - 6
                                                  : points / 2,
                                 !scope.ofTheGame});
        }
    ASSERT_GE(units.size(), 10u) << "the session has saves enough to spread the kills over";
    for (std::size_t u = 0; u < units.size(); ++u) {
        const long share = kPerKind / static_cast<long>(units.size()) + (u < kPerKind % units.size() ? 1 : 0);
        for (long k = 0; k < share; ++k) {
            const Unit& unit = units[u];
            const long at = unit.toTheEnd ? (k + 1) * unit.points / share : (2 * k + 1) * unit.points / (2 * share);
            moments.push_back({unit.leg, "save:" + std::to_string(unit.save) + ":" + std::to_string(std::max(1L, at))});
        }
    }
    ASSERT_EQ(moments.size(), 100u);

    // Three programs at a time: the machine is shared.
    std::vector<Outcome> outcomes(moments.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < moments.size();) {
                const fs::path dir = root.path() / ("kill-" + std::to_string(i));
                fs::create_directories(dir);
                const Moment& m = moments[i];
                outcomes[i] = KillAndRelaunch(m, dir, m.leg == 0 ? fs::path() : root.path() / "after-first");
            }
        });
    for (std::thread& t : workers) t.join();

    int clean = 0, insideSave = 0, insideCommit = 0, afterRecord = 0, inFlight = 0;
    std::map<std::string, int> sites;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Outcome& o = outcomes[i];
        EXPECT_EQ(o.failure, "") << "leg " << moments[i].leg << ", kill at " << moments[i].killAt << " (" << o.killedAt
                                 << ")";
        clean += o.failure.empty();
        ++sites[o.killedAt];
        insideSave += !o.killedAt.empty() && o.killedAt != "frame";
        insideCommit += IsSqliteWrite(o.killedAt);
        afterRecord += o.afterCommitRecord;
        inFlight += o.foundInFlight;
    }
    EXPECT_EQ(insideSave, 50) << "every save point is inside a save";
    EXPECT_GT(insideCommit, 0) << "some kills land inside SQLite's commit";
    std::string bySite;
    for (const auto& [site, n] : sites) bySite += " " + site + " " + std::to_string(n);
    std::printf(
        "%zu kills, %d clean relaunches, %d of them inside a save (%d inside the SQLite commit; %d after the rows "
        "were written, %d of which found the commit in flight on disk); by point:%s\n",
        moments.size(), clean, insideSave, insideCommit, afterRecord, inFlight, bySite.c_str());
}

}  // namespace
