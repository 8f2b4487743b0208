/*
 * Keeps the running score and coin total and writes each change to the labels on the screen and on
 * the form; AddScore decides from the new total whether AddCoins follows.
 */
#include "game/small_games/runner/score_manager.h"

#include <string>

#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/runner/audio_player_snake.h"
#include "game/small_games/runner/chain_rules.h"
#include "game/small_games/runner/runner_singleton.h"

namespace game::runner {

namespace {

void Write(const engine::WeakRef<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void ScoreManager::Awake() { RegisterFirst(Instance, this); }

// PaysAt is asked once, with the total after adding, so a call pays at most once however many
// points it brings.
void ScoreManager::AddScore(int points) {
  if (audioPlayerSnake) audioPlayerSnake->PlayAudioHitBlock();
  score += points;
  Write(textScore, "Score: " + std::to_string(score));
  Write(textFormScore, "Score: " + std::to_string(score));
  if (chain_rules::PaysAt(score)) AddCoins();
}

// The character's coins and experience change only if the hub is found; this game's own counter
// grows either way, to 8 after two payments.
void ScoreManager::AddCoins() {
  if (Main* hub = ComponentOnObject<Main>(MainPrefs::CLASS_OBJECT)) {
    main = hub;
    if (CharacterValues* values = hub->m_CharacterValues.get()) {
      values->UpdateCoins(COINS_WIN, true);
      values->UpdateXP(COINS_WIN);
    }
  }
  coin += COINS_WIN;
  Write(textMilk, std::to_string(coin));
  Write(textFormMilk, std::to_string(coin));
}

}  // namespace game::runner
