/*
 * Checks the queue that destroys groups of items in order, with optional waits around the group
 * and around each item, and a callback at the end. The fixture replaces the queue's two hooks with
 * functions that write to a log, so most tests step the runtime and compare the log with the
 * expected sequence. The later tests cover the conditions a routine can wait on: its group passing
 * the queue, listed objects disappearing, or an event being raised.
 */
#include "game/match3_core/destroying_pipeline_m3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/wait_conditions.h"

namespace {

using engine::GameObject;
using engine::Object;

// A wait the test ends by hand.
class Gate : public YieldCondition {
 public:
  explicit Gate(std::vector<std::string>* log = nullptr, std::string name = {}) : log(log), name(std::move(name)) {}
  bool KeepWaiting() override {
    // Only the first call is logged, so the log shows when the queue reached this wait and not how
    // often it was polled.
    if (log && !asked) log->push_back(name);
    asked = true;
    return !open;
  }
  bool open = false;
  bool asked = false;
  // Not owned and may be null; a gate without a log only blocks.
  std::vector<std::string>* log;
  std::string name;
};

class PipelineTest : public testing::Test {
 protected:
  PipelineTest() {
    queue = GameObject::Create("DestroyingPipeline")->AddComponent<DestroyingPipelineM3>();
    queue->destroyItem = [this](Object& item) {
      // The cast holds because Items creates nothing but GameObjects. A test that queues a
      // component here would need another hook.
      auto& object = static_cast<GameObject&>(item);
      log.push_back("destroy " + object.name);
      engine::Destroy(&object);
    };
    // Runs once per group before its first item is destroyed, and logs how many items were handed
    // over.
    queue->checkSquares = [this](const std::vector<Object*>& items) {
      log.push_back("squares " + std::to_string(items.size()));
    };
  }

  std::vector<Object*> Items(const std::vector<std::string>& names) {
    std::vector<Object*> items;
    for (const std::string& name : names) items.push_back(GameObject::Create(name));
    return items;
  }

  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  engine::TestRuntime rt;
  DestroyingPipelineM3* queue = nullptr;
  std::vector<std::string> log;
};

// Nothing of group b may appear before "done a", even though all three groups were queued before
// the first step.
TEST_F(PipelineTest, GroupsGoInArrivalOrderEachCallbackAfterItsLastItem) {
  queue->DestroyItems(Items({"a1", "a2"}), {}, Note("done a"));
  queue->DestroyItems(Items({"b1"}), {}, Note("done b"));
  queue->DestroyItems(Items({"c1", "c2"}), {}, Note("done c"));
  rt.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"squares 2", "destroy a1", "destroy a2", "done a", "squares 1", "destroy b1",
                                           "done b", "squares 2", "destroy c1", "destroy c2", "done c"}));
  EXPECT_TRUE(queue->pipeline.empty());
}

TEST_F(PipelineTest, EmptyGroupStillRunsItsWaitsAndCallback) {
  auto before = std::make_shared<Gate>(&log, "before");
  auto after = std::make_shared<Gate>(&log, "after");
  // The four waits are, in order, before the group, before every item, after every item and after
  // the group. With no items the middle two have nothing to act on, and no "squares" line is
  // logged.
  queue->DestroyItems({}, {before, {}, {}, after}, Note("done"));
  rt.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  before->open = true;
  rt.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  after->open = true;
  rt.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "done"}));
}

// The two middle waits are factories, not shared objects, because a condition that has ended could
// not hold back the next item. Three items with a wait before and after each make six.
TEST_F(PipelineTest, EveryItemWaitsOnItsOwnFreshCondition) {
  int made = 0;
  Delays delays;
  delays.beforeevery = [&] {
    ++made;
    auto gate = std::make_unique<Gate>();
    gate->open = true;
    return gate;
  };
  // The copied function captures the same counter by reference, so both kinds of wait add to made.
  delays.afterevery = delays.beforeevery;
  queue->DestroyItems(Items({"x", "y", "z"}), delays, Note("done"));
  rt.Step(20);
  EXPECT_EQ(made, 6);
  EXPECT_EQ(log.back(), "done");
}

TEST_F(PipelineTest, ItemGoneBeforeItsTurnIsSkippedAndItsSquareNotCounted) {
  std::vector<Object*> items = Items({"kept", "gone"});
  queue->DestroyItems(items, {}, Note("done"));
  // The item disappears after it was queued but before the queue has run. The queue has to notice
  // this itself, which is why the log says "squares 1" for a group of two.
  engine::DestroyImmediate(static_cast<GameObject*>(items[1]));
  rt.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"squares 1", "destroy kept", "done"}));
}

