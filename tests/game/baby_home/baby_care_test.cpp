// The baby on the real hub, driven as a player would: put to sleep and woken across a
// restart, fed from the bottle, played with the rattle, talked to, touched and photographed.
#include <filesystem>
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/resources/paths.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/screen_capture.h"
#include "game/baby_home/shop_manager.h"
#include "hub_fixture.h"
#include "platform/microphone/simulated_microphone.h"
#include "platform/share/simulated_share.h"

namespace game::testing {
namespace {

using engine::Prefs;
using engine::Vector2;
using engine::Vector3;
using CV = CharacterValues;

// Drives the hub and reads the baby's state. The helpers go through main(), values() or the scene
// at each call and keep nothing, so they still work after a test has quit the hub and started it
// again.
class BabyCareTest : public HubTest {
 protected:
  CharacterController& baby() { return *main().m_CharacterController; }
  Rec& rec() { return *main().m_Recording; }
  std::string BaseState() { return baby().animatorCharacter->GetCurrentAnimatorStateInfo(0).name; }
  // The body animation shown, or the one it is fading to.
  bool Shows(const std::string& prefix) {
    // During a cross-fade the current state is still the old one and the new one is only the next
    // state, so both are looked at. The prefix lets "Idle_" stand for whichever idle was drawn.
    engine::Animator& animator = *baby().animatorCharacter;
    return animator.GetCurrentAnimatorStateInfo(0).name.starts_with(prefix) ||
           animator.GetNextAnimatorStateInfo(0).name.starts_with(prefix);
  }
  // Where the player sees a point of the room.
  Vector2 OnScreen(const Vector3& world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The hub after its first frames, as a player first touches it.
  void StartSettled() {
    StartHub();
    rt().Advance(0.5);
  }
  // The bottle's glass and the rattle's ball, the parts a child takes hold of.
  Vector2 BottleGlass() { return OnScreen(rt().Find("Bottle_Glass")->transform()->position()); }
  // These points are worked out at the moment of the call. After the camera or the prop has moved,
  // an earlier result no longer lies on the prop.
  Vector2 RattleBall() { return OnScreen(rt().Find("Rattle_Ball")->transform()->position()); }
  Vector2 Mouth() { return OnScreen(main().m_BlendManager->transformMouthDown->position()); }
  engine::InputState& input() { return rt().runtime().input(); }
  bool Interactable(int button) { return values().guiButtons[button]->interactable; }
  // The camera flag is part of the condition because the sleep flags alone do not tell whether the
  // room has finished turning.
  bool AsleepAtRest() { return baby().IsSleeping && values().SleepStatus && !baby().isMovingCameraForSleeping; }
  // The sleep letters floating over the room.
  std::size_t SleepLetters() { return rt().Find("Sleep_Letters")->children().size(); }
  // Sleeping, with its eyes shut and the room turned for the night.
  void ExpectAsleep() {
    EXPECT_TRUE(AsleepAtRest());
    EXPECT_EQ(BaseState(), "Sleep_Idle");
    EXPECT_TRUE(baby().zZzz->isEmitting());
    // The turn of the room and the blanket's shape are compared with a small margin, half a degree
    // and one point of weight, as neither has to land on its exact end value.
    EXPECT_LT(engine::Quat::Angle(baby().mainCamera->transform()->localRotation, baby().cameraSleepingTarget), 0.5f);
    EXPECT_GT(baby().rendererBlanket->GetBlendShapeWeight(0), 99);
    // The sleep button has to stay usable, since it is also the one that wakes the baby.
    EXPECT_TRUE(Interactable(CV::BUTTON_SLEEP));
    EXPECT_FALSE(Interactable(CV::BUTTON_EAT));
  }
};

TEST_F(BabyCareTest, SleepsWakesAndKeepsItsSleepAcrossARestart) {
  StartHub();
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_SLEEP, [this] { return BaseState() == "Lay_Down"; }));
  EXPECT_FALSE(Interactable(CV::BUTTON_SLEEP)) << "every button waits for the move";
  ASSERT_TRUE(rt().RunUntil([this] { return AsleepAtRest(); }, 10));
  // One more second after the camera has come to rest, for the blanket, the eyes and the first
  // sleep letter.
  rt().Advance(1);
  ExpectAsleep();
  EXPECT_GE(SleepLetters(), 1u);
  EXPECT_EQ(main().m_BlendManager->skinnedMeshRend->GetBlendShapeWeight(BlendManager::SHAPE_BLINK_LEFT), 100);
  EXPECT_EQ(baby().animatorButtonGames->GetCurrentAnimatorStateInfo(0).name, "NoseIdle");

