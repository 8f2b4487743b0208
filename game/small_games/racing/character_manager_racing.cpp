/*
 * Keeps the chosen car as an index in the preferences and turns it into a model from the list.
 * Reading goes through SelectedIndex, which tolerates a stored value that no longer fits the list.
 */
#include "game/small_games/racing/character_manager_racing.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/small_games/racing/app_instance_racing.h"

namespace game::Kestrum {

int CharacterManagerRacing::CurrentCharacterIndex() const { return engine::Prefs::GetInt(CURRENT_CHARACTER_KEY, 0); }

void CharacterManagerRacing::SetCurrentCharacterIndex(int index) {
  engine::Prefs::SetInt(CURRENT_CHARACTER_KEY, index);
  engine::Prefs::Save();
}

int CharacterManagerRacing::SelectedIndex() const {
  if (characters.empty()) return 0;
  // A stored 7 with five cars gives 4. The empty list is handled first because the upper bound
  // would be -1.
  return std::clamp(CurrentCharacterIndex(), 0, static_cast<int>(characters.size()) - 1);
}

engine::GameObject* CharacterManagerRacing::SelectedCharacter() const {
  if (characters.empty()) return nullptr;
  return characters[static_cast<std::size_t>(SelectedIndex())].get();
}

void CharacterManagerRacing::Awake() { BecomeAppInstance(Instance, this); }

}  // namespace game::Kestrum
