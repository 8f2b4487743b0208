// The least header slot: where a goal's flight goes, and which goals it shows.
#include "game/match3_meta/target_gui.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/target_counter.h"

namespace {

// The look's name is what a flight is later matched by; the position tells the slots apart in the
// checks.
TargetGUI* Slot(const std::string& look, engine::Vector3 at) {
  engine::GameObject* object = engine::GameObject::Create("slot " + look);
  object->transform()->SetPosition(at);
  auto* slot = object->AddComponent<TargetGUI>();
  slot->SetSprite(BoardLooks::Get(look));
  return slot;
}

TEST(TargetGUITest, AFlightGoesToTheActiveSlotShowingItsLookElseTheFirstSlotElseTheOrigin) {
  engine::TestRuntime rt;
  EXPECT_EQ(TargetGUI::GetTargetGUIPosition("Items/item_1"), engine::Vector2(0, 0));
  TargetGUI* first = Slot("Items/item_0", {1, 9, 0});
  TargetGUI* hidden = Slot("Items/item_1", {2, 9, 0});
  Slot("Items/item_1", {3, 9, 0});
  // Both this slot and the one at x = 3 show item_1; with this one inactive the flight must pass
  // it over and go to (3, 9).
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(TargetGUI::GetTargetGUIPosition("Items/item_1"), engine::Vector2(3, 9));
  EXPECT_EQ(TargetGUI::GetTargetGUIPosition("Items/item_0"), engine::Vector2(1, 9));
  EXPECT_EQ(TargetGUI::GetTargetGUIPosition("Blocks/solid_0"), engine::Vector2(1, 9));
  // Removed at once, so the next lookup no longer sees it. The first slot left is the inactive one
  // at (2, 9): the fallback, unlike the match by look, accepts an inactive slot.
  engine::DestroyImmediate(first->gameObject());
  EXPECT_EQ(TargetGUI::GetTargetGUIPosition("Blocks/solid_0"), engine::Vector2(2, 9));
}

TEST(TargetGUITest, BindingRecordsTheGoalsAndTellsThem) {
  engine::TestRuntime rt;
  TargetGUI* slot = Slot("Items/item_0", {0, 0, 0});
  TargetContainer kind{"CollectItems"};
  TargetObject entry;
  entry.sprites = {{"Items/item_0", true}};
  auto a = std::make_shared<TargetCounter>("", 3, std::vector<std::string>{"Items/item_0"}, 4, kind, false, entry);
  // Bound second, with colour 7 but no looks, so the slot must keep the 4 it took from the first
  // goal.
  auto b = std::make_shared<TargetCounter>("", 2, std::vector<std::string>{}, 7, kind, false, entry);
  slot->BindTargetGUI(a);
  slot->BindTargetGUI(b);
  // The latest goal bound replaces the one before it here, while boundGoals keeps both in binding
  // order. Both are read through lock, so the slot does not keep a goal alive.
  EXPECT_EQ(slot->subTargetContainer.lock(), b);
  ASSERT_EQ(slot->boundGoals.size(), 2u);
  EXPECT_EQ(slot->boundGoals[0].lock(), a);
  EXPECT_EQ(a->TargetGui.get(), slot);
  EXPECT_EQ(b->TargetGui.get(), slot);
  // The slot takes the colour of a goal that has a look.
  EXPECT_EQ(slot->color, 4);
}

}  // namespace