  QuitHub();
  StartHub();
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_SLEEP_STATUS), 1);
  // A single frame is all the restored sleep gets: the baby has to be found asleep with the room
  // already turned, not lying down again.
  rt().Step();
  ExpectAsleep();

  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_SLEEP, [this] { return BaseState() == "Wake_Up"; }));
  ASSERT_TRUE(rt().RunUntil([this] { return !values().SleepStatus; }, 10));
  EXPECT_FALSE(baby().IsSleeping);
  // Exact equality, unlike the half degree allowed for sleep: when SleepStatus clears, the camera
  // must stand precisely at its default, or small errors could add up over many nights.
  EXPECT_EQ(baby().mainCamera->transform()->localRotation, baby().cameraDefaultRotation);
  EXPECT_FALSE(baby().zZzz->isEmitting());
  // Buttons 0 to 6 are checked one by one, and the printed index tells which one stayed switched
  // off.
  for (int button = 0; button < 7; ++button) EXPECT_TRUE(Interactable(button)) << button;
  // The letters already in the air outlive the emitter, which has stopped above, so their parent
  // object is empty only after a while.
  rt().Advance(3.1);
  EXPECT_EQ(SleepLetters(), 0u) << "the last letters float away";
  ASSERT_TRUE(rt().RunUntil([this] { return BaseState().starts_with("Idle_"); }, 3));
  rt().Advance(1);
  EXPECT_LT(main().m_BlendManager->skinnedMeshRend->GetBlendShapeWeight(BlendManager::SHAPE_BLINK_LEFT), 100)
      << "the eyes open";

  QuitHub();
  StartHub();
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_SLEEP_STATUS), 0);
  EXPECT_FALSE(baby().IsSleeping);
}

// The reload on regaining focus reads the sleep status the wake-up has not cleared yet.
TEST_F(BabyCareTest, AWakeUpGoesOnWhenTheAppLosesFocusDuringIt) {
  // The runtime is started apart from the hub so that the saved status can be written in between;
  // the hub then loads with the baby asleep and no lying down has to be played.
  StartRuntime();
  Prefs::SetInt(MainPrefs::PREF_SLEEP_STATUS, 1);
  LoadHub();
  rt().Step();
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_SLEEP, [this] { return baby().isMovingCameraForSleepingBackward; }));
  // A short way into the camera's move back, while SleepStatus is still set. Losing focus later,
  // after the status had cleared, would not test the conflict.
  rt().Advance(0.2);
  values().OnApplicationFocus(false);
  values().OnApplicationFocus(true);
  EXPECT_FALSE(baby().IsSleeping);
  ASSERT_TRUE(rt().RunUntil([this] { return !values().SleepStatus; }, 10));
  rt().Advance(1);
  // The extra second catches a return to sleep that would show only after the wake-up has ended.
  EXPECT_NE(BaseState(), "Sleep_Idle");
  EXPECT_FALSE(baby().IsSleeping);
}

