/*
 * Checks that closures posted to the main-thread dispatcher run only as frames are stepped, in
 * post order and on the stepping thread. A test creates a TestRuntime first, then fetches the
 * current dispatcher, posts closures that write to its locals, and steps or advances the runtime
 * to see which have run.
 */
#include "platform/common/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/testing/test_runtime.h"

namespace platform {
namespace {

TEST(MainThreadDispatcherTest, TaskPostedInAFrameRunsInTheNextFrameInPostOrder) {
  engine::TestRuntime rt;
  auto& dispatcher = MainThreadDispatcher::Current();
  std::vector<int> ran;
  rt.Step();
  dispatcher.Post([&] { ran.push_back(1); });
  dispatcher.Post([&] {
    ran.push_back(2);
    // Posted while draining: not in this drain.
    dispatcher.Post([&] { ran.push_back(3); });
  });
  EXPECT_TRUE(ran.empty());
  rt.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  rt.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadDispatcherTest, DelayCountsUnscaledTime) {
  engine::TestRuntime rt;
  rt.runtime().clock().timeScale = 0;
  bool ran = false;
  // At time scale 0 a delay counted in scaled time would never pass. Here 0.45 falls short of 0.5,
  // and a further 0.1 makes 0.55.
  MainThreadDispatcher::Current().Post([&] { ran = true; }, 0.5);
  rt.Advance(0.45);
  EXPECT_FALSE(ran);
  rt.Advance(0.1);
  EXPECT_TRUE(ran);
}

TEST(MainThreadDispatcherTest, WorkerTaskRunsOnTheMainThreadAfterTheCausingFrame) {
  engine::TestRuntime rt;
  auto& dispatcher = MainThreadDispatcher::Current();
  const long cause = dispatcher.currentFrame();
  std::thread::id ran_on;
  std::thread worker([&] { dispatcher.PostFrom(cause, [&] { ran_on = std::this_thread::get_id(); }); });
  worker.join();
  EXPECT_EQ(dispatcher.pending(), 1u);
  rt.Step();
  EXPECT_EQ(ran_on, std::this_thread::get_id());
}

// The flag is declared outside the inner block so that it outlives the runtime and can be read
// after it.
TEST(MainThreadDispatcherTest, TasksLeftWhenTheRuntimeEndsNeverRun) {
  bool ran = false;
  {
    engine::TestRuntime rt;
    MainThreadDispatcher::Current().Post([&] { ran = true; }, 5);
    rt.Step();
  }
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform
