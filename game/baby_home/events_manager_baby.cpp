// The hub controls that act on the baby: its touch areas, feeding, play, bath, sleep, the
// voice repeat and the photo.
#include "game/baby_home/audio_character.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/screen_capture.h"
#include "game/shared/main_prefs.h"

namespace game {

using P = MainPrefs;
using CV = CharacterValues;

// Adds two kinds of row: touch areas go to `atOnce`, whose actions receive the pressed object, and
// the buttons go to `afterClick`, whose actions take nothing. Feeding, play and sleep each bring
// the baby back to the main room and out of the bathroom, undoing what the bathroom row sets up.
void EventsManager::AddBabyActions() {
  // Each action runs only with the hub wired; `act` hands it the three it always needs.
  auto act = [this](auto action) {
    // `action` is captured by value because the row outlives this function. The three pointers are
    // looked up again at each press, and if one is null the press is dropped whole, so an action
    // never runs half-way for want of one of them.
    return [this, action] {
      CharacterController* baby = main ? main->m_CharacterController.get() : nullptr;
      CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
      MainSceneSwitcher* rooms = main ? main->m_MainSceneSwitcher.get() : nullptr;
      if (baby && values && rooms) action(*baby, *values, *rooms);
    };
  };
  // Turns a reaction without arguments into the form `atOnce` needs; the pressed object is
  // ignored.
  auto touch = [this](void (CharacterController::*react)()) {
    return [this, react](engine::GameObject&) {
      if (CharacterController* baby = main ? main->m_CharacterController.get() : nullptr) (baby->*react)();
    };
  };
  // The first entry spells out std::pair so that the type of the list can be deduced from it; the
  // braced entries after it rely on that.
  for (auto [name, react] : {std::pair{P::BUTTON_TOUCH_LEFT, &CharacterController::TurnLeft},
                             {P::BUTTON_TOUCH_RIGHT, &CharacterController::TurnRight},
                             {P::BUTTON_TOUCH_HEAD, &CharacterController::Touched},
                             {P::BUTTON_TOUCH_LEGS_LEFT, &CharacterController::LegsTouchedLeft},
                             {P::BUTTON_TOUCH_LEGS_RIGHT, &CharacterController::LegsTouchedRight}})
    atOnce.push_back({name, false, touch(react), Then::Stop});
  atOnce.push_back({P::BUTTON_SLEEP_FLASK_REWARD, false,
                    touch(&CharacterController::ReceivedSleepFlaskRewardAndHide), Then::Animate});

  afterClick[P::BUTTON_FOOD] = act([](CharacterController& baby, CharacterValues& values, MainSceneSwitcher& rooms) {
    rooms.SwitchToMain();
    baby.ShowMilkBottleAndRattle(true);
    baby.QuitBathroom();
    // The bathroom row switches these two buttons off, so leaving by way of feeding has to switch
    // them on again.
    values.EnableGUIButton(true, CV::BUTTON_GAMES);
    values.EnableGUIButton(true, CV::BUTTON_SHOP);
  });
  afterClick[P::BUTTON_BATHROOM] = act([this](CharacterController& baby, CharacterValues& values,
                                              MainSceneSwitcher& rooms) {
    // Already in the bathroom, a press changes nothing: no new idle, room switch or sound.
    if (baby.IsInTheBathroom) return;
    baby.ShowMilkBottleAndRattle(false);
    baby.BathIdle();
    values.EnableGUIButton(false, CV::BUTTON_GAMES);
    values.EnableGUIButton(false, CV::BUTTON_SHOP);
    rooms.SwitchToBathroom();
    if (main->audioCharacter) main->audioCharacter->PlayAudioBathroom();
  });
  afterClick[P::BUTTON_FUN] = act([](CharacterController& baby, CharacterValues& values, MainSceneSwitcher& rooms) {
    // While a toy is in progress the press is dropped before anything changes, so the room and the
    // props stay as they are.
    if (baby.IsToyProcessing()) return;
    baby.ShowMilkBottleAndRattle(true);
    rooms.SwitchToMain();
    if (baby.touchObj) baby.touchObj->SetActive(true);
    baby.QuitBathroom();
    values.EnableGUIButton(true, CV::BUTTON_GAMES);
    values.EnableGUIButton(true, CV::BUTTON_SHOP);
  });
  afterClick[P::BUTTON_SLEEP] = act([](CharacterController& baby, CharacterValues& values, MainSceneSwitcher& rooms) {
    // These three steps run for both outcomes, so the baby is in the main room before it wakes or
    // falls asleep.
    baby.ShowMilkBottleAndRattle(true);
    rooms.SwitchToMain();
    baby.QuitBathroom();
    // One button does both: the present status decides whether the press wakes the baby or puts it
    // to sleep.
    if (values.SleepStatus) {
      baby.WakeUp();
      values.EnableGUIButtons(false, CV::BUTTON_NO_BUTTON);
      if (baby.animatorButtonGames) baby.animatorButtonGames->CrossFade(P::ANIM_EMPTY, 0.2f);
      values.ShowSleepButtonVideoAd(false);
    } else {
      // Set before the calls below, so that they already find the baby marked as asleep. The kids'
      // room button refuses to open while this is true.
      values.SleepStatus = true;
      baby.Sleeping();
      values.EnableGUIButtons(false, CV::BUTTON_NO_BUTTON);
      values.CheckForSleepButtonVideoAd();
    }
  });
  afterClick[P::BUTTON_REC] = act([this](CharacterController& baby, CharacterValues&, MainSceneSwitcher&) {
    Rec* rec = main->m_Recording.get();
    // A crying baby is not recorded; the player gets a hint instead, and the recorder is not
    // touched.
    if (baby.IsCrying) {
      if (Hint* hint = main->m_Hint.get())
        hint->StartCoroutineShowHint(hint->emoticonCry, Hint::HINT_TEXT_THE_BABY_IS_CRYING);
      return;
    }
    // A second press while the baby listens or talks would leave it listening.
    if (!rec || rec->IsBusy()) return;
    rec->StartRecording();
    baby.SetListening();
    baby.EnableTouchAndProps(false);
  });
  // Not wrapped in `act`, since stopping needs nothing but the recorder. This is also the one
  // control Awake lists in `silentControls`.
  afterClick[P::FORM_REC_X] = [this] {
    if (Rec* rec = main ? main->m_Recording.get() : nullptr) rec->StopRecording();
  };
  afterClick[P::BUTTON_SHARE] = [this] {
    if (ScreenCapture* capture = main ? main->m_ScreenCapture.get() : nullptr) capture->CropScreenAndCapture();
  };
  afterClick[P::BUTTON_SHARE_PHOTO] = [this] {
    if (ScreenCapture* capture = main ? main->m_ScreenCapture.get() : nullptr) capture->Share();
  };
}

}  // namespace game