// The bottle lifted toward the face is at once within the teat's reach of the mouth.
TEST_F(BabyCareTest, TheBottleHeldToTheMouthFeedsTheBabyToFull) {
  StartSettled();
  // At 80 the baby can drink 20 more, but the open bottle holds only 5, so the feeding has to go
  // on into a new bottle and the two in store become one.
  values().EatPercent = 80;
  values().MilkCount = 2;
  values().Minus1MilkCount = 5;
  input().PointerDown(BottleGlass());
  // A frame passes between the press and the move so that the drag has begun on the bottle before
  // the pointer leaves it.
  rt().Step();
  input().PointerMove(Mouth());
  ASSERT_TRUE(rt().RunUntil([this] { return baby().isMilking; }, 3));
  EXPECT_TRUE(Shows("Drinking_Milk"));
  EXPECT_TRUE(baby().animatorMilkBottle->GetBool(MainPrefs::ANIM_BOTTLE_DRINK));
  // While the baby drinks, the bottle's target hangs on the head and follows its movements. After
  // the release it must belong to the baby again, or the default local position checked at the end
  // would be measured from the wrong parent.
  EXPECT_EQ(baby().bottleTargetTransform->parent(), baby().headTransform.get());
  ASSERT_TRUE(rt().RunUntil([this] { return !baby().isMilking; }, 10)) << "drinking ends at full";
  EXPECT_EQ(values().EatPercent, 100);
  // 20 sips: the open bottle's last 5, then a new bottle.
  EXPECT_EQ(values().MilkCount, 1);
  EXPECT_EQ(values().Minus1MilkCount, 86);
  // Drinking has ended by itself with the pointer still down; the bottle's way home is checked
  // from the release on.
  input().PointerUp(Mouth());
  rt().Step();
  EXPECT_TRUE(baby().isBottleReturning);
  EXPECT_EQ(baby().bottleTargetTransform->parent(), baby().transform());
  ASSERT_TRUE(rt().RunUntil([this] { return !baby().isBottleReturning; }, 5));
  EXPECT_EQ(baby().bottleTargetTransform->localPosition, baby().bottlePosDefault);
  EXPECT_FALSE(baby().animatorMilkBottle->GetBool(MainPrefs::ANIM_BOTTLE_DRINK));
}

TEST_F(BabyCareTest, TheBottleAnswersHowHungryTheBabyIs) {
  // The rows sit on both sides of the limits: 91 refuses the bottle, 90 takes it and laughs, 89
  // takes it and is still hungry. The last row is hungry enough but has no milk, so it gets the
  // toast and stays idle.
  struct Case {
    int eat;
    int milk;
    bool takes;
    const char* reaction;  // on the press, or after letting go
  } cases[] = {{91, 3, false, "Dont_Want_Nothing"}, {90, 3, true, "Fun"}, {89, 3, true, "Surprised_Still_Hungry"},
               {50, 0, false, "Idle_"}};
  for (const Case& c : cases) {
    // Each case gets a hub of its own, so no reaction of the case before is still playing.
    StartSettled();
    rt().Advance(1);
    values().EatPercent = c.eat;
    values().MilkCount = c.milk;
    const Vector2 bottle = BottleGlass();
    input().PointerDown(bottle);
    // The press is held for one frame, because whether the baby takes the bottle has to be read
    // before the release ends the wait.
    rt().Step();
    EXPECT_EQ(baby().IsMilkProcessing(), c.takes) << c.eat;
    input().PointerUp(bottle);
    rt().Step();
    EXPECT_TRUE(Shows(c.reaction)) << c.eat << " " << BaseState();
    if (c.milk == 0) {
      EXPECT_EQ(ToastText(), Hint::HINT_TEXT_NO_MILK);
    }
  }
}

// A tap on the bottle ends in the frame it began: the baby neither waits for milk nor drinks.
TEST_F(BabyCareTest, ATapOnTheBottleEndsTheDragItStarted) {
  StartSettled();
  values().EatPercent = 50;
  const Vector2 bottle = BottleGlass();
  // There is no frame between press and release, so the input of a single frame carries both.
  input().PointerDown(bottle);
  input().PointerUp(bottle);
  rt().Step();
  EXPECT_FALSE(baby().IsMilkProcessing());
  // The two seconds would bring out a wait or a sip that starts late, after the release was
  // already handled.
  rt().Advance(2);
  EXPECT_FALSE(baby().IsMilkProcessing());
  EXPECT_EQ(values().EatPercent, 50);
  EXPECT_EQ(baby().bottleTargetTransform->localPosition, baby().bottlePosDefault);
}

