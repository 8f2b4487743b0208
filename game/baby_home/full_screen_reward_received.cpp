#include "game/baby_home/full_screen_reward_received.h"

#include "game/ads_services/video_ad.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"

namespace game {

void FullScreenRewardReceived::ShowFullScreenReward() {
  IsFullScreenSleepRewardReceived = false;
  isSleepReward = main && main->videoAd && main->videoAd->RewardType == VideoAd::AD_TYPE_SLEEP_FLASK;
  gameObject()->SetActive(true);
}

void FullScreenRewardReceived::ReceivedReward() {
  if (IsFullScreenSleepRewardReceived) return;
  IsFullScreenSleepRewardReceived = true;
  if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr) {
    if (isSleepReward)
      values->UpdateSleepPercent(VideoAd::REWARD_SLEEP_VALUE, true);
    else
      values->UpdateCoins(VideoAd::REWARD_COINS_VALUE, true);
  }
  Hide();
}

void FullScreenRewardReceived::Hide() { gameObject()->SetActive(false); }

}  // namespace game
