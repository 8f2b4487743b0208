/*
 * Shows or hides its own object as a video loads or closes; a grant leaves it as it is.
 */
#include "game/line_puzzle/framework/spare/reward_ad_button_zm.h"

#include "engine/core/game_object.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/game_manager_zm.h"

namespace game {

void RewardAdButtonZM::OnRewardAdLoaded() { gameObject()->SetActive(true); }

void RewardAdButtonZM::OnRewardAdClosed() { gameObject()->SetActive(false); }

void RewardAdButtonZM::OnRewardAdGranted() {
  // The managers are looked up separately, so the hints are given even without a popup manager.
  if (GameManagerZM* manager = GameManagerZM::Instance()) manager->GiveHints(hintsToReward);
  if (PopupManagerZM* popups = PopupManagerZM::Instance()) popups->Show("reward_ad_granted");
}

}  // namespace game