// The games dialog covers the rattle: a press on its control leaves the rattle alone.
TEST_F(BabyCareTest, APressOnAControlInFrontOfAPropIsTheControls) {
  StartSettled();
  ASSERT_TRUE(OpenGamesDialog());
  // The rattle's place is read with the dialog open, so the press goes to the very point where the
  // control lies over the ball.
  const Vector2 rattle = RattleBall();
  input().PointerDown(rattle);
  rt().Step();
  input().PointerUp(rattle);
  rt().Step();
  EXPECT_FALSE(baby().IsToyProcessing());
  // A returning rattle would mean that the press or the release had reached it after all.
  EXPECT_FALSE(baby().isToyReturning);
  EXPECT_TRUE(Interactable(CV::BUTTON_GAMES));
}

TEST_F(BabyCareTest, TheRattleInTheBabysHandRaisesFunToFull) {
  StartSettled();
  // With 50 at the start both movements show: 50 - 20 = 30 when play begins, then up to 100, where
  // play ends by itself.
  values().FunPercent = 50;
  engine::Transform* rattle = baby().toyTargetTransform.get();
  input().PointerDown(RattleBall());
  rt().Step();
  ASSERT_TRUE(baby().waitingForToy);
  // Low in front of the baby, within reach of its hands.
  const Vector2 low{360, 300};
  input().PointerMove(low);
  rt().Advance(0.5);
  input().PointerUp(low);
  rt().Step();
  ASSERT_TRUE(baby().isPlayingLeft || baby().isPlayingRight);
  EXPECT_EQ(values().FunPercent, 30) << "play starts by taking 20";
  // Playing left is the rattle in the right hand.
  EXPECT_EQ(rattle->parent(), (baby().isPlayingLeft ? baby().transformRightHand : baby().transformLeftHand).get());
  // During play only the fun button of these two is usable; the food button must come back when
  // play ends, or the baby could not be fed any more.
  EXPECT_TRUE(Interactable(CV::BUTTON_FUN));
  EXPECT_FALSE(Interactable(CV::BUTTON_EAT));
  ASSERT_TRUE(rt().RunUntil([this] { return !baby().IsToyProcessing(); }, 20));
  EXPECT_EQ(values().FunPercent, 100);
  EXPECT_TRUE(Interactable(CV::BUTTON_EAT));
  ASSERT_TRUE(rt().RunUntil([this] { return !baby().isToyReturning; }, 5));
  // The rattle was a child of the hand during play. It has to return to the baby's own transform,
  // as its default position is local to that.
  EXPECT_EQ(rattle->parent(), baby().transform());
  EXPECT_EQ(rattle->localPosition, baby().rattlePosDefault);
}

// Let go out of reach of both hands (far up on the right), as the pointer release decides.
TEST_F(BabyCareTest, ARattleLetGoOutOfReachSlidesOffAndComesBackFromTheLeft) {
  StartSettled();
  values().FunPercent = 50;
  engine::Transform* rattle = baby().toyTargetTransform.get();
  // The controller is driven directly here, without a pointer, so the point of release can be
  // given in the room's own coordinates.
  baby().WaitingForToy();
  baby().dragablePos = {0.6f, 2.5f, CharacterController::dragableRattleZ};
  rt().Advance(0.5);
  baby().StopFun();
  baby().rattleHideX = CharacterController::rattleHideTargetX;
  EXPECT_TRUE(baby().isToyReturning);
  // No play began, so the 20 that play takes at its start must not be taken.
  EXPECT_EQ(values().FunPercent, 50);
  ASSERT_TRUE(rt().RunUntil([this] { return baby().isToyRetargeting; }, 5));
  // The way back has two parts: the rattle first goes out past -1.1 on the left, then
  // isToyRetargeting marks the slide to its default place.
  EXPECT_LT(rattle->localPosition.x, -1.1f);
  ASSERT_TRUE(rt().RunUntil([this] { return !baby().isToyReturning; }, 5));
  EXPECT_EQ(rattle->localPosition, baby().rattlePosDefault);
}

