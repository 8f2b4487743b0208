#pragma once
// A queue of calls that any thread may add to and that run on the main thread, each frame,
// in the order they were added. Used by nothing in the app.
#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"

namespace game {

class InvokeOnMainThreadZM : public engine::Behaviour {
 public:
  using Callback = std::function<void(const std::any&)>;

  // Makes the queue's object, "InvokeOnMainThread", kept across scene changes; once.
  static void CreateInstance();
  // Any thread. Dropped, with a warning, when no instance exists.
  static void Action(Callback callback, std::any argument);

  // Runs the calls queued before this frame's run began; calls they queue run next frame,
  // so a call that queues itself again cannot hold the frame forever.
  void Update() override;

 private:
  static inline engine::RuntimeRef<InvokeOnMainThreadZM> instance;
  // Locked on every thread; taken once per frame by the main thread, never while a call runs.
  std::mutex lockObj;
  std::vector<Callback> actions;
  std::vector<std::any> args;
};

}  // namespace game
