/*
 * Exercises how event handlers come and go: by a Subscription going out of scope or being reset,
 * by an owning Object dying, by Clear, and by the event itself being destroyed. Handlers change
 * the event from inside Raise, and call counts or logged numbers show which of them ran.
 */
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
  Subscription first = owner->changed.Add([&](int depth) {
    ++calls;
    // Raise(0) nests Raise(1), whose first handler frees the event while both raises are still on
    // the stack. Neither goes on to second, so calls stays at 2.
    if (depth == 0) owner->changed.Raise(1);
    else owner.reset();
  });
  Subscription second = owner->changed.Add([&](int) { ++calls; });
  owner->changed.Raise(0);
  EXPECT_EQ(owner, nullptr);
  // The handlers after the one that destroyed the owner do not run.
  EXPECT_EQ(calls, 2);
  // Ending a subscription of a destroyed event is harmless.
  first.Reset();
}

TEST(EventTest, AHandlerEndsWithItsSubscriptionOrItsOwner) {
  Event<int> event;
  int bySubscription = 0, byOwner = 0;
  auto owner = std::make_unique<Object>();
  {
    Subscription s = event.Add([&](int) { ++bySubscription; });
    event.Add(*owner, [&](int) { ++byOwner; });
    event.Raise(1);
  }
  event.Raise(2);
  owner.reset();
  event.Raise(3);
  EXPECT_EQ(bySubscription, 1);
  EXPECT_EQ(byOwner, 2);
  EXPECT_TRUE(event.empty());
}

TEST(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAndOneAddedWaitsForTheNext) {
  Event<> event;
  std::vector<int> calls;
  Subscription later;
  Subscription added;
  Subscription first = event.Add([&] {
    calls.push_back(1);
    later.Reset();
    // Without the guard, the second raise would replace the subscription instead of calling the
    // handler that logs 3.
    if (!added) added = event.Add([&] { calls.push_back(3); });
  });
  later = event.Add([&] { calls.push_back(2); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(EventTest, ACopyHasTheOwnedHandlersAndRaisesOnItsOwn) {
  Object owner;
  Event<int> a;
  int owned = 0, subscribed = 0;
  a.Add(owner, [&](int v) { owned += v; });
  Subscription s = a.Add([&](int v) { subscribed += v; });
  Event<int> b = a;
  // Clearing a before b is raised shows that b holds its own handler list: owned ends at 3, not 8.
  a.Clear();
  b.Raise(3);
  a.Raise(5);
  EXPECT_EQ(owned, 3);
  EXPECT_EQ(subscribed, 0);
}

}  // namespace
}  // namespace engine
