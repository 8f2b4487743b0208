#pragma once
// Hands SDK answers to the main thread. Every simulated callback, and every HTTP result
// from the worker thread, goes through here, so the game only sees them on the main
// thread and on a later frame than the call that caused them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/runtime.h"

namespace platform {

class MainThreadDispatcher : public engine::Service {
 public:
  explicit MainThreadDispatcher(engine::Runtime& runtime);
  ~MainThreadDispatcher() override;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  static MainThreadDispatcher& Current();

  // Main thread only: runs `task` in the first later frame by which `delaySeconds` of
  // unscaled time have passed. Tasks due in the same frame run in the order posted.
  void Post(std::function<void()> task, double delaySeconds = 0);
  // Any thread: runs `task` in the first frame after `causeFrame` (the frame number,
  // read on the main thread, of the call that caused it). Work still queued when the
  // runtime ends is dropped, never run.
  void PostFrom(long causeFrame, std::function<void()> task);

  // The frame number the main thread is in; pass it to PostFrom from a worker.
  long currentFrame() const;
  std::size_t pending() const;

 private:
  struct Task {
    long causeFrame;
    double dueTime;
    std::function<void()> run;
  };
  void Drain();

  engine::Runtime& runtime_;
  engine::Subscription hook_;
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace platform