TEST_F(PipelineTest, SwapsCustomPauseEndsWithoutExtraWait) {
  queue->DestroyItems(Items({"s"}), {{}, {}, {}, std::make_shared<WaitForSecCustom>()}, Note("done"));
  rt.Step(1);
  EXPECT_EQ(log.back(), "done");
}

// The gate is never opened. At half the limit the first group is still held after its item was
// destroyed; once the limit has passed, the queue logs the problem and the second group runs to
// its callback.
TEST_F(PipelineTest, WaitThatNeverEndsIsGivenUpAndTheQueueMovesOn) {
  auto stuck = std::make_shared<Gate>();
  queue->DestroyItems(Items({"first"}), {{}, {}, {}, stuck}, Note("done first"));
  queue->DestroyItems(Items({"second"}), {}, Note("done second"));
  rt.Advance(DestroyingPipelineM3::MAX_WAIT_SECONDS / 2);
  EXPECT_EQ(log.back(), "destroy first");
  EXPECT_TRUE(rt.RunUntil([&] { return log.back() == "done second"; }, DestroyingPipelineM3::MAX_WAIT_SECONDS));
  EXPECT_TRUE(rt.LogContains("did not end in time"));
}

// The queue created first stays the one returned by THIS(), and the whole object of the second is
// removed, not just its component.
TEST_F(PipelineTest, SecondQueueRemovesItself) {
  GameObject* second = GameObject::Create("Another");
  second->AddComponent<DestroyingPipelineM3>();
  rt.Step();
  EXPECT_EQ(DestroyingPipelineM3::THIS(), queue);
  EXPECT_EQ(GameObject::Find("Another"), nullptr);
}

// A turn routine that waits for its group to pass the queue.
class Turn : public engine::Behaviour {
 public:
  // The list is taken by value so that it lives in the coroutine across the wait. The wait
  // condition queues the items itself: no test calls DestroyItems for them.
  engine::Routine Play(std::vector<Object*> items) {
    auto keep = KeepWaitingOn(std::make_shared<WaitWhileDestroyPipeline>(items, Delays{}));
    co_await engine::While(keep);
    finished = true;
  }
  bool finished = false;
};

TEST_F(PipelineTest, TurnResumesOnceItsGroupHasPassed) {
  auto* turn = GameObject::Create("Turn")->AddComponent<Turn>();
  auto gate = std::make_shared<Gate>();
  queue->DestroyItems({}, {gate, {}, {}, {}}, {});  // a group ahead holds the queue
  turn->StartRoutine(turn->Play(Items({"t"})));
  rt.Step(3);
  EXPECT_FALSE(turn->finished);
  gate->open = true;
  EXPECT_TRUE(rt.RunUntil([&] { return turn->finished; }, 1));
  EXPECT_EQ(log.back(), "destroy t");
}

// Without a queue nothing could ever end the wait, so it reports the problem and lets the routine
// go on.
TEST(WaitWhileDestroyPipeline, WithoutAQueueEndsAtOnce) {
  engine::TestRuntime rt;
  WaitWhileDestroyPipeline wait({}, {});
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_TRUE(rt.LogContains("Destroy queue missing"));
}

TEST(WaitForListNull, WaitsOnlyWhileAnyListedObjectExists) {
  engine::TestRuntime rt;
  EXPECT_FALSE(WaitForListNull({}).KeepWaiting());
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  // The null entry counts as already gone. Either of the two objects is enough to keep the wait
  // going, so it ends only after both are destroyed.
  WaitForListNull wait({a, b, nullptr});
  EXPECT_TRUE(wait.KeepWaiting());
  engine::DestroyImmediate(a);
  EXPECT_TRUE(wait.KeepWaiting());
  engine::DestroyImmediate(b);
  EXPECT_FALSE(wait.KeepWaiting());
}

TEST(WaitForEvent, EndsAfterTheEventAndStopsListening) {
  // Declared outside both blocks so that it outlives the waits and can show whether they left a
  // handler behind.
  engine::Event<> onTurnEnd;
  {
    WaitForNextMove wait(onTurnEnd);
    EXPECT_TRUE(wait.KeepWaiting());
    onTurnEnd.Raise();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_TRUE(onTurnEnd.empty());
  }
  {
    // Gone before the event came: its handler goes with it.
    WaitForSubLevelChange wait(onTurnEnd);
    EXPECT_FALSE(onTurnEnd.empty());
  }
  EXPECT_TRUE(onTurnEnd.empty());
  // Raised once more with both waits gone: a handler left behind would now be called on a
  // destroyed object.
  onTurnEnd.Raise();
}

}  // namespace
