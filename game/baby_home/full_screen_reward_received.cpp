/*
 * Runs the reward panel through showing, collecting or dismissing, and delayed removal.
 * ReceivedReward and Hide both end in Close, which plays the close animation and starts a routine
 * that destroys the panel later. Two flags guard this: IsFullScreenSleepRewardReceived covers both
 * kinds of reward and allows one hand-over per shown panel, and closing_ allows one removal
 * routine at a time. The icon and amount come from the question manager, so they follow the offer
 * pressed last.
 */
#include "game/baby_home/full_screen_reward_received.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/baby_home/audio_player.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/form_components.h"
#include "game/baby_home/full_screen_question_manager.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {

void FullScreenRewardReceived::ShowFullScreenReward() {
  IsFullScreenSleepRewardReceived = false;
  if (!prefabFullScreenRewardReceived || !parentRewardReceived) return;
  engine::GameObject* panel = ui::CreateStretched(MainPrefs::FULL_SCREEN_REWARD_RECEIVED, parentRewardReceived.get());
  prefabFullScreenRewardReceived(*panel);
  formComponents = panel->GetComponent<FormComponents>();
  FullScreenQuestionManager* question = main ? main->fullScreenQuestionManager.get() : nullptr;
  if (FormComponents* form = formComponents.get(); form && question) {
    if (!form->rawImageComponents.empty() && form->rawImageComponents[0])
      FullScreenQuestionManager::ShowIcon(form->rawImageComponents[0]->gameObject(), question->IconPath);
    if (!form->textComponents.empty() && form->textComponents[0]) form->textComponents[0]->text = question->AmountText();
  }
  if (main && main->audioPlayer) main->audioPlayer->PlayAudioFullScreenReward();
}

void FullScreenRewardReceived::ReceivedReward() {
  if (IsFullScreenSleepRewardReceived) return;
  // Set before the reward is handed over, so a repeated press returns above without paying or
  // closing again; the next ShowFullScreenReward clears it.
  IsFullScreenSleepRewardReceived = true;
  if (IsSleepReward()) {
    if (main && main->m_CharacterController) main->m_CharacterController->ReceivedSleepFlaskRewardAndHide();
  } else if (main && main->m_ShopManager)
    main->m_ShopManager->ReceiveCoinReward();
  Close();
}

void FullScreenRewardReceived::Hide() { Close(); }

// The offer is the video's own reward type; the offer pressed last where there is no video.
bool FullScreenRewardReceived::IsSleepReward() const {
  if (main && main->videoAd) return main->videoAd->RewardType == VideoAd::AD_TYPE_SLEEP_FLASK;
  FullScreenQuestionManager* question = main ? main->fullScreenQuestionManager.get() : nullptr;
  // With neither a video nor a question manager the answer is false, so the caller takes the coins
  // branch.
  return question && question->IsSleepOffer();
}

void FullScreenRewardReceived::Close() {
  if (main && main->audioPlayer) main->audioPlayer->PlayAudioClick();
  if (closing_) return;
  closing_ = true;
  if (FormComponents* form = formComponents.get(); form && form->animatorForm)
    form->animatorForm->Play(MainPrefs::ANIMATION_CLOSE);
  StartRoutine(IDestroyAfterClose());
}

engine::Routine FullScreenRewardReceived::IDestroyAfterClose() {
  FormComponents* form = formComponents.get();
  // Held weakly, so if the panel goes away during the wait the reference empties and the wait
  // ends; a panel without an animator is removed without waiting for a state.
  engine::WeakRef<engine::Animator> animator = form ? form->animatorForm.get() : nullptr;
  // Started at time 10, the wait ends at 12 at the latest, whatever state the animator is in.
  const float until = engine::Time::time() + MAX_CLOSE_SECONDS;
  // Gone once the close animation is over, or after a while if the panel's animator never
  // gets there, so a panel cannot stay on the screen for good.
  auto done = [animator, until] {
    return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(MainPrefs::ANIMATION_DESTROY) ||
           engine::Time::time() >= until;
  };
  co_await engine::Until(done);
  DestroyPanels();
  // Cleared only after the panels have been destroyed, so that the next panel can be closed.
  closing_ = false;
}

void FullScreenRewardReceived::DestroyPanels() {
  if (!parentRewardReceived) return;
  engine::Transform* parent = parentRewardReceived->transform();
  for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace game
