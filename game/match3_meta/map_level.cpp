/*
 * Runs one level's marker on the map: its lock, stars and highlight, and the presses on it. Update
 * follows the pointer through hover, press and release, and reports a tap to LevelsMap by the
 * level's number. The small components at the end hide a locked level's number and choose the
 * background for the stored level.
 */
#include "game/match3_meta/map_level.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/match3_meta/levels_map.h"

namespace {

void Show(const engine::WeakRef<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Screen pixels a press may travel and still be a tap rather than a drag of the map.
constexpr float TAP_SLOP = 24;

}  // namespace

// Every later scale is worked out from this one, so hover and press factors don't multiply each
// other.
void MapLevel::Awake() { _originalScale = transform()->localScale; }

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  StarsCount = starsCount;
  // A locked level shows no stars, while StarsCount keeps the number it was given.
  UpdateStars(isLocked ? 0 : starsCount);
  IsLocked = isLocked;
  Show(Lock, isLocked);
  // A closed level is greyed under its lock, so it reads as closed at a glance.
  if (auto* disc = GetComponent<engine::SpriteRenderer>()) disc->color = isLocked ? LOCKED_TINT : engine::Color::White();
}

// The separate stars add up and the solid pictures exclude each other: a count of 2 shows Star1,
// Star2 and SolidStars2 alone. UpdateStarsType picks which of the two sets is visible.
void MapLevel::UpdateStars(int count) {
  Show(Star1, count > 0);
  Show(Star2, count > 1);
  Show(Star3, count > 2);
  Show(SolidStars0, count == 0);
  Show(SolidStars1, count == 1);
  Show(SolidStars2, count == 2);
  Show(SolidStars3, count == 3);
}

void MapLevel::UpdateStarsType(StarsType type) {
  Show(StarsHoster, type == StarsType::Separated);
  Show(SolidStarsHoster, type == StarsType::Solid);
}

void MapLevel::SetEffect() {
  // Looked for under the map too, which may be in the middle of being switched on.
  const LevelsMap* map = LevelsMap::_instance.get();
  const std::vector<IdleCircleMapEffectM3*> old =
      map ? map->gameObject()->GetComponentsInChildren<IdleCircleMapEffectM3>(true)
          : engine::FindObjectsOfType<IdleCircleMapEffectM3>();
  // Old effects go first, so the highlight moves to this level instead of gathering on several;
  // without a template the map is left with none.
  for (IdleCircleMapEffectM3* effect : old) engine::Destroy(effect->gameObject());
  if (!idleEffect) return;
  engine::GameObject* copy = engine::Instantiate(idleEffect.get(), gameObject());
  copy->SetActive(true);
  copy->transform()->SetPosition(transform()->position());
  copy->transform()->localRotation = engine::Quaternion(1, 0, 0, 0);
  copy->transform()->localScale = {1.24f, 1, 1};
  // The component marks the copy, which is how the next SetEffect finds and removes it.
  if (!copy->GetComponent<IdleCircleMapEffectM3>()) copy->AddComponent<IdleCircleMapEffectM3>();
}

void MapLevel::Scale(float factor) {
  _isScaled = true;
  transform()->localScale = _originalScale * factor;
}

void MapLevel::ResetScale() {
  if (_isScaled) transform()->localScale = _originalScale;
}

bool MapLevel::Contains(engine::Vector2 screenPoint) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vector3 at = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  const engine::Vector3 centre = transform()->position();
  // Only x and y count, since the point from the camera and the marker may lie at different
  // depths.
  return glm::length(engine::Vector2{at.x - centre.x, at.y - centre.y}) <= TapRadius;
}

void MapLevel::Update() {
  if (!LevelsMap::GetIsClickEnabled()) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // Interface controls over the map take their own presses.
  const bool inside = Contains(pointer) && !engine::EventSystem::IsPointerOverGameObject();
  if (engine::Input::GetMouseButtonDown(0) && inside) {
    pressed_ = true;
    pressAt_ = pointer;
    Scale(ClickScale);
  }
  // Once a press has travelled over 24 pixels it is dropped for good: coming back to the marker
  // before lifting doesn't make it a tap.
  if (pressed_ && glm::length(pointer - pressAt_) > TAP_SLOP) {
    pressed_ = false;
    ResetScale();
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    // Read before the press is cleared; a tap must both start and end on the marker.
    const bool tapped = pressed_ && inside;
    pressed_ = false;
    ResetScale();
    if (tapped) LevelsMap::OnLevelSelected(Number);
    return;
  }
  // A held press keeps its own scale, so hover must not replace it.
  if (pressed_) return;
  // Acts only when the pointer enters or leaves, not on every frame it stays.
  if (inside != over_) {
    over_ = inside;
    if (inside) {
      Scale(OverScale);
    } else {
      ResetScale();
    }
  }
}

// A marker switched off in mid-press gets no release, and would otherwise come back enlarged with
// the press still held.
void MapLevel::OnDisable() {
  pressed_ = over_ = false;
  ResetScale();
}

void MapLevelNumberM3::Update() {
  // Switching off its own object also stops this Update, so the component can't show the number
  // again by itself.
  if (mapLevel && mapLevel->IsLocked) gameObject()->SetActive(false);
}

int BackgroundM3::PictureIndex(int openLevel) {
  // The small subtraction keeps each twentieth level with its own group: 20 gives 0.99 and picture
  // 0, 21 gives 1.04 and picture 1. Level 0 gives -0.01, which is cut to 0.
  return static_cast<int>(static_cast<float>(openLevel) / 20.0f - 0.01f);
}

void BackgroundM3::OnEnable() {
  const int index = PictureIndex(engine::Prefs::GetInt("OpenLevel", 0));
  auto* shown = GetComponent<engine::SpriteRenderer>();
  // Past the last picture the sprite already there stays.
  if (shown && index >= 0 && index < static_cast<int>(pictures.size())) shown->sprite = pictures[index];
}
