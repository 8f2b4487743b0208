/*
 * Lets the player drag the soap with the pointer and leaves foam where it rubs. A press on the
 * soap starts the drag, each held frame moves the goal soapPos and may call TryBubble, and release
 * ends it. The soap itself glides after soapPos in every frame, held or not.
 */
#include "game/baby_home/soap_movement.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/mathf.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/baby_home/soap_bubbles.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

std::optional<engine::RaycastHit> PointerHit(engine::Vector2 pointer) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(pointer);
  // Trigger colliders count as hits here, which matters for soapTrigger below.
  return engine::Physics::Raycast(ray.origin, ray.direction, INFINITY, engine::Physics::DEFAULT_RAYCAST_LAYERS,
                                  engine::QueryTriggerInteraction::Collide);
}

}  // namespace

void SoapMovement::OnEnable() {
  soapPos = defaultPos;
  transform()->localPosition = defaultPos;
}

engine::Vector3 SoapMovement::CheckConstrain(engine::Vector3 pos, engine::Vector2 horizontal,
                                             engine::Vector2 vertical) {
  // std::clamp needs the lower bound first, so x of each constraint must not be greater than its
  // y.
  pos.x = std::clamp(pos.x, horizontal.x, horizontal.y);
  pos.y = std::clamp(pos.y, vertical.x, vertical.y);
  return pos;
}

// Maps the pointer, as a share of the screen, onto the soap's own range: a share of 0.5 lands
// midway between the two ends of targetHorizontal. Depth is kept from soapPos.
engine::Vector3 SoapMovement::SoapPositionFor(engine::Vector2 viewport) const {
  engine::Vector3 point = CheckConstrain({viewport.x, viewport.y, 0}, horizontalConstrain, verticalConstrain);
  const float x = engine::Mathf::Clamp01(point.x), y = engine::Mathf::Clamp01(point.y);
  engine::Vector3 pos = soapPos;
  pos.x = targetHorizontal.x + (targetHorizontal.y - targetHorizontal.x) * x;
  pos.y = targetVertical.x + (targetVertical.y - targetVertical.x) * y;
  return pos;
}

void SoapMovement::Update() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    auto hit = PointerHit(pointer);
    // The soap is recognised by its object name, so another object of the same name would start a
    // drag too.
    if (hit && hit->collider && hit->collider->gameObject()->name == gameObject()->name) {
      isSoapable = true;
      // Switched off during the drag, as the ray in TryBubble could otherwise stop at it.
      if (soapTrigger) soapTrigger->SetEnabled(false);
    }
  } else if (engine::Input::GetMouseButton(0) && isSoapable) {
    if (engine::Camera* camera = engine::Camera::main()) {
      const engine::Vector3 viewport = camera->ScreenToViewportPoint({pointer.x, pointer.y, 0});
      soapPos = SoapPositionFor({viewport.x, viewport.y});
    }
    bubbleTimer += engine::Time::deltaTime();
    if (bubbleTimer > bubbleDelay) {
      TryBubble(pointer);
      // Starts again even when TryBubble made nothing, so rays are cast at most once per
      // bubbleDelay.
      bubbleTimer = 0;
    }
  } else if (engine::Input::GetMouseButtonUp(0)) {
    // soapPos is not reset, so the soap stays where it was let go until OnEnable sends it back to
    // defaultPos.
    isSoapable = false;
    if (soapTrigger) soapTrigger->SetEnabled(true);
  }
  engine::Transform* t = transform();
  t->localPosition += (soapPos - t->localPosition) * engine::Mathf::Clamp01(soapSpeed * engine::Time::deltaTime());
  if (babyTransform) t->LookAt(*babyTransform);
}

void SoapMovement::TryBubble(engine::Vector2 pointer) {
  auto hit = PointerHit(pointer);
  if (!hit || !hit->collider || !hit->collider->gameObject()->CompareTag(MainPrefs::TAG_SOAPABLE) || !bubble) return;
  // Range leaves out its upper end for whole numbers, so this is 0 or 1 and about half of the
  // bubbles make a sound.
  if (engine::Random::Range(0, 2) == 0 && audioSourceBubble && !audioClipsBubbles.empty())
    audioSourceBubble->PlayOneShot(
        audioClipsBubbles[engine::Random::Range(0, static_cast<int>(audioClipsBubbles.size()))]);
  // A bubble starts upright: no turn is needed for a round foam ball.
  engine::GameObject* copy =
      engine::Instantiate(bubble.get(), hit->point, engine::Quat::identity, hit->collider->gameObject());
  if (!copy) return;
  copy->SetActive(true);
  if (auto* foam = copy->GetComponent<SoapBubbles>()) foam->Initialize();
  // Moves the bubble from the object that was hit to the common parent, keeping its place in the
  // world, so that RemoveAllBubbles can find it.
  if (generatorTransform) copy->transform()->SetParent(generatorTransform.get(), true);
  if (main && main->m_CharacterValues) main->m_CharacterValues->UpdateBathEventTimerValue();
}

void SoapMovement::RemoveAllBubbles() {
  if (!generatorTransform) return;
  for (int i = 0; i < generatorTransform->childCount(); ++i) engine::Destroy(generatorTransform->GetChild(i)->gameObject());
}

}  // namespace game
