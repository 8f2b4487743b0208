// Plays the shipped match-3 levels with the bot, one process per level and seed, several
// at a time, and prints a line per level: its wins, a mark per seed, and its last loss.
//   bimbly_m3_bot [--levels A-B] [--every K] [--seeds N] [--jobs J] [--until-won]
// --every K plays every K-th level of the range. --until-won stops a level at its first won
// seed, and fails (exit 1) when a level is won in none of its seeds; without it every seed is
// played and the win rate printed. A player that crashes fails the run (exit 1) either way.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "game/match3_core/loading_manager.h"
#include "tools/m3_bot/bot_player.h"

namespace {

struct Options {
  int first = 1;
  int last = 0;  // 0: the last shipped level
  int every = 1;
  int seeds = 5;
  int jobs = 4;
  bool untilWon = false;
};

constexpr const char* USAGE = "usage: bimbly_m3_bot [--levels A-B] [--every K] [--seeds N] [--jobs J] [--until-won]\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = i + 1 < argc;
    if (arg == "--until-won") {
      o.untilWon = true;
    } else if (arg == "--levels" && valued) {
      const std::string range = argv[++i];
      const auto dash = range.find('-');
      o.first = std::atoi(range.substr(0, dash).c_str());
      o.last = dash == std::string::npos ? o.first : std::atoi(range.substr(dash + 1).c_str());
    } else if (arg == "--every" && valued) {
      o.every = std::atoi(argv[++i]);
    } else if (arg == "--seeds" && valued) {
      o.seeds = std::atoi(argv[++i]);
    } else if (arg == "--jobs" && valued) {
      o.jobs = std::atoi(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  if (o.first < 1 || (o.last != 0 && o.last < o.first) || o.every < 1 || o.seeds < 1 || o.jobs < 1) return std::nullopt;
  return o;
}

struct Running {
  int level;
  int seed;
  int fd;
};

// Forks a child that plays one level and writes its result to a pipe.
std::optional<std::pair<pid_t, Running>> Start(int level, int seed) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    close(fds[0]);
    const BotResult r = PlayLevel(level, static_cast<unsigned>(seed));
    std::ostringstream out;
    out << r.won << ' ' << r.moves << ' ' << r.seconds << ' ' << r.goalsLeft << ' ' << r.end;
    const std::string text = out.str();
    const bool sent = write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(sent ? 0 : 3);
  }
  close(fds[1]);
  return std::pair{pid, Running{level, seed, fds[0]}};
}

BotResult Collect(const Running& run, int status) {
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(run.fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(run.fd);
  BotResult r;
  std::istringstream in(text);
  if (!(in >> r.won >> r.moves >> r.seconds >> r.goalsLeft)) {
    r.end = "crashed (status " + std::to_string(status) + ")";
    r.crashed = true;
    return r;
  }
  std::getline(in >> std::ws, r.end);
  return r;
}

struct LevelRecord {
  int nextSeed = 1;
  int played = 0;
  int won = 0;
  bool done = false;
  std::string seeds;  // one mark per seed: W won, l lost, . not played
  std::string lastLoss;
  bool crashed = false;
};

// The level files are read through a runtime; this one is gone before the players fork.
int ShippedLevelCount() {
  engine::TestRuntime rt;
  return LoadingManager::GetLastLevelNum();
}

}  // namespace

int main(int argc, char** argv) {
  auto options = Parse(argc, argv);
  if (!options) {
    std::cerr << USAGE;
    return 2;
  }
  const int last = options->last ? options->last : ShippedLevelCount();
  std::map<int, LevelRecord> levels;
  for (int n = options->first; n <= last; n += options->every) levels.try_emplace(n);
  std::map<pid_t, Running> running;
  const auto nextJob = [&]() -> std::optional<std::pair<int, int>> {
    for (auto& [n, rec] : levels) {
      if (rec.done || rec.nextSeed > options->seeds) continue;
      bool busy = false;
      for (const auto& [pid, run] : running) busy = busy || (options->untilWon && run.level == n);
      if (busy) continue;
      return std::pair{n, rec.nextSeed++};
    }
    return std::nullopt;
  };
  for (;;) {
    while (static_cast<int>(running.size()) < options->jobs) {
      const auto job = nextJob();
      if (!job) break;
      auto started = Start(job->first, job->second);
      if (!started) {
        std::cerr << "could not start a player\n";
        return 2;
      }
      running.insert(*started);
    }
    if (running.empty()) break;
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid < 0) break;
    const auto it = running.find(pid);
    if (it == running.end()) continue;
    const Running run = it->second;
    running.erase(it);
    const BotResult r = Collect(run, status);
    LevelRecord& rec = levels[run.level];
    ++rec.played;
    rec.won += r.won;
    rec.seeds.resize(static_cast<std::size_t>(options->seeds), '.');
    rec.seeds[static_cast<std::size_t>(run.seed - 1)] = r.won ? 'W' : 'l';
    rec.crashed = rec.crashed || r.crashed;
    if (!r.won) {
      rec.lastLoss = "seed " + std::to_string(run.seed) + ": " + r.end + ", " + std::to_string(r.goalsLeft) +
                     " left after " + std::to_string(r.moves) + " moves";
    }
    if (options->untilWon && r.won) rec.done = true;
    if (rec.played >= options->seeds || rec.done) rec.done = true;
  }
  int unwon = 0, crashed = 0;
  for (const auto& [n, rec] : levels) {
    std::printf("level %3d: %d/%d won  %-6s %s\n", n, rec.won, rec.played, rec.seeds.c_str(),
                rec.won < rec.played ? rec.lastLoss.c_str() : "");
    unwon += rec.won == 0;
    crashed += rec.crashed;
  }
  std::printf("%d of %zu levels won at least once\n", static_cast<int>(levels.size()) - unwon, levels.size());
  if (crashed) std::printf("a player crashed on %d levels\n", crashed);
  return (options->untilWon && unwon > 0) || crashed ? 1 : 0;
}
