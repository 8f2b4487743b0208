/*
 * Writes one figure of the game into the label on the same object, and picks that figure by the
 * object's name. Awake keeps the label; OnEnable draws it at once and starts the routine that
 * calls UpdateText again every REFRESH_SECONDS. UpdateText compares the name with the known ones,
 * so renaming the object changes or stops what it shows. The "Limit" name goes on to ShowLimit,
 * which also sets size and colours and plays the low-time sound.
 */
#include "game/match3_meta/counter_m3.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

// Assigns only when the text differs, so a refresh with the same value leaves the label untouched.
void Set(engine::Text& label, std::string text) {
  if (label.text != text) label.text = std::move(text);
}

// The first unreached target in list order gives the text; empty pointers are skipped, and with
// none left open the text is empty.
std::string FirstOpenTargetFailed(const LevelData& level) {
  for (const auto& counter : level.GetTargetCounters())
    if (counter && !counter->IsTotalTargetReached()) return counter->targetLevel.GetFailedDescription();
  return "";
}

}  // namespace

void Counter_M3::Awake() { txt = GetComponent<engine::Text>(); }

void Counter_M3::Start() { ThisLevelData(); }

LevelData* Counter_M3::ThisLevelData() {
  // The weak pointer does not keep the level alive: once its last owner lets go, lock() fails and
  // the board is asked again. Callers get a plain pointer and should not store it.
  if (auto level = _thisLevelData.lock()) return level.get();
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (!board || !board->levelData) return nullptr;
  _thisLevelData = board->levelData;
  return board->levelData.get();
}

void Counter_M3::OnEnable() {
  lastTime = 0;
  UpdateText();
  StartRoutine(UpdateRare());
}

engine::Routine Counter_M3::UpdateRare() {
  for (;;) {
    co_await engine::Seconds(REFRESH_SECONDS);
    UpdateText();
  }
}

void Counter_M3::UpdateText() {
  engine::Text* label = txt.get();
  if (!label) return;
  const std::string& name = gameObject()->name;
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  LevelData* level = LevelInPlay();
  if (name == "Score") Set(*label, std::to_string(LevelManagerM3::Score.value()));
  if (name == "BestScore") {
    const int open = engine::Prefs::GetInt("OpenLevel", 0);
    Set(*label, "Best score:" + std::to_string(engine::Prefs::GetInt("Score" + std::to_string(open), 0)));
  }
  if (name == "Limit") ShowLimit(*label);
  if (name == "Lifes") {
    InitScriptM3* economy = InitScriptM3::Instance.get();
    Set(*label, economy ? std::to_string(economy->GetLife()) : "");
  }
  // These four names need both a board and a level; without them the label keeps its last text.
  if (board && level) {
    if (name == "FailedCount")
      Set(*label, "+" + std::to_string(level->limitType == LIMIT::TIME ? board->ExtraFailedSecs : board->ExtraFailedMoves));
    if (name == "FailedPrice") Set(*label, std::to_string(board->FailedCost));
    if (name == "FailedDescription") Set(*label, FirstOpenTargetFailed(*level));
    if (name == "TargetScore") Set(*label, std::to_string(level->star1));
  }
  if (name == "Gems") Set(*label, std::to_string(InitScriptM3::Gems.value()));
  // A stored level of 0, or none, reads as 1.
  if (name == "Level") Set(*label, std::to_string(std::max(1, engine::Prefs::GetInt("OpenLevel", 0))));
}

void Counter_M3::ShowLimit(engine::Text& label) {
  LevelData* level = ThisLevelData();
  if (!level) return;
  if (level->limitType == LIMIT::TIME) {
    // A blocked input may take the clock past 0 before the decision; it shows 00:00.
    const int left = std::max(level->limit, 0);
    char text[16];
    // With 125 seconds left this gives "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
    Set(label, text);
    label.transform()->localScale = {0.68f, 0.68f, 0.68f};
    label.fontSize = 80;
    // A limit of 6 still shows white; from 5 down, during play, the sound comes instead, and
    // lastTime spaces it more than WARNING_SECONDS apart although refreshes come faster.
    if (level->limit > LOW_TIME || LevelManagerM3::GetGameStatus() != GameStateM3::Playing) {
      label.color = engine::Color::White();
      label.outlineColor = TIME_OUTLINE;
    } else if (engine::Time::time() > lastTime + WARNING_SECONDS) {
      lastTime = engine::Time::time();
      if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->timeOut);
    }
    return;
  }
  Set(label, std::to_string(std::max(level->limit, 0)));
  label.transform()->localScale = {1, 1, 1};
  // Six moves are still white; five take the warning colour.
  if (level->limit < LOW_MOVES) {
    label.color = LOW_MOVES_COLOR;
    label.outlineColor = engine::Color::White();
  } else {
    label.color = engine::Color::White();
  }
}
