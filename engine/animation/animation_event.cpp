#include "engine/animation/animation_event.h"

#include "engine/core/game_object.h"

namespace engine {

void AnimationEventHandlers::Add(const std::string& functionName, Handler handler) {
  if (handler) handlers_[functionName].push_back(std::move(handler));
}

void AnimationEventHandlers::Add(const std::string& functionName, std::function<void()> handler) {
  if (handler) Add(functionName, Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEventHandlers::Remove(const std::string& functionName) { handlers_.erase(functionName); }

bool AnimationEventHandlers::Dispatch(GameObject& target, const AnimationEvent& event) const {
  std::vector<Handler> handlers;
  if (auto it = handlers_.find(event.functionName); it != handlers_.end()) handlers = it->second;
  std::vector<WeakRef<Component>> receivers;
  for (auto* receiver : target.GetComponents<AnimationEventReceiver>())
    receivers.emplace_back(dynamic_cast<Component*>(receiver));
  // The event may live in a clip a handler lets go of.
  const AnimationEvent copy = event;

  bool answered = !handlers.empty();
  for (const Handler& h : handlers) h(copy);
  for (const WeakRef<Component>& ref : receivers)
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(ref.get()))
      answered = receiver->OnAnimationEvent(copy) || answered;
  return answered;
}

}  // namespace engine
