#pragma once
// The care-room baby's look as plain data: what the hub stored (read with the rooms'
// defaults) and what the room's baby shows for it. The rooms never write the look back.
#include <optional>
#include <string>

namespace game {

struct StoredLook {
  std::string eyes, eyesStyle, hair, body, gender, clothes, hat, shades;
  // Cleanliness and diaper need, percent.
  int bathroomPercent = 40;
  int diaperPercent = 40;
  // The kids room's wall and floor style; read only where the room has them.
  std::string plWall, plFloor;

  // From the preference store; an empty playroom name reads as its default.
  static StoredLook Load(bool withPlayroomStyle);
};

struct LookPlan {
  std::string eyesMaterial;
  bool europeanEyes = true;
  std::string hairMaterial;
  // Body material slots: 0 the clothes (the body itself in the diaper room), 1 the body.
  std::string clothesSlotMaterial;
  std::string bodyMaterial;
  bool earrings = false;
  // Set only when the stored hat is the ribbon; the scene's state stays otherwise.
  std::optional<bool> ribbon;
  // Set only where the baby is dressed (not in the diaper room).
  std::optional<bool> diaperShown;
  // The "_DirtyValue" of both body materials.
  float dirtyValue = 0;
  // The child of the hats and of the sunglasses to show; empty shows none.
  std::string hatShown;
  std::string shadesShown;
  bool smellOn = false;
};

// The diaper room keeps the baby undressed: the body material fills both slots.
LookPlan PlanLook(const StoredLook& look, bool diaperRoom);

// The "_DirtyValue" of a dirty baby of this body material: darker skins need more.
float DirtyValueFor(const std::string& body);

// `name` with every "Pref_" taken out.
std::string WithoutPrefPrefix(std::string name);

}  // namespace game
