#pragma once
// Dresses a care room's own baby model like the hub's baby, from the hub's stored look:
// eyes, eye style, hair, body, gender, clothes, dirt, hat, sunglasses and diaper smell.
// Applied once when the room opens; BodyInitialize and BodyInitializeStroller add their
// room's roots and where the eye style goes.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/routine/routine.h"
#include "game/baby_home/care_rooms/baby_look.h"

namespace game {

class CareRoomBody : public engine::Behaviour {
 public:
  static constexpr int SLOT_CLOTHES = 0;
  static constexpr int SLOT_BODY = 1;

  template <class T>
  using Ref = engine::WeakRef<T>;

  int DiaperPercent = 0;
  std::string LastSelectedEyes, LastSelectedHair, LastSelectedEyesStyle, LastSelectedBody, LastSelectedGender;
  std::string LastBuyedClothesName, LastBuyedHatName, LastBuyedShadesName;
  int BathroomPercent = 0;

  // Parents whose children are the hats and the sunglasses, each named like its item.
  Ref<engine::GameObject> hats;
  Ref<engine::GameObject> shades;
  Ref<engine::GameObject> hatRibbon;
  Ref<engine::GameObject> earringsDefault;
  Ref<engine::MeshRenderer> eyeRightMeshRenderer;
  Ref<engine::MeshRenderer> eyeLeftMeshRenderer;
  Ref<engine::MeshRenderer> hairMeshRenderer;
  // Slot 0 the clothes, slot 1 the body.
  Ref<engine::SkinnedMeshRenderer> bodyMeshRenderer;
  // Worn under the default clothes.
  Ref<engine::GameObject> diaperObj;
  float DirtyValue = 0;
  Ref<engine::GameObject> diaperSmellObj;
  Ref<engine::ParticleSystem> diaperSmellParticles;

 protected:
  // Keeps the stored names and shows them (the eye style through SetEyesStyle).
  void ApplyLook(const StoredLook& look, bool diaperRoom);
  virtual void SetEyesStyle(bool european) = 0;

 private:
  void ApplyBodyMaterials(const LookPlan& plan);
  void StartDiaperSmell();
  void StopDiaperSmell();
  engine::Routine IHideSmellWhenStopped();
};

}  // namespace game
