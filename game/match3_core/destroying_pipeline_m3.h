#pragma once
// The one queue matched items go through: groups are destroyed one after another, in the
// order they were handed in, each with optional waits before and after the group and
// around every item; a group's callback runs once its last item has been asked to go.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/match3_core/yield_condition.h"

struct Delays {
  std::shared_ptr<YieldCondition> before;  // once before the first item
  YieldFactory beforeevery;                // a fresh wait before each item
  YieldFactory afterevery;                 // a fresh wait after each item
  std::shared_ptr<YieldCondition> after;   // once after the last item
};

struct DestroyBunch {
  std::vector<engine::WeakRef<engine::Object>> items;
  std::function<void()> callback;
  Delays delays;
};

class DestroyingPipelineM3 : public engine::Behaviour {
 public:
  // A wait of the queue that has not ended after this long (game seconds) is given up, so
  // one stuck wait cannot hold every group behind it, and the turn, forever.
  static constexpr double MAX_WAIT_SECONDS = 10;

  // The scene's queue; none before one has woken or after it has gone.
  static DestroyingPipelineM3* THIS();

  // Queues a copy of `items`; the destruction happens in the queue's routine.
  void DestroyItems(const std::vector<engine::Object*>& items, Delays delays, std::function<void()> callback);

  std::deque<DestroyBunch> pipeline;

  // Set by the board scene: how an item is asked to destroy itself (score shown,
  // particles), and how the square targets under a group are counted before it goes.
  // Both receive only items that still exist.
  std::function<void(engine::Object&)> destroyItem;
  std::function<void(const std::vector<engine::Object*>&)> checkSquares;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Run();
  engine::Routine Wait(std::shared_ptr<YieldCondition> condition);
};
