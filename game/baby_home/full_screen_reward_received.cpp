#include "game/baby_home/full_screen_reward_received.h"

#include <string>

#include "game/ads_services/video_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"

namespace game {

void FullScreenRewardReceived::ShowFullScreenReward() {
  IsFullScreenSleepRewardReceived = false;
  isSleepReward = main && main->videoAd && main->videoAd->RewardType == VideoAd::AD_TYPE_SLEEP_FLASK;
  if (textReward)
    textReward->text = isSleepReward ? "+ " + std::to_string(VideoAd::REWARD_SLEEP_VALUE) + "%"
                                     : "+ " + std::to_string(VideoAd::REWARD_COINS_VALUE);
  gameObject()->SetActive(true);
  if (main && main->audioPlayer) main->audioPlayer->PlayAudioFullScreenReward();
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
