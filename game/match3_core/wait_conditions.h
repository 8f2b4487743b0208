#pragma once
// The small waits of a turn that need nothing of the board's items.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/match3_core/destroying_pipeline_m3.h"
#include "game/match3_core/yield_condition.h"

class AnimateItems;

// Queues a group on the scene's destroy queue and waits until the queue is done with it.
// Without a queue in the scene nothing could ever end the wait, so it ends at once.
class WaitWhileDestroyPipeline : public YieldCondition {
 public:
  WaitWhileDestroyPipeline(const std::vector<engine::Object*>& items, Delays delays);
  bool KeepWaiting() override { return !*currentDestroyFinished; }

  // Shared with the queue's callback, which may run after this wait has gone.
  std::shared_ptr<bool> currentDestroyFinished = std::make_shared<bool>(false);
};

// Waits until every listed object is gone; an empty list does not wait.
class WaitForListNull : public YieldCondition {
 public:
  explicit WaitForListNull(std::vector<engine::WeakRef<engine::Object>> items) : items(std::move(items)) {}
  bool KeepWaiting() override;

  std::vector<engine::WeakRef<engine::Object>> items;
};

// Waits while any goal flight under way when it was made is still flying; without a level
// controller nothing is flying.
class WaitWhileCollect : public YieldCondition {
 public:
  WaitWhileCollect();
  bool KeepWaiting() override;

  std::vector<engine::WeakRef<AnimateItems>> items;
};

// The swap's after-group wait: its pause is started and marked over at once, so it never
// holds a routine.
class WaitForSecCustom : public YieldCondition {
 public:
  explicit WaitForSecCustom(float s = 0) : s(s) {}
  bool KeepWaiting() override { return !stopWait; }

  bool stopWait = true;
  float s;
};

// Waits until an event has been raised once, then stops listening. The event must outlive
// the wait (the level's turn and sub-level events do).
class WaitForEvent : public YieldCondition {
 public:
  explicit WaitForEvent(engine::Event<>& event);
  bool KeepWaiting() override;

  bool nextMove = false;

 private:
  engine::Subscription subscription_;
};

// Given the level's turn-end event: waits for the end of the next turn.
class WaitForNextMove : public WaitForEvent {
 public:
  using WaitForEvent::WaitForEvent;
};

// Given the level's sub-level event: waits for the next sub-level.
class WaitForSubLevelChange : public WaitForEvent {
 public:
  using WaitForEvent::WaitForEvent;
};
