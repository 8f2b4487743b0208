#include "engine/animation/animation_event.h"

namespace engine {

void AnimationEventHandlers::Insert(const std::string& functionName, Handler handler, std::shared_ptr<Life> owner) {
  if (handler) handlers_[functionName].push_back({std::move(handler), std::move(owner)});
}

AnimationEventHandlers::Handler AnimationEventHandlers::WithoutEvent(std::function<void()> handler) {
  if (!handler) return nullptr;
  return [h = std::move(handler)](const AnimationEvent&) { h(); };
}

bool AnimationEventHandlers::Dispatch(const AnimationEvent& event) {
  auto it = handlers_.find(event.functionName);
  if (it == handlers_.end()) return false;
  std::erase_if(it->second, [](const Entry& e) { return e.owner && !e.owner->object; });
  std::vector<Entry> entries = it->second;  // a handler may destroy this table
  if (entries.empty()) return false;
  // The event may live in a clip a handler lets go of.
  const AnimationEvent copy = event;
  for (const Entry& e : entries)
    if (!e.owner || e.owner->object) e.handler(copy);
  return true;
}

}  // namespace engine