TEST_F(BabyCareTest, TheBabyRepeatsWhatTheMicrophoneHeard) {
  StartHub();
  // Twenty seconds of a constant sound, more than the fifteen a recording may last, so the
  // microphone never runs out before the recording does.
  platform::SimulatedMicrophone::Current().HearClip(std::vector<float>(44100 * 20, 0.25f), 44100);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_REC, [this] { return rec().IsRecording; }));
  EXPECT_TRUE(FormShown(Forms::FORM_REC));
  EXPECT_TRUE(baby().isListening);
  // The touch areas and the bottle are switched off while the baby listens, and the end of the
  // talk must switch them on again.
  EXPECT_FALSE(baby().touchObj->activeSelf());
  EXPECT_FALSE(baby().milkBottleCollider->enabled());
  rt().Advance(5.2);
  EXPECT_EQ(rec().textRecordingTimer->text, "Rec [00:05]");
  EXPECT_EQ(rec().recordingImage->sprite, rec().spriteRecOnOff[0]);
  ASSERT_TRUE(ClickUntil(MainPrefs::FORM_REC_X, [this] { return rec().IsPlayingRecordedAudio; }));
  EXPECT_TRUE(baby().isTalking);
  EXPECT_FALSE(baby().isListening);
  const float heard = rec().audioClipMic->length();
  // The recording lasts the 5.2 seconds above plus the time the clicks take, hence the margin of
  // half a second.
  EXPECT_NEAR(heard, 5.5f, 0.5f);
  // The baby's mouth must stop together with the sound. A full recording of 15 seconds is talked
  // in 6 in the next test, a speed of 2.5, so 5.5 seconds here take about 2.2.
  EXPECT_NEAR(rec().audioClipTime * Rec::PLAYBACK_SPEED, heard, 0.05f) << "talks as long as the faster playback";
  // A press meanwhile starts nothing.
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_REC));
  rt().Advance(0.5);
  EXPECT_FALSE(rec().IsRecording);
  EXPECT_FALSE(baby().isListening);
  ASSERT_TRUE(rt().RunUntil([this] { return !rec().IsPlayingRecordedAudio; }, 4));
  EXPECT_FALSE(baby().isTalking);
  EXPECT_TRUE(baby().touchObj->activeSelf());
  EXPECT_TRUE(baby().toyRattleCollider->enabled());
}

TEST_F(BabyCareTest, ARecordingStopsAtFifteenSecondsAndTheBabyTalksForSix) {
  StartHub();
  platform::SimulatedMicrophone::Current().HearClip(std::vector<float>(44100 * 20, 0.25f), 44100);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_REC, [this] { return rec().IsRecording; }));
  // Nothing presses stop: the limit alone must end the recording, within the one second of slack
  // that 16 leaves over 15.
  ASSERT_TRUE(rt().RunUntil([this] { return rec().IsPlayingRecordedAudio; }, 16));
  EXPECT_NEAR(rec().audioClipTime, 6, 0.05f);
  EXPECT_NEAR(rec().audioClipMic->length(), 15, 0.05f);
  // The stop control's own delayed action after the limit changes nothing.
  rec().StopRecording();
  EXPECT_NEAR(rec().audioClipTime, 6, 0.05f);
  EXPECT_TRUE(rec().IsPlayingRecordedAudio);
}

