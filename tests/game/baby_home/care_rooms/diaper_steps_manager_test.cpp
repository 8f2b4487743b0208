// The diaper change driven by mouse drags: wrong swipes are ignored, each step shows its
// text and hint hand, and the last one congratulates 1.1 s later, once.
#include "game/baby_home/care_rooms/diaper_steps_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/test_runtime.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// The fixture builds the objects the manager needs by hand, without a scene, and drives the
// manager only through mouse drags on the test runtime. A swipe goes in as a drag; the outcome is
// read back from the manager's public fields, from which objects are active and from the runtime's
// log. The constructor body runs after the members are set up, so the runtime already exists when
// the first object is created.
class DiaperStepsManagerTest : public ::testing::Test {
 protected:
  DiaperStepsManagerTest() {
    steps = GameObject::Create("Diaper_Steps")->AddComponent<DiaperStepsManager>();
    for (int i = 0; i < 3; ++i) {
      GameObject* hand = GameObject::Create("Hint_Hand_" + std::to_string(i));
      // Only hand 0 starts active, the state that the wrong swipes of the first three cases must
      // leave unchanged.
      hand->SetActive(i == 0);
      steps->hintHands.push_back(hand);
    }
    steps->textSteps = engine::CreateUIObject("Text_Steps", nullptr)->AddComponent<engine::Text>();
    // This text comes from the fixture, so a wrong swipe that rewrote the label at step 0 would
    // show up in the comparison.
    steps->textSteps->text = "Step 1";
    steps->diaperCutted = GameObject::Create("Diaper_Cutted");
    steps->diaperCompleted = Hidden("Diaper_Completed");
    steps->particlesLevelComplete = Hidden("Particles_Level_Complete");
    steps->buttonGoHomeLong = Hidden("Button_Go_Home_Long");
  }
  static GameObject* Hidden(const char* name) {
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);
    return g;
  }
  // The drag runs 300 units from (360, 640): UP ends at (360, 940), LEFT at (60, 640).
  void Swipe(Vector2 direction) { rt.Drag({360, 640}, Vector2{360, 640} + direction * 300.0f); }
  // Gives the lowest active index, so if two hands were on at once only the first would be
  // reported.
  int ShownHand() {
    for (int i = 0; i < 3; ++i)
      if (steps->hintHands[i]->activeSelf()) return i;
    return DiaperStepsManager::NO_STEP;
  }
  // Counts over the whole log, so the number adds up through a test: staying at 1 means that
  // nothing was logged again.
  long NoHubLines() {
    return std::count_if(rt.logs().begin(), rt.logs().end(),
                         [](const engine::LogLine& l) { return l.text == DiaperStepsManager::LOG_NO_HUB; });
  }

  const Vector2 UP{0, 1}, DOWN{0, -1}, LEFT{-1, 0}, RIGHT{1, 0};
  engine::TestRuntime rt;
  DiaperStepsManager* steps = nullptr;
};

TEST_F(DiaperStepsManagerTest, TheStepsComeUpLeftRightAndIgnoreEveryOtherSwipe) {
  struct Case {
    Vector2 swipe;
    int step;
    int hand;
    const char* text;
  };
  // The rows run in order on one manager, each from the step the row before left. That is why UP
  // appears twice: the first moves to step 1, the second is a wrong swipe there.
  const Case cases[] = {
      {LEFT, 0, 0, "Step 1"},
      {RIGHT, 0, 0, "Step 1"},
      {DOWN, 0, 0, "Step 1"},
      {UP, 1, 1, DiaperStepsManager::STEP_2},
      {UP, 1, 1, DiaperStepsManager::STEP_2},
      {RIGHT, 1, 1, DiaperStepsManager::STEP_2},
      {LEFT, 2, 2, DiaperStepsManager::STEP_3},
      {LEFT, 2, 2, DiaperStepsManager::STEP_3},
  };
  for (const Case& c : cases) {
    Swipe(c.swipe);
    EXPECT_EQ(steps->Step, c.step) << c.text;
    EXPECT_EQ(ShownHand(), c.hand) << c.text;
    EXPECT_EQ(steps->textSteps->text, c.text);
  }
  // The loop compares with the constant itself; this literal pins down the wording and the line
  // break as displayed.
  EXPECT_EQ(steps->textSteps->shownText(), "Step 3\nSwipe right to stick the diaper. That's it!");
}

TEST_F(DiaperStepsManagerTest, TheLastSwipeCongratulatesAfterAWaitAndRunsOnce) {
  for (Vector2 swipe : {UP, LEFT, RIGHT}) Swipe(swipe);
  EXPECT_EQ(ShownHand(), DiaperStepsManager::NO_STEP) << "every hint hand hidden";
  EXPECT_EQ(NoHubLines(), 1) << "started alone, the room only logs the missing hub";
  rt.Advance(0.9);
  EXPECT_FALSE(steps->diaperCompleted->activeSelf()) << "not before 1.1 s";
  // 0.9 s and 0.3 s make 1.2 s, just past the 1.1 s wait.
  rt.Advance(0.3);
  EXPECT_TRUE(steps->diaperCompleted->activeSelf());
  EXPECT_FALSE(steps->diaperCutted->activeSelf());
  EXPECT_TRUE(steps->particlesLevelComplete->activeSelf());
  EXPECT_TRUE(steps->buttonGoHomeLong->activeSelf());
  EXPECT_EQ(steps->textSteps->text, DiaperStepsManager::CONGRATULATIONS);

  // Swiping right again does nothing more: no second change, no second wait.
  steps->diaperCompleted->SetActive(false);
  // The completed diaper was hidden by hand just before, so a second congratulation would switch
  // it on again within the 1.5 s that follow.
  Swipe(RIGHT);
  rt.Advance(1.5);
  EXPECT_EQ(NoHubLines(), 1);
  EXPECT_FALSE(steps->diaperCompleted->activeSelf());
  EXPECT_EQ(steps->Step, DiaperSteps::STEPS_DONE);
}

}  // namespace
}  // namespace game
