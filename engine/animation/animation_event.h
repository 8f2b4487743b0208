#pragma once
// Where a clip's events go: the functions registered by name on the animating component,
// by itself or by other components (each for as long as it lives).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

class AnimationEventHandlers {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  void Add(const std::string& functionName, Handler handler) { Insert(functionName, std::move(handler), nullptr); }
  void Add(const std::string& functionName, std::function<void()> handler) {
    Insert(functionName, WithoutEvent(std::move(handler)), nullptr);
  }
  // Called until `owner` is destroyed.
  void Add(const Object& owner, const std::string& functionName, Handler handler) {
    Insert(functionName, std::move(handler), owner.life());
  }
  void Add(const Object& owner, const std::string& functionName, std::function<void()> handler) {
    Insert(functionName, WithoutEvent(std::move(handler)), owner.life());
  }
  void Remove(const std::string& functionName) { handlers_.erase(functionName); }

  // Runs the handlers of the event's function; true when there was any. Safe when a
  // handler destroys the animated object or this table's owner: nothing of either is
  // touched after the calls begin.
  bool Dispatch(const AnimationEvent& event);

 private:
  struct Entry {
    Handler handler;
    std::shared_ptr<Life> owner;  // null: lives as long as the table
  };
  static Handler WithoutEvent(std::function<void()> handler);
  void Insert(const std::string& functionName, Handler handler, std::shared_ptr<Life> owner);
  std::map<std::string, std::vector<Entry>> handlers_;
};

}  // namespace engine