// The hub's machine has no microphone here: the permission is refused.
TEST_F(BabyCareTest, ARefusedMicrophoneTellsWhyAndLetsTheBabyPlayAgain) {
  StartHub();
  // The toast is waited for, because the recording that the other tests wait for never starts
  // here.
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_REC, [this] { return ToastShown(); }));
  EXPECT_EQ(ToastText(), Hint::ERROR_DID_NOT_ALLOW_MICROPHONE_PERMISSION);
  EXPECT_FALSE(rec().IsRecording);
  EXPECT_FALSE(FormShown(Forms::FORM_REC));
  EXPECT_FALSE(baby().isListening);
  // Whatever was switched off for listening has to be undone on this way out too, or the baby
  // could no longer be touched or fed.
  EXPECT_TRUE(baby().touchObj->activeSelf());
  EXPECT_TRUE(baby().milkBottleCollider->enabled());
  ASSERT_TRUE(rt().RunUntil([this] { return BaseState().starts_with("Idle_"); }, 3));
}

TEST_F(BabyCareTest, ACryingBabyIsNotRecorded) {
  StartHub();
  baby().SetCrying(true);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_REC, [this] { return ToastShown(); }));
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_THE_BABY_IS_CRYING);
  // The crying must be noticed before listening begins, so there is nothing to undo.
  EXPECT_FALSE(baby().isListening);
}

TEST_F(BabyCareTest, ThePhotoIsAPngInTheCacheOfferedToTheShareSheet) {
  StartHub();
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_SHARE, [this] { return FormShown(Forms::FORM_SHARE); }));
  // The flash lies among the buttons the capture hides: it shows only after the shot.
  engine::GameObject* flash = rt().Find("White_Pano_Background");
  EXPECT_TRUE(flash->activeInHierarchy());
  rt().Advance(1.6);
  EXPECT_FALSE(flash->activeSelf());
  ScreenCapture& capture = *main().m_ScreenCapture;
  const std::filesystem::path file = engine::Paths::temporaryCachePath() / "bimbly_picture.png";
  EXPECT_EQ(capture.FilePath, file.string());
  std::ifstream in(file, std::ios::binary);
  // A PNG file starts with one byte that is no letter, followed by the letters PNG, so four bytes
  // are read and the first is skipped. The zeros make the comparison fail cleanly when the file
  // cannot be read.
  char signature[4] = {};
  in.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_NE(capture.imageScreenshot->sprite, nullptr);
  // The buttons are hidden only for the shot and must be back after it, or the hub could not be
  // used.
  EXPECT_TRUE(capture.canvasButtons->activeSelf());
  rt().Advance(0.5);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_SHARE_PHOTO, [this] { return !FormShown(Forms::FORM_SHARE); }));
  const auto& shared = platform::SimulatedShare::Current().shared();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].file, file);
  EXPECT_EQ(shared[0].subject, "Bimbly");
  // Once the photo is handed over, the capture must not hold on to its texture; the share sheet
  // works from the file.
  EXPECT_EQ(capture.TexturePhoto, nullptr);
}

TEST_F(BabyCareTest, TouchesMakeTheBabyReactUnlessItIsBusy) {
  struct Case {
    const char* area;
    const char* state;
  } cases[] = {{MainPrefs::BUTTON_TOUCH_HEAD, "Fun"},
               {MainPrefs::BUTTON_TOUCH_LEFT, "Turn_Left"},
               {MainPrefs::BUTTON_TOUCH_RIGHT, "Turn_Right"},
               {MainPrefs::BUTTON_TOUCH_LEGS_LEFT, "Legs_Touched_Left"},
               {MainPrefs::BUTTON_TOUCH_LEGS_RIGHT, "Legs_Touched_Right"}};
  for (const Case& c : cases) {
    // A new hub for each area, and time to settle, so that one reaction cannot hide or delay the
    // next.
    StartHub();
    rt().Advance(1.5);
    ASSERT_TRUE(rt().Click(c.area)) << c.area;
    rt().Advance(0.3);
    EXPECT_EQ(BaseState(), c.state) << c.area;
  }
  // The last case's hub goes on here: its leg reaction is given time to end before the crying
  // starts. The touch on the head, which gave "Fun" in the first row, must now change nothing.
  rt().Advance(2);
  baby().SetCrying(true);
  rt().Advance(0.5);
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_TOUCH_HEAD));
  rt().Advance(0.3);
  EXPECT_EQ(BaseState(), "Crying");
}

