/*
 * Calls and their arguments sit in two parallel lists, so entry i of one belongs to entry i of the
 * other; Action adds to both, and Update empties both, under the same lock.
 */
#include "game/line_puzzle/framework/spare/invoke_on_main_thread_zm.h"

#include "engine/log/log.h"

namespace game {

void InvokeOnMainThreadZM::CreateInstance() {
  if (instance) return;
  engine::GameObject* object = engine::GameObject::Create("InvokeOnMainThread");
  engine::SceneManager::DontDestroyOnLoad(object);
  instance = object->AddComponent<InvokeOnMainThreadZM>();
}

void InvokeOnMainThreadZM::Action(Callback callback, std::any argument) {
  InvokeOnMainThreadZM* queue = instance.get();
  if (!queue) {
    engine::Log::Warning("[InvokeOnMainThread] No instance: the call is dropped");
    return;
  }
  std::lock_guard<std::mutex> lock(queue->lockObj);
  queue->actions.push_back(std::move(callback));
  queue->args.push_back(std::move(argument));
}

void InvokeOnMainThreadZM::Update() {
  std::vector<Callback> calls;
  std::vector<std::any> arguments;
  {
    // Only the swap needs the lock. The calls run after its release, so a callback may itself use
    // Action without deadlocking on the mutex.
    std::lock_guard<std::mutex> lock(lockObj);
    calls.swap(actions);
    arguments.swap(args);
  }
  for (std::size_t i = 0; i < calls.size(); ++i) calls[i](arguments[i]);
}

}  // namespace game
