// The baby's next body animation from its flags: the whole priority table, the idles.
#include <gtest/gtest.h>

#include "game/baby_home/baby_state_choice.h"

namespace game {
namespace {

// One row of the table: the flags and the current animation go in; the state, the fade time and
// the overlay setting must come out. The text names the rule when a row fails.
struct Row {
  const char* why;
  BabyFlags flags;
  const char* current;
  const char* state;
  float duration;
  bool emptyOverlay;
};

// Sets one flag, or two when a row tests which of them wins; the others keep their defaults. A
// null second pointer means a single flag.
BabyFlags With(bool BabyFlags::*flag, bool BabyFlags::*also = nullptr) {
  BabyFlags f;
  f.*flag = true;
  if (also) f.*also = true;
  return f;
}

TEST(BabyStateChoiceTest, TheFirstRowThatHoldsDecides) {
  using F = BabyFlags;
  // Rows with two flags prove the order. In the first, both flags lead to "Sleep_Idle", so only
  // the fade tells them apart: 0.4 for lying down, 0.1 for sleeping. Rows without flags are
  // decided by the current animation.
  const Row rows[] = {
      {"laying down beats sleeping", With(&F::isLayingDown, &F::IsSleeping), "Lay_Down", "Sleep_Idle", 0.4f, false},
      {"asleep", With(&F::IsSleeping, &F::IsCrying), "Sleep_Idle", "Sleep_Idle", 0.1f, false},
      {"toy beats milk", With(&F::waitingForToy, &F::waitingForMilk), "Idle_0", "Waiting_For_Toy", 0.4f, false},
      {"playing left", With(&F::isPlayingLeft), "Idle_0", "Playing_Left", 0.2f, false},
      {"playing right", With(&F::isPlayingRight), "Idle_0", "Playing_Right", 0.2f, false},
      {"milk beats drinking", With(&F::waitingForMilk, &F::isMilking), "Idle_0", "Wait_For_Milk", 0.4f, false},
      {"drinking", With(&F::isMilking, &F::IsCrying), "Idle_0", "Drinking_Milk", 0.7f, false},
      {"listening beats dirt", With(&F::isListening, &F::IsDirty), "Idle_0", "Listen_Loop", 0.2f, false},
      {"dirt beats crying", With(&F::IsDirty, &F::IsCrying), "Idle_0", "Dirty", 0.2f, true},
      {"crying beats talking", With(&F::IsCrying, &F::isTalking), "Idle_0", "Crying", 0.2f, false},
      {"talking", With(&F::isTalking), "Idle_0", "Talking", 0.5f, false},
      {"after a left turn", {}, "Turn_Left", "Idle_2", 0.3f, false},
      {"after the laugh", {}, "Fun", "Idle_2", 0.3f, true},
      {"after a right turn", {}, "Turn_Right", "Idle_1", 0.3f, false},
      {"still in the bath", {}, "Bath_Idle", "Bath_Idle", 0.3f, false},
      {"idle at once", {}, "Idle_1", "Idle_3", 0, true},
      {"idle softly after a legs touch", {}, "Legs_Touched_Right", "Idle_3", 0.3f, true},
      {"idle softly after talking", {}, "Talking", "Idle_3", 0.3f, true},
      {"idle softly after a refusal", {}, "Dont_Want_Nothing", "Idle_3", 0.3f, true},
      {"idle slowly after waking", {}, "Wake_Up", "Idle_3", 0.6f, true},
  };
  for (const Row& row : rows) {
    // The drawn idle is 3 throughout, so "Idle_3" marks a free choice, while "Idle_1" and "Idle_2"
    // are fixed by the turn or laugh before them.
    const BabyStateChoice choice = ChooseBabyState(row.flags, row.current, 3);
    EXPECT_EQ(choice.state, row.state) << row.why;
    EXPECT_FLOAT_EQ(choice.duration, row.duration) << row.why;
    EXPECT_EQ(choice.emptyOverlay, row.emptyOverlay) << row.why;
    // The idle flag must be set for the drawn idle alone, not for the fixed ones.
    EXPECT_EQ(choice.idle, std::string(row.state) == "Idle_3") << row.why;
  }
}

TEST(BabyStateChoiceTest, TwoDrawnIdlesInARowDifferButIdleZeroMayRepeat) {
  struct Case {
    // A coin of 1 gives idle 0 whatever was drawn, even after another 0. With 0 the draw counts,
    // unless it equals the last idle: then the next one is taken, 2 becoming 3 and 3 going round
    // to 1.
    int coin, draw, last, idle;
  } cases[] = {{1, 2, 0, 0}, {1, 3, 0, 0}, {0, 2, 1, 2}, {0, 2, 2, 3}, {0, 3, 3, 1}, {0, 1, 1, 2}, {0, 1, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(NextIdle(c.coin, c.draw, c.last), c.idle) << c.coin << " " << c.draw << " after " << c.last;
}

}  // namespace
}  // namespace game
