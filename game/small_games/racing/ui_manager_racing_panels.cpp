// The racing screens' panels: settings, car selection, the timed reward, share and links.
#include "engine/animation/animator.h"
#include "game/small_games/racing/app_info_racing.h"
#include "game/small_games/racing/daily_reward_controller_racing.h"
#include "game/small_games/racing/reward_ui_controller_racing.h"
#include "game/small_games/racing/set_shown.h"
#include "game/small_games/racing/share_ui_controller_racing.h"
#include "game/small_games/racing/sound_manager_racing.h"
#include "game/small_games/racing/ui_manager_racing.h"

namespace game {
namespace {

using Kestrum::DailyRewardControllerRacing;

Kestrum::SoundManagerRacing* Sounds() { return Kestrum::SoundManagerRacing::Instance.get(); }

}  // namespace

void UIManagerRacing::ShowSettingsUI() { SetShown(settingsUI, true); }
void UIManagerRacing::HideSettingsUI() { SetShown(settingsUI, false); }

// Only the service changes here; UpdateSwitchFaces swaps the visible button on a later Update
// while the panel is open.
void UIManagerRacing::ToggleSound() {
  if (Kestrum::SoundManagerRacing* sounds = Sounds()) sounds->ToggleSound();
}

void UIManagerRacing::ToggleMusic() {
  if (Kestrum::SoundManagerRacing* sounds = Sounds()) sounds->ToggleMusic();
}

void UIManagerRacing::ShowCharacterSelectionScene() {
  // The main canvas and the car selection trade places; CloseCharacterSelectionScene makes the
  // same swap in reverse.
  SetShown(mainCanvas, false);
  SetShown(characterSelectionUI, true);
}

void UIManagerRacing::CloseCharacterSelectionScene() {
  SetShown(characterSelectionUI, false);
  SetShown(mainCanvas, true);
}

void UIManagerRacing::ShowDailyRewardBtn() {
  DailyRewardControllerRacing* clock = DailyRewardControllerRacing::Instance.get();
  // This only ever shows the button. Hiding it is left to ResetUI and ShowGameUI, and whether a
  // reward is due is worked out in UpdateDailyRewardBtn.
  if (clock && !clock->disable) SetShown(dailyRewardBtn, true);
}

void UIManagerRacing::UpdateDailyRewardBtn() {
  DailyRewardControllerRacing* clock = DailyRewardControllerRacing::Instance.get();
  // Runs from Update, so it stops early when the button cannot be seen.
  if (!clock || clock->disable || !dailyRewardBtn || !dailyRewardBtn->activeInHierarchy()) return;
  const bool due = clock->CanRewardNow();
  if (dailyRewardBtnText) dailyRewardBtnText->text = Kestrum::reward_clock::ButtonLabel(clock->TimeUntilReward());
  if (engine::Animator* animator = dailyRewardAnimator.get()) {
    // A trigger stays set until a transition takes it: clear the other one, so a
    // leftover never sends the button straight back.
    animator->ResetTrigger(due ? "deactivate" : "activate");
    animator->SetTrigger(due ? "activate" : "deactivate");
  }
}

void UIManagerRacing::GrabDailyReward() {
  DailyRewardControllerRacing* clock = DailyRewardControllerRacing::Instance.get();
  // The button can be visible before the reward is due, so a tap is checked against the clock
  // again.
  if (!clock || !clock->CanRewardNow()) return;
  // Integer division rounds down to a multiple of five: 23 / 5 is 4, and 4 * 5 gives 20. A value
  // from 0 to 4 becomes 0.
  ShowRewardUI(clock->GetRandomReward() / 5 * 5);
  // Restarts the wait after the box has been given its reward.
  clock->ResetNextRewardTime();
}

void UIManagerRacing::ShowRewardUI(int reward) {
  if (!rewardUI) return;
  // The box is made active before Reward is called on it.
  rewardUI->SetActive(true);
  if (auto* box = rewardUI->GetComponent<Kestrum::RewardUIControllerRacing>()) box->Reward(reward);
}

void UIManagerRacing::HideRewardUI() {
  // The object is not deactivated here; closing is left to the box's own Close.
  if (auto* box = rewardUI ? rewardUI->GetComponent<Kestrum::RewardUIControllerRacing>() : nullptr) box->Close();
}

void UIManagerRacing::ShowShareUI() {
  Kestrum::ScreenshotSharer* sharer = Kestrum::ScreenshotSharer::Instance.get();
  if (sharer && sharer->disableSharing) return;
  // Without a sharer the panel still opens, and the null clears any picture left from before.
  if (shareUIController) shareUIController->ImgTex = sharer ? sharer->CapturedScreenshot : nullptr;
  SetShown(shareUI, true);
}

void UIManagerRacing::HideShareUI() { SetShown(shareUI, false); }

// The namespace selects the free function; the bare name would call this member again.
void UIManagerRacing::RateApp() { Kestrum::RateApp(); }
void UIManagerRacing::OpenTwitterPage() { Kestrum::OpenTwitterPage(); }
void UIManagerRacing::OpenFacebookPage() { Kestrum::OpenFacebookPage(); }

}  // namespace game
