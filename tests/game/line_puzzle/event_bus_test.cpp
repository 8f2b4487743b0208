// The puzzle's event bus: the table's checks, the queue of events sent before its first
// frame, and delivery order; and the single-instance rule of its managers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"

namespace game {
namespace {

using Bus = GameEventManagerZM;

// Sends events through a bus living in a test runtime and compares what the handlers recorded.
// Until the bus has had its first frame, sent events wait in a queue; after one rt.Step() they are
// delivered during the send itself, so most tests step first. A handler stays registered as long
// as its Subscription is held, which is why each test keeps the returned values in variables even
// if it does not read them again.
class EventBusTest : public ::testing::Test {
 protected:
  EventBusTest() { bus = engine::GameObject::Create("Bus")->AddComponent<Bus>(); }

  // Records (event id, first int argument or -1) for each delivery.
  Bus::EventHandler Recorder(const std::string& tag) {
    return [this, tag](const std::string& id, const EventArgsZM& data) {
      // With an argument the entry reads "early:ActiveLevelCompleted:1", without one it ends after
      // the id, as in "third:LevelStarted". any_cast throws if the first argument is not an int,
      // so use it for int events only.
      seen.push_back(tag + ":" + id + (data.empty() ? "" : ":" + std::to_string(std::any_cast<int>(data[0]))));
    };
  }
  bool LoggedError(const std::string& text) const {
    for (const auto& line : rt.logs())
      if (line.level == engine::LogLevel::Error && line.text == text) return true;
    return false;
  }

  // Declared first, so the runtime exists before the constructor body creates the bus object and
  // is destroyed after the other members.
  engine::TestRuntime rt;
  Bus* bus = nullptr;
  std::vector<std::string> seen;
};

struct BadEvent {
  const char* name;
  std::string id;
  EventArgsZM data;
  const char* error;
};

TEST_F(EventBusTest, RefusesEventsThatDoNotMatchTheTable) {
  const std::string prefix = "[EventManager] ";
  // Types have to match exactly: a 64-bit 3 or a float 3 is not converted to the int the event
  // expects.
  const std::vector<BadEvent> cases = {
      {"64-bit number", Bus::EventId_ActiveLevelCompleted, {std::int64_t{3}}, "Mismatched data type for event"},
      {"float", Bus::EventId_ActiveLevelCompleted, {3.0f}, "Mismatched data type for event"},
      {"empty argument", Bus::EventId_ActiveLevelCompleted, {std::any()}, "Mismatched data type for event"},
      {"two numbers",
       Bus::EventId_ActiveLevelCompleted,
       {3, 4},
       "Number of data items does not match number of types the event is expecting"},
      {"argument to none",
       Bus::EventId_LevelStarted,
       {1},
       "Number of data items does not match number of types the event is expecting"},
      {"unknown id", "LevelLost", {}, "Event Id does not exists in the data types dictionary"},
  };
  // Every id used below needs a listener, the unknown one too, because an event without handlers
  // is dropped before the checks.
  std::vector<engine::Subscription> subs;
  for (const char* id : {Bus::EventId_ActiveLevelCompleted, Bus::EventId_LevelStarted, "LevelLost"})
    subs.push_back(bus->RegisterEventHandler(id, Recorder("h")));
  rt.Step();
  for (const BadEvent& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous row's error, since two or more rows expect the same kind of message.
    rt.ClearLogs();
    bus->SendEventData(c.id, c.data);
    EXPECT_TRUE(LoggedError(prefix + c.error + ", eventId: " + c.id));
  }
  EXPECT_TRUE(seen.empty());
  bus->SendEvent(Bus::EventId_ActiveLevelCompleted, 7);
  EXPECT_EQ(seen, std::vector<std::string>{"h:ActiveLevelCompleted:7"});
}

TEST_F(EventBusTest, AnEventNobodyListensToIsDroppedUnchecked) {
  rt.Step();
  // Wrong twice over, with an unknown id and two arguments, and still no log line, because nobody
  // listens.
  bus->SendEvent("LevelLost", 1, 2);
  EXPECT_TRUE(rt.logs().empty());
}

TEST_F(EventBusTest, EarlyEventsReachOnlyHandlersRegisteredBeforeTheyWereSent) {
  auto early = bus->RegisterEventHandler(Bus::EventId_ActiveLevelCompleted, Recorder("early"));
  bus->SendEvent(Bus::EventId_ActiveLevelCompleted, 1);
  bus->SendEvent(Bus::EventId_StarsIncreased);  // no handler yet: lost
  bus->SendEvent(Bus::EventId_ActiveLevelCompleted, 2);
  auto late = bus->RegisterEventHandler(Bus::EventId_StarsIncreased, Recorder("late"));
  EXPECT_TRUE(seen.empty()) << "nothing is delivered before the bus's first frame";
  rt.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"early:ActiveLevelCompleted:1", "early:ActiveLevelCompleted:2"}));
  rt.Step();
  EXPECT_EQ(seen.size(), 2u) << "the queue is sent once";
  // After the first frame the late handler is served at once, without another step.
  bus->SendEvent(Bus::EventId_StarsIncreased);
  EXPECT_EQ(seen.back(), "late:StarsIncreased");
}

