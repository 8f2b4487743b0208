#pragma once
// Least form of the racing car list until the car selection is built: the car templates
// (children of its app-lifetime object, so they outlive the racing scene) and the stored
// choice among them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"

namespace game::Kestrum {

class CharacterManagerRacing : public engine::Behaviour {
 public:
  static constexpr const char* CURRENT_CHARACTER_KEY = "KESTRUM_RACING_CURRENT_CHARACTER";
  static inline engine::RuntimeRef<CharacterManagerRacing> Instance;

  std::vector<engine::WeakRef<engine::GameObject>> characters;

  // The stored index, unlimited as stored.
  int CurrentCharacterIndex() const;
  // The selected template, the stored index limited to the list; nullptr for an empty list.
  engine::GameObject* SelectedCharacter() const;

  void Awake() override;
};

}  // namespace game::Kestrum
