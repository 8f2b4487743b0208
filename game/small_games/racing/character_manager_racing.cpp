#include "game/small_games/racing/character_manager_racing.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/small_games/racing/app_instance_racing.h"

namespace game::Kestrum {

int CharacterManagerRacing::CurrentCharacterIndex() const { return engine::Prefs::GetInt(CURRENT_CHARACTER_KEY, 0); }

engine::GameObject* CharacterManagerRacing::SelectedCharacter() const {
  if (characters.empty()) return nullptr;
  const int last = static_cast<int>(characters.size()) - 1;
  return characters[static_cast<std::size_t>(std::clamp(CurrentCharacterIndex(), 0, last))].get();
}

void CharacterManagerRacing::Awake() { BecomeAppInstance(Instance, this); }

}  // namespace game::Kestrum
