#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.h"

namespace engine {
namespace {

struct Owner {
  Event<int> changed;
};

TEST(EventTest, AHandlerMayDestroyTheEventsOwnerEvenInANestedRaise) {
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  owner->changed.Add([&](int depth) {
    ++calls;
    if (depth == 0) owner->changed.Raise(1);
    else owner.reset();
  });
  owner->changed.Add([&](int) { ++calls; });
  owner->changed.Raise(0);
  EXPECT_EQ(owner, nullptr);
  // The handlers after the one that destroyed the owner do not run.
  EXPECT_EQ(calls, 2);
}

TEST(EventTest, ACopyHasTheHandlersAndRaisesOnItsOwn) {
  Event<int> a;
  int sum = 0;
  a.Add([&](int v) { sum += v; });
  Event<int> b = a;
  a.Clear();
  b.Raise(3);
  a.Raise(5);
  EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace engine
