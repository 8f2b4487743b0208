#pragma once
// The car list of the car selection and the stored choice among them, kept for the app
// run. The car models are children of its object, so they outlive the racing scene.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"

namespace game::Kestrum {

class CharacterManagerRacing : public engine::Behaviour {
 public:
  static constexpr const char* CURRENT_CHARACTER_KEY = "KESTRUM_RACING_CURRENT_CHARACTER";
  static inline engine::RuntimeRef<CharacterManagerRacing> Instance;

  // Each model carries a mesh filter, a mesh renderer and a CharacterRacing.
  std::vector<engine::WeakRef<engine::GameObject>> characters;

  // The stored index, unlimited as stored.
  int CurrentCharacterIndex() const;
  // Stored and saved at once.
  void SetCurrentCharacterIndex(int index);
  // The stored index limited to the list; 0 for an empty list.
  int SelectedIndex() const;
  // The selected model; nullptr for an empty list.
  engine::GameObject* SelectedCharacter() const;

  void Awake() override;
};

}  // namespace game::Kestrum