TEST_F(EventBusTest, HandlersRunInRegistrationOrderIncludingOnesAddedOrRemovedMeanwhile) {
  rt.Step();
  engine::Subscription second;
  engine::Subscription added;
  auto first = bus->RegisterEventHandler(Bus::EventId_LevelStarted, [&](const std::string&, const EventArgsZM&) {
    seen.push_back("first");
    // Handlers are removed and added while the send is going on: "second" is skipped, and "added"
    // still gets this very event, after those registered earlier.
    second.Reset();  // removed before its turn: not called, and the third is not skipped
    if (!added) added = bus->RegisterEventHandler(Bus::EventId_LevelStarted, Recorder("added"));
  });
  second = bus->RegisterEventHandler(Bus::EventId_LevelStarted, Recorder("second"));
  auto third = bus->RegisterEventHandler(Bus::EventId_LevelStarted, Recorder("third"));
  // The same kind of handler registered twice counts as two registrations. Resetting one later
  // leaves the other in place, so the second send still records "third" once.
  auto twice = bus->RegisterEventHandler(Bus::EventId_LevelStarted, Recorder("third"));
  bus->SendEvent(Bus::EventId_LevelStarted);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"first", "third:LevelStarted", "third:LevelStarted", "added:LevelStarted"}));
  seen.clear();
  first.Reset();
  third.Reset();
  bus->SendEvent(Bus::EventId_LevelStarted);
  EXPECT_EQ(seen, (std::vector<std::string>{"third:LevelStarted", "added:LevelStarted"}));
}

TEST_F(EventBusTest, ASecondManagerWarnsAndTheFirstStaysTheInstance) {
  EXPECT_TRUE(Bus::Exists()) << "registered when created";
  ASSERT_EQ(Bus::Instance(), bus);
  auto* copy = engine::GameObject::Create("Bus_2")->AddComponent<Bus>();
  EXPECT_TRUE(rt.LogContains("[SingletonComponent] Instance already set for type GameEventManagerZM"));
  EXPECT_EQ(Bus::Instance()->GetInstanceID(), bus->GetInstanceID());
  EXPECT_TRUE(copy->isActiveAndEnabled()) << "the copy keeps running";
  // Both managers must be gone, the running copy as well, before Instance() is expected to return
  // null with a message.
  engine::DestroyImmediate(bus->gameObject());
  engine::DestroyImmediate(copy->gameObject());
  rt.ClearLogs();
  EXPECT_EQ(Bus::Instance(), nullptr);
  EXPECT_TRUE(rt.LogContains("[SingletonComponent] Returning null instance for component of type GameEventManagerZM."));
}

}  // namespace
}  // namespace game
