/*
 * Counts the points of a race and saves a new best score as soon as it is passed, not at the end
 * of the race. A duplicate instance skips the Reset in Start.
 */
#include "game/small_games/racing/score_manager_racing.h"

#include "engine/prefs/prefs.h"
#include "game/small_games/racing/app_instance_racing.h"

namespace game::Kestrum {

void ScoreManagerRacing::Awake() { duplicate_ = !BecomeAppInstance(Instance, this); }

void ScoreManagerRacing::Start() {
  if (!duplicate_) Reset();
}

void ScoreManagerRacing::Reset() {
  Score = 0;
  HighScore = engine::Prefs::GetInt(HIGHSCORE, 0);
  HasNewHighScore = false;
}

void ScoreManagerRacing::AddScore(int amount) {
  Score += amount;
  ScoreUpdated->Raise(Score);
  if (Score > HighScore) {
    UpdateHighScore(Score);
    HasNewHighScore = true;
  } else {
    HasNewHighScore = false;
  }
}

void ScoreManagerRacing::UpdateHighScore(int value) {
  // An equal score is no new record. The value is stored before the event is raised, so listeners
  // already read the new one.
  if (value <= HighScore) return;
  HighScore = value;
  engine::Prefs::SetInt(HIGHSCORE, HighScore);
  HighscoreUpdated->Raise(HighScore);
}

}  // namespace game::Kestrum
