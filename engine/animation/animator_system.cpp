/*
 * Drives the animation components from one runtime hook. The Add overloads store weak references,
 * so the lists never keep a component alive, and Tick steps the three lists one after another.
 * Dead entries are skipped during a walk and removed at its end.
 */
#include "engine/animation/animator_system.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/time/time.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> Alive(const std::vector<WeakRef<T>>& list) {
  std::vector<T*> out;
  for (const WeakRef<T>& w : list)
    if (T* t = w.get()) out.push_back(t);
  return out;
}

// Steps every component that was there when the walk began and is on when its turn
// comes; a callback may add components (appended, so walked by index) or destroy some.
template <class T, class F>
void StepAll(std::vector<WeakRef<T>>& list, F&& step) {
  // The entry is read afresh for each index, because a step may append to the list and move its
  // storage.
  for (std::size_t i = 0, n = list.size(); i < n; ++i)
    if (T* t = list[i].get(); t && t->isActiveAndEnabled()) step(*t);
  // Erasing waits until the walk is over, since it shifts later entries to lower indexes.
  // Components that are switched off keep their place.
  std::erase_if(list, [](const WeakRef<T>& w) { return !w; });
}

}  // namespace

AnimatorSystem::AnimatorSystem(Runtime& runtime) {
  hook_ = runtime.AddHook(Phase::Animation, [this] { Tick(); });
}

void AnimatorSystem::Add(Animator* animator) { animators_.emplace_back(animator); }
void AnimatorSystem::Add(Animation* animation) { animations_.emplace_back(animation); }
void AnimatorSystem::Add(PlayableDirector* director) { directors_.emplace_back(director); }

std::vector<Animator*> AnimatorSystem::animators() const { return Alive(animators_); }
std::vector<Animation*> AnimatorSystem::animations() const { return Alive(animations_); }
std::vector<PlayableDirector*> AnimatorSystem::directors() const { return Alive(directors_); }

void AnimatorSystem::Tick() {
  // Only animators can choose the unscaled clock; the other two kinds follow scaled time.
  StepAll(animators_, [](Animator& a) {
    a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
  StepAll(animations_, [](Animation& a) { a.Advance(Time::deltaTime()); });
  StepAll(directors_, [](PlayableDirector& d) { d.Advance(Time::deltaTime()); });
}

}  // namespace engine
