// The care rooms' coin counters: one per room kind outlives every load of its room, the
// copy of a later load removes itself, and the count shows on the room loaded now.
#include "game/baby_home/care_rooms/room_coin_counter.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SceneManager;

// The fixture registers a small scene under this number, with one counter and one label, and each
// visit loads it anew. Loading it twice is what produces a second counter, so the tests can watch
// which of the two stays and which label it writes to.
constexpr int ROOM = 900;

// The label is looked up on each call because it belongs to the loaded scene and goes away with
// it; the result is null when no such label exists.
engine::Text* CoinsText() {
  GameObject* label = GameObject::Find(MainPrefsStrollerRoom::TEXT_COINS);
  return label ? label->GetComponent<engine::Text>() : nullptr;
}

class RoomCoinCounterTest : public ::testing::Test {
 protected:
  RoomCoinCounterTest() {
    // This runs at every load, so each visit brings a new counter and a label that starts at "0".
    SceneManager::RegisterScene(ROOM, "Counter_Room", [](engine::Scene&) {
      GameObject::Create(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM)->AddComponent<ValuesStroller>();
      engine::CreateUIObject(MainPrefsStrollerRoom::TEXT_COINS, nullptr)->AddComponent<engine::Text>()->text = "0";
    });
  }
  void Visit() {
    // An additive load leaves the scenes already open in place; the step afterwards lets the load
    // take effect.
    SceneManager::LoadScene(ROOM, engine::LoadSceneMode::Additive);
    rt.Step();
  }
  void Leave() {
    SceneManager::UnloadScene(ROOM);
    rt.Step();
  }

  engine::TestRuntime rt;
};

TEST_F(RoomCoinCounterTest, TheFirstCounterOutlivesItsRoomAndLaterCopiesRemoveThemselves) {
  Visit();
  ValuesStroller* first = ValuesStroller::instance();
  ASSERT_NE(first, nullptr);
  // The id is kept to tell the same counter from a new one after the room is unloaded.
  const int firstId = first->GetInstanceID();
  first->UpdateCoinsCount(1);
  first->UpdateCoinsCount(2);
  EXPECT_EQ(CoinsText()->text, "3");
  Leave();
  ASSERT_NE(ValuesStroller::instance(), nullptr);
  // This stops the test on failure, because `first` is used right after and must still point to a
  // living object.
  ASSERT_EQ(ValuesStroller::instance()->GetInstanceID(), firstId) << "kept across the unload";
  EXPECT_EQ(first->CoinsCount, 3);

  Visit();
  EXPECT_EQ(engine::FindObjectsOfType<ValuesStroller>().size(), 1u) << "the new copy is off at once";
  ValuesStroller* found = GameObject::Find(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM)->GetComponent<ValuesStroller>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetInstanceID(), firstId);
  // One more step lets the copy's removal finish, which must not clear or replace the shared
  // instance.
  rt.Step();
  ASSERT_NE(ValuesStroller::instance(), nullptr);
  EXPECT_EQ(ValuesStroller::instance()->GetInstanceID(), firstId);
  EXPECT_EQ(CoinsText()->text, "0") << "the new room's text until the count changes";
  // The label still says 0 while the count is 3, so the 4 shows that the kept count is added to
  // and written to the new label.
  first->UpdateCoinsCount(1);
  EXPECT_EQ(CoinsText()->text, "4") << "the text of the room loaded now";
  first->ResetCoinsCount();
  EXPECT_EQ(first->CoinsCount, 0);
}

TEST_F(RoomCoinCounterTest, EachRoomKindKeepsItsOwnCounter) {
  Visit();
  GameObject::Create(MainPrefsKidsRoom::VALUES_KID_ROOM)->AddComponent<ValuesKidRoom>();
  ASSERT_NE(ValuesKidRoom::instance(), nullptr);
  // The cast to the common base lets pointers to two different counter types be compared.
  EXPECT_NE(static_cast<RoomCoinCounter*>(ValuesKidRoom::instance()), ValuesStroller::instance());
  // The scene holds only the stroller room's label, so a kids room count that leaked would show
  // there as 5.
  ValuesKidRoom::instance()->UpdateCoinsCount(5);
  EXPECT_EQ(ValuesStroller::instance()->CoinsCount, 0);
  EXPECT_EQ(CoinsText()->text, "0") << "the kids room writes to its own text";
}

}  // namespace
}  // namespace game
