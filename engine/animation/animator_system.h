#pragma once
// The runtime's animation clock: once per frame, in the Animation phase, it advances
// every live Animator, legacy Animation and PlayableDirector, in the order they woke.
// A renderer walks the same lists.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

class Animator;
class Animation;
class PlayableDirector;

class AnimatorSystem : public Service {
 public:
  explicit AnimatorSystem(Runtime& runtime);

  void Add(Animator* animator);
  void Add(Animation* animation);
  void Add(PlayableDirector* director);

  // Components not yet destroyed, switched on or not.
  std::vector<Animator*> animators() const;
  std::vector<Animation*> animations() const;
  std::vector<PlayableDirector*> directors() const;

 private:
  void Tick();

  Subscription hook_;
  std::vector<WeakRef<Animator>> animators_;
  std::vector<WeakRef<Animation>> animations_;
  std::vector<WeakRef<PlayableDirector>> directors_;
};

}  // namespace engine
