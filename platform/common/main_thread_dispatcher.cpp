/*
 * Collects tasks under a mutex and runs the due ones from a PreUpdate hook. Post and PostFrom
 * append an entry with its causing frame and due time; Drain takes those whose frame and time have
 * both passed and keeps the rest in order.
 */
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

MainThreadDispatcher::MainThreadDispatcher(engine::Runtime& runtime)
    : runtime_(runtime), hook_(runtime.AddHook(engine::Phase::PreUpdate, [this] { Drain(); })) {}

MainThreadDispatcher::~MainThreadDispatcher() {
  std::lock_guard lock(mutex_);
  tasks_.clear();
}

MainThreadDispatcher& MainThreadDispatcher::Current() {
  return engine::Runtime::Current()->GetService<MainThreadDispatcher>();
}

long MainThreadDispatcher::currentFrame() const { return runtime_.clock().frameCount; }

void MainThreadDispatcher::Post(std::function<void()> task, double delaySeconds) {
  const auto& clock = runtime_.clock();
  std::lock_guard lock(mutex_);
  tasks_.push_back({clock.frameCount, clock.unscaledTime + std::max(0.0, delaySeconds), std::move(task)});
}

void MainThreadDispatcher::PostFrom(long causeFrame, std::function<void()> task) {
  std::lock_guard lock(mutex_);
  // A due time of 0 means no delay, so the frame number decides and a worker need not read the
  // clock.
  tasks_.push_back({causeFrame, 0, std::move(task)});
}

std::size_t MainThreadDispatcher::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void MainThreadDispatcher::Drain() {
  const long frame = runtime_.clock().frameCount;
  const double now = runtime_.clock().unscaledTime + 1e-9;
  // Filled under the lock but run after its release, since a task that posts again would otherwise
  // deadlock on mutex_.
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    std::size_t kept = 0;
    for (auto& task : tasks_) {
      // Posted in frame 10 at 5.0 s with a delay of 0.2, a task is kept in frame 11 at 5.02 s and
      // runs in the first frame at 5.2 s or later.
      if (task.causeFrame < frame && task.dueTime <= now)
        due.push_back(std::move(task.run));
      else
        tasks_[kept++] = std::move(task);
    }
    tasks_.resize(kept);
  }
  // Tasks posted by these run no earlier than the next frame: they carry this frame's number.
  for (auto& run : due) run();
}

}  // namespace platform
