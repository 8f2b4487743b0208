/*
 * Passes coin amounts on to the baby's character values and keeps the visit's sum, which grows
 * even without a main.
 */
#include "game/baby_home/values_scene_game.h"

#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"

namespace game {

void ValuesSceneGame::UpdateCoinsCount(int value) {
  if (main && main->m_CharacterValues) main->m_CharacterValues->UpdateCoins(value, true);
  CoinsTemp += value;
}

void ValuesSceneGame::ResetValues() {
  CoinsTemp = 0;
  IsFirstTimeLoadGame = false;
}

}  // namespace game
