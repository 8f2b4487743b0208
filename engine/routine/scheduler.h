#pragma once
// Keeps the suspended routines in lists by what they wait for and resumes them in
// their phase of the frame.
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

struct RoutineState {
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double wake = 0;
  long waitFrame = 0;
  std::function<bool()> predicate;
  RoutineState* parent = nullptr;        // the routine awaiting this one
  std::shared_ptr<RoutineState> child;   // the routine this one awaits
  bool running = false;
  bool done = false;
  bool stopped = false;
  std::weak_ptr<RoutineState> self;
  Id id;  // in the scheduler's table while neither done nor stopped

  void DestroyFrame() {
    if (handle) {
      handle.destroy();
      handle = {};
    }
  }
};

class Scheduler {
 public:
  ~Scheduler();
  // Takes over the coroutine frame and runs it to its first wait.
  RoutineHandle Start(Behaviour* owner, Routine::Handle h);
  std::shared_ptr<RoutineState> Adopt(Behaviour* owner, Routine::Handle h);
  void Resume(const std::shared_ptr<RoutineState>& state);
  // Stops the routine and the routine it awaits; never resumes again.
  void Stop(RoutineState* state);
  void Wait(RoutineState* state, WaitKind kind, double amount, std::function<bool()> pred);
  // The routine, while it neither finished nor was stopped.
  RoutineState* Find(Id id) const;

  void RunFrameWaits();
  void RunEndOfFrame();
  void RunFixedStep();
  std::size_t waitingCount() const { return frame_.size() + end_.size() + fixed_.size(); }

 private:
  void Finish(const std::shared_ptr<RoutineState>& state);
  void Unlink(RoutineState* state);
  std::vector<std::shared_ptr<RoutineState>> frame_, end_, fixed_;
  SlotMap<RoutineState*> running_;
};

}  // namespace engine
