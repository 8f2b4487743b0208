// The racing services: score and best score, the purse, the sound switches and cap, and
// their single instance over the app run.
#include "engine/audio/audio_system.h"
#include "engine/prefs/prefs.h"
#include "game/small_games/racing/sound_manager_racing.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

using Kestrum::CoinManagerRacing;
using Kestrum::ScoreManagerRacing;
using Kestrum::SoundManagerRacing;

TEST_F(RacingTest, ANewBestScoreIsStoredAtOnceAndResetClearsItsBadge) {
  LoadRacingAlone();
  ScoreManagerRacing& score = *ScoreManagerRacing::Instance.get();
  // The stored best is changed behind the manager's back, and Reset has to read it again.
  // Otherwise 3 points would not be measured against a best of 3.
  engine::Prefs::SetInt(ScoreManagerRacing::HIGHSCORE, 3);
  score.Reset();
  score.AddScore(3);
  EXPECT_FALSE(score.HasNewHighScore) << "equal is not better";
  score.AddScore(1);
  EXPECT_TRUE(score.HasNewHighScore);
  EXPECT_EQ(engine::Prefs::GetInt(ScoreManagerRacing::HIGHSCORE), 4);
  // A further point in the same race raises the best again and must not take the badge away.
  score.AddScore(1);
  EXPECT_TRUE(score.HasNewHighScore);
  score.Reset();
  EXPECT_FALSE(score.HasNewHighScore);
  // 3 + 1 + 1 points: Reset clears the score and the badge but keeps the best.
  EXPECT_EQ(score.HighScore, 5);
}

TEST_F(RacingTest, ThePurseStartsFromItsInitialCoinsAndStoresEveryChange) {
  LoadRacingAlone();
  CoinManagerRacing& purse = *CoinManagerRacing::Instance.get();
  EXPECT_EQ(purse.Coins(), 0);
  purse.AddCoins(1);
  EXPECT_EQ(engine::Prefs::GetInt(CoinManagerRacing::PPK_COINS), 1);
  // 1 - 3 gives -2: RemoveCoins neither refuses nor stops at zero.
  purse.RemoveCoins(3);
  EXPECT_EQ(engine::Prefs::GetInt(CoinManagerRacing::PPK_COINS), -2) << "the caller checks prices";
}

TEST_F(RacingTest, AtMostSevenPlaysOfOneSoundRunAtOnce) {
  LoadRacingAlone();
  SoundManagerRacing& sounds = *SoundManagerRacing::Instance.get();
  for (int i = 0; i < 8; ++i) sounds.PlaySound(sounds.hitGold);
  auto count = [] {
    // plays() also keeps plays that have ended. That is why the count can reach 8 later, although
    // no more than seven ran together.
    const auto& plays = engine::AudioSystem::Current().plays();
    return std::count_if(plays.begin(), plays.end(), [](const engine::AudioPlay& p) { return p.clip == "racing_gold"; });
  };
  EXPECT_EQ(count(), 7);
  rt().Advance(1);
  sounds.PlaySound(sounds.hitGold);
  EXPECT_EQ(count(), 8) << "a slot is free once a play is done";
}

TEST_F(RacingTest, TheMusicSwitchMutesAndPausesTheRaceMusicAndRaisesOnlyOnAChange) {
  LoadRacingAlone();
  PressPlay();
  SoundManagerRacing& sounds = *SoundManagerRacing::Instance.get();
  ASSERT_EQ(sounds.musicState, Kestrum::PlayingState::Playing);
  std::vector<bool> changes;
  engine::Subscription listen = SoundManagerRacing::MusicStatusChanged->Add([&](bool on) { changes.push_back(on); });
  // Setting the value it already has must raise nothing, so listeners can take every call for a
  // real change.
  sounds.SetMusicOn(true);
  EXPECT_TRUE(changes.empty()) << "already on";
  sounds.ToggleMusic();
  EXPECT_TRUE(sounds.bgmSource->mute);
  EXPECT_EQ(sounds.musicState, Kestrum::PlayingState::Paused);
  sounds.ToggleMusic();
  EXPECT_FALSE(sounds.bgmSource->mute);
  EXPECT_EQ(sounds.musicState, Kestrum::PlayingState::Playing);
  // Two toggles give two calls, each with the new state: off, then on.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(RacingTest, TheServicesOfTheFirstRaceServeEveryLaterOneOfTheRun) {
  LoadRacingAlone();
  // The ids are kept because a reloaded scene brings services of its own. Equal ids afterwards
  // show that the first ones stayed and the new ones gave way.
  const int score = ScoreManagerRacing::Instance->GetInstanceID();
  const int purse = CoinManagerRacing::Instance->GetInstanceID();
  const int sounds = SoundManagerRacing::Instance->GetInstanceID();
  race().RestartGame(0);
  rt().Step(3);
  EXPECT_EQ(ScoreManagerRacing::Instance->GetInstanceID(), score);
  EXPECT_EQ(CoinManagerRacing::Instance->GetInstanceID(), purse);
  EXPECT_EQ(SoundManagerRacing::Instance->GetInstanceID(), sounds);
  EXPECT_EQ(engine::FindObjectsOfType<ScoreManagerRacing>().size(), 1u) << "the newer copy went";
}

}  // namespace
}  // namespace game::testing
