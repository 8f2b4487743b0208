/*
 * Copies a stored look into the component's fields, has PlanLook turn it into a plan of materials
 * and visible parts, then applies that plan to the model. Scene references are tested before use,
 * so a model lacking a part is dressed in the rest. The smell is switched last and, when turned
 * off, ends in a routine that outlives the call.
 */
#include "game/baby_home/care_rooms/care_room_body.h"

#include "engine/render/material.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

// Shows exactly the children named `shown` (none for an empty name).
void ShowOnlyChild(engine::GameObject* parent, const std::string& shown) {
  if (!parent) return;
  for (engine::GameObject* child : parent->children()) child->SetActive(false);
  if (shown.empty()) return;
  for (engine::GameObject* child : parent->children())
    if (child->name == shown) child->SetActive(true);
}

void SetMaterial(engine::Renderer* renderer, const std::string& path) {
  if (renderer) renderer->SetSharedMaterial(engine::Material::Load(path));
}

}  // namespace

void CareRoomBody::ApplyLook(const StoredLook& look, bool diaperRoom) {
  LastSelectedEyes = look.eyes;
  LastSelectedEyesStyle = look.eyesStyle;
  LastSelectedHair = look.hair;
  LastSelectedBody = look.body;
  LastSelectedGender = look.gender;
  LastBuyedClothesName = look.clothes;
  LastBuyedHatName = look.hat;
  LastBuyedShadesName = look.shades;
  BathroomPercent = look.bathroomPercent;
  DiaperPercent = look.diaperPercent;

  const LookPlan plan = PlanLook(look, diaperRoom);
  SetMaterial(eyeRightMeshRenderer.get(), plan.eyesMaterial);
  SetMaterial(eyeLeftMeshRenderer.get(), plan.eyesMaterial);
  SetEyesStyle(plan.europeanEyes);
  SetMaterial(hairMeshRenderer.get(), plan.hairMaterial);
  if (earringsDefault) earringsDefault->SetActive(plan.earrings);
  // An unset ribbon or diaperShown means the plan has no say, and the object keeps its current
  // state.
  if (hatRibbon && plan.ribbon) hatRibbon->SetActive(*plan.ribbon);
  if (diaperObj && plan.diaperShown) diaperObj->SetActive(*plan.diaperShown);
  // Must be set before ApplyBodyMaterials, which reads DirtyValue and not the plan.
  DirtyValue = plan.dirtyValue;
  ApplyBodyMaterials(plan);
  ShowOnlyChild(hats.get(), plan.hatShown);
  ShowOnlyChild(shades.get(), plan.shadesShown);
  if (plan.smellOn)
    StartDiaperSmell();
  else
    StopDiaperSmell();
}

void CareRoomBody::ApplyBodyMaterials(const LookPlan& plan) {
  engine::SkinnedMeshRenderer* body = bodyMeshRenderer.get();
  if (!body) return;
  std::vector<std::shared_ptr<engine::Material>> slots = body->sharedMaterials;
  // Guarantees that slots 0 and 1 exist before they are indexed, even if the mesh came with fewer,
  // and drops further ones.
  slots.resize(2);
  slots[SLOT_BODY] = engine::Material::Load(plan.bodyMaterial);
  slots[SLOT_CLOTHES] = engine::Material::Load(plan.clothesSlotMaterial);
  body->SetMaterials(std::move(slots));
  // Own copies: the loaded materials are shared with every other user.
  for (const auto& material : body->materials())
    if (material) material->SetFloat(MainPrefs::SHADER_DIRTY_VALUE, DirtyValue);
}

void CareRoomBody::StartDiaperSmell() {
  if (!diaperSmellObj) return;
  diaperSmellObj->SetActive(true);
  if (diaperSmellParticles) diaperSmellParticles->Play();
}

void CareRoomBody::StopDiaperSmell() {
  // A smell object that is already hidden needs no fade, so no routine is started.
  if (!diaperSmellObj || !diaperSmellObj->activeSelf()) return;
  if (diaperSmellParticles) diaperSmellParticles->Stop();
  StartRoutine(IHideSmellWhenStopped());
}

engine::Routine CareRoomBody::IHideSmellWhenStopped() {
  // Waits for the particle system to stop so that puffs still in the air are not cut off; without
  // a system the object is hidden at once.
  co_await engine::Until([this] { return !diaperSmellParticles || diaperSmellParticles->isStopped(); });
  if (diaperSmellObj) diaperSmellObj->SetActive(false);
}

}  // namespace game
