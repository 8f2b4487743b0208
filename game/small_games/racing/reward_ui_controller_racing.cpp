/*
 * Plays the timed reward as one routine, from the shaking box through the coin count to the
 * congratulations. The isRewarding flag spans the whole run, and both Reward and Close check it,
 * so a second reward cannot overlap the first. The coins are paid between the count and the
 * congratulations.
 */
#include "game/small_games/racing/reward_ui_controller_racing.h"

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/set_shown.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game::Kestrum {

void RewardUIControllerRacing::Reward(int rewardValue) {
  if (isRewarding) return;
  StartRoutine(CRPlayRewardAnim(rewardValue));
}

void RewardUIControllerRacing::Close() {
  if (!isRewarding) gameObject()->SetActive(false);
}

engine::Routine RewardUIControllerRacing::CRPlayRewardAnim(int rewardValue) {
  isRewarding = true;
  SetShown(congratsText, false);
  SetShown(reward, false);
  SetShown(sunburst, false);
  SetShown(animatedGiftBox, true);
  engine::Transform* box = animatedGiftBox ? animatedGiftBox->transform() : nullptr;

  float start = engine::Time::time();
  while (engine::Time::time() - start < 2) {
    if (box) {
      // A new random tilt and stretch every 0.07 s, which makes about 29 poses in the two seconds.
      box->SetLocalEulerAngles({0, 0, engine::Random::Range(-10.0f, 10.0f)});
      box->localScale = {engine::Random::Range(0.9f, 1.3f), engine::Random::Range(0.9f, 1.3f),
                         engine::Random::Range(0.9f, 1.3f)};
    }
    co_await engine::Seconds(0.07);
  }

  // Grows for 0.15 s at the pace of 0.2 s, so it stops three quarters of the way to 20x.
  start = engine::Time::time();
  // Growth starts from the last random pose, so the box does not jump. From a scale of 1 it ends
  // near 1 + 19 * 0.75 = 15.25.
  const engine::Vector3 from = box ? box->localScale : engine::Vector3{1, 1, 1};
  while (engine::Time::time() - start < 0.15f) {
    const float k = std::clamp((engine::Time::time() - start) / 0.2f, 0.0f, 1.0f);
    if (box) box->localScale = from + (engine::Vector3{20, 20, 20} - from) * k;
    co_await engine::NextFrame();
  }
  SetShown(animatedGiftBox, false);
  SetShown(reward, true);

  // Each coin takes at least 0.03 s, so 50 coins count for 1.5 s or more. With a value of 0 the
  // loop is skipped and the text keeps what it showed before.
  for (int i = 1; i <= rewardValue; ++i) {
    if (rewardText) rewardText->text = std::to_string(i);
    PlayRacingSound(&SoundManagerRacing::tick);
    co_await engine::Seconds(0.03);
  }
  // Paid once as a single sum after the count; without a purse the animation still runs to its
  // end.
  if (CoinManagerRacing* purse = CoinManagerRacing::Instance.get()) purse->AddCoins(rewardValue);
  co_await engine::Seconds(0.2);

  PlayRacingSound(&SoundManagerRacing::rewarded);
  SetShown(congratsText, true);
  SetShown(sunburst, true);
  co_await engine::Seconds(3);
  isRewarding = false;
}

}  // namespace game::Kestrum
