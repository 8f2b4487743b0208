#pragma once
// A child playing for a long time: from the hub, every game of the games dialog in turn,
// each played with random taps, drags, swipes, back presses, focus changes and clock
// jumps, then left by its way home. What must hold all the while is checked, and what
// went wrong is collected as faults, with the seed that replays the run.
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/random_player.h"
#include "engine/testing/test_runtime.h"

namespace game::testing {

struct SoakOptions {
  unsigned seed = 1;
  long frames = 50000;
  // Frames a game may take, once its way out is pressed, to bring the hub back.
  int leaveFrames = 1800;
};

struct SoakVisit {
  int visits = 0;
  // Alive objects and heap bytes in use after each way home since the runtime last
  // started (a restart makes the counts incomparable, so they start again).
  std::vector<long> objects, heap;
  // How often a way home left more behind than the one before: a leak does it every
  // time, a cache or a dialog built on first use once.
  int Growths(const std::vector<long>& counts, long slack) const;
};

class Soak {
 public:
  explicit Soak(SoakOptions options);
  ~Soak();
  void Run();

  const std::vector<std::string>& faults() const { return faults_; }
  const std::map<std::string, SoakVisit>& visits() const { return visits_; }
  long framesPlayed() const { return frames_; }
  int restarts() const { return restarts_; }

 private:
  void StartHub();
  bool InHub() const;
  bool InGame(const std::string& button) const;
  std::vector<std::string> GameButtons();
  bool OpenGame(const std::string& button);
  void Play(const std::string& button, long frames);
  bool Leave(const std::string& button);
  void CloseHubDialogs();
  void RandomAction();
  void Step(int frames = 1);
  void Check(const std::string& where);
  void Fault(const std::string& what);
  void Measure(const std::string& button);

  SoakOptions options_;
  std::mt19937 random_;
  std::filesystem::path data_;
  std::unique_ptr<engine::TestRuntime> rt_;
  std::unique_ptr<app::RandomPlayer> player_;
  long frames_ = 0;
  int restarts_ = 0;
  std::size_t logs_seen_ = 0;
  // The in-hub game window the current visit opened, when it is one.
  std::string window_;
  std::map<std::string, SoakVisit> visits_;
  std::vector<std::string> faults_;
};

// Bytes the allocator has handed out and not had back.
long HeapInUse();

}  // namespace game::testing