TEST_F(BabyCareTest, CryingAndDirtEndWithTheirCause) {
  StartHub();
  values().EatPercent = 3;
  ASSERT_TRUE(values().CheckForCryDirtyEvents());
  EXPECT_TRUE(baby().IsCrying);
  EXPECT_TRUE(baby().cryDopsLeftEye->isEmitting());
  // There has to be milk in store, as without any the bottle is not offered.
  values().MilkCount = 2;
  baby().WaitingForMilk();
  EXPECT_FALSE(baby().IsCrying) << "the bottle comforts it";
  EXPECT_FALSE(baby().cryDopsLeftEye->isEmitting());
  baby().MilkFinishedGiveAFun();

  // The hunger is lifted first, so that the next check can only answer for the dirt and not for
  // the crying again.
  values().EatPercent = 50;
  values().BathroomPercent = 5;
  ASSERT_TRUE(values().CheckForCryDirtyEvents());
  EXPECT_TRUE(baby().IsDirty);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_BATHROOM, [this] { return baby().IsInTheBathroom; }));
  // Stepping into the bath ends the dirty state at once, before the bath need has been filled.
  EXPECT_FALSE(baby().IsDirty);
  EXPECT_FALSE(baby().bottleTargetTransform->gameObject()->activeSelf()) << "no bottle in the bath";
  // Waits for 9 because a need below that counts as dirty, and leaving the bath earlier could
  // bring the dirt straight back.
  ASSERT_TRUE(rt().RunUntil([this] { return values().BathroomPercent >= 9; }, 10));
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_FOOD, [this] { return !baby().IsInTheBathroom; }));
  EXPECT_FALSE(baby().IsDirty);
  EXPECT_TRUE(baby().bottleTargetTransform->gameObject()->activeSelf());
}

// Dirt shows on the body as spots: set with the dirt, kept by sleep at a low bath need,
// and put on or taken off by the shop's check without any animation.
TEST_F(BabyCareTest, TheBodyShowsItsDirt) {
  StartHub();
  ShopManager& shop = *main().m_ShopManager;
  // Spots count as shown only with both a shader value above zero and a texture. The material is
  // fetched again at each call, so a material swapped by the shop is seen as well.
  auto spotted = [&shop] {
    const auto& material = shop.bodyMeshRenderer->sharedMaterials.front();
    return material->GetFloat(MainPrefs::SHADER_DIRTY_VALUE) > 0 && material->mainTexture != nullptr;
  };
  EXPECT_FALSE(spotted());
  values().BathroomPercent = 5;
  baby().SetDirty(true);
  EXPECT_TRUE(spotted());
  baby().SetDirty(false);
  EXPECT_FALSE(spotted());
  // The bath need is still 5, as SetDirty(false) took off only the state and the spots; that is
  // why this check puts the spots back.
  baby().CheckForDirtySetOnlyMaterials();
  EXPECT_TRUE(spotted()) << "the bath need is below 9";
  EXPECT_FALSE(baby().IsDirty) << "only the look";
  struct Case {
    int bath;
    bool dirty;
  } cases[] = {{8, true}, {9, false}};
  for (const Case& c : cases) {
    // The spots are taken off before each case, so at 8 the sleep must put them on itself, and at
    // 9 none can be left over from the row before.
    shop.UpdateDirtyBodyMaterials(false);
    values().BathroomPercent = c.bath;
    baby().ForceSleeping();
    EXPECT_EQ(spotted(), c.dirty) << c.bath;
    EXPECT_FALSE(shop.hats->activeSelf()) << "no hat in bed";
  }
}

}  // namespace
}  // namespace game::testing
