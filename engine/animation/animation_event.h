#pragma once
// Where a clip's events go: named handlers added on the animating component, and
// components of the animated object that answer events by name.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class GameObject;

// A component on an animated object that runs animation events by their function name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Runs the function the event names; false when this receiver has no such function.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimationEventHandlers {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  void Add(const std::string& functionName, Handler handler);
  void Add(const std::string& functionName, std::function<void()> handler);
  void Remove(const std::string& functionName);

  // Runs the handlers of the event's function, then every receiver on `target`; true
  // when any of them answered. Safe when a handler destroys the target or this table's
  // owner: nothing of either is touched after the calls begin.
  bool Dispatch(GameObject& target, const AnimationEvent& event) const;

 private:
  std::map<std::string, std::vector<Handler>> handlers_;
};

}  // namespace engine
