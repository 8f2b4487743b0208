/*
 * Shows copies of the manager's car models and lets the player drag, snap, buy and select them.
 * Start builds the copies; afterwards Update reads the pointer and then refreshes the price and
 * buttons. A drag moves the cars through ReLayAll, its release picks currentCharacter and starts a
 * snap routine, and EndSnap sets the chosen car turning. The line layout keeps its state in the
 * cars' local positions, the circle layout in currentAngle.
 */
#include "game/small_games/racing/character_scroller_racing.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/small_games/racing/carousel_rules.h"
#include "game/small_games/racing/character_manager_racing.h"
#include "game/small_games/racing/character_racing.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/player_controller_racing.h"
#include "game/small_games/racing/set_shown.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game::Kestrum {
namespace {

using engine::GameObject;
using engine::Vector3;

// Goes through the whole tree, since each part of a model carries its own layer.
void PutOnLayer(GameObject* object, int layer) {
  object->layer = layer;
  for (GameObject* child : object->children()) PutOnLayer(child, layer);
}

CharacterRacing* CarOf(const engine::WeakRef<GameObject>& car) {
  return car ? car->GetComponent<CharacterRacing>() : nullptr;
}

// Degrees in 0 .. 360.
float Degrees360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 in the next line.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void CharacterScrollerRacing::Awake() {
  // The newest carousel wins: an earlier one is destroyed together with its object.
  if (CharacterScrollerRacing* other = Instance.get(); other && other != this) engine::Destroy(other->gameObject());
  Instance = this;
}

void CharacterScrollerRacing::OnEnable() {
  // Before Start has run no car is chosen, and Start begins the turning itself.
  if (currentCharacter) StartRotateCurrentCharacter();
}

void CharacterScrollerRacing::Start() {
  CharacterManagerRacing* manager = CharacterManagerRacing::Instance.get();
  if (!manager || manager->characters.empty()) {
    engine::Log::Error("CharacterScrollerRacing: no car models to show");
    return;
  }
  const int count = static_cast<int>(manager->characters.size());
  const int idx = manager->SelectedIndex();
  // Must be kept before the next line turns centerPoint into a world point; all later layout is
  // done in local units from this copy.
  local_centre_ = centerPoint;
  centerPoint = transform()->TransformPoint(centerPoint);
  // The line is drawn without perspective, so a car's size on screen comes from its scale alone.
  if (engine::Camera* camera = characterScrollerCamera ? characterScrollerCamera->GetComponent<engine::Camera>() : nullptr)
    camera->orthographic = scrollerStyle == ScrollerStyle::Line;
  characterAngleSpace = carousel_rules::TWO_PI / static_cast<float>(count);
  // Starts the circle at the chosen car's own angle, which puts that car at the front.
  currentAngle = characterAngleSpace * static_cast<float>(idx);

  for (int i = 0; i < count; ++i) {
    GameObject* model = manager->characters[static_cast<std::size_t>(i)].get();
    if (!model) continue;
    GameObject* copy = engine::Instantiate(model, centerPoint, engine::Quat::Euler(originalRotation));
    copy->SetActive(true);
    if (auto* car = copy->GetComponent<CharacterRacing>()) car->characterSequenceNumber = i;
    listCharacter.emplace_back(copy);
    copy->transform()->localScale = originalScale;
    copy->transform()->SetParent(transform(), true);
    // Spaced from the chosen car, which stays at the centre: with a spacing of 6 and idx 2, car 0
    // goes to 12 units below the centre's x.
    if (scrollerStyle == ScrollerStyle::Line)
      copy->transform()->localPosition.x += characterSpace * static_cast<float>(i - idx);
    else
      copy->transform()->localPosition =
          local_centre_ + carousel_rules::CirclePosition(i, characterAngleSpace, currentAngle, characterScrollerRadius);
    PutOnLayer(copy, CHARACTER_SELECTION_LAYER);
  }
  // A skipped model shifts the later copies down, so idx could name the wrong car; no car is
  // chosen then.
  if (listCharacter.size() != static_cast<std::size_t>(count)) return;
  currentCharacter = listCharacter[static_cast<std::size_t>(idx)];
  engine::Transform* chosen = currentCharacter->transform();
  // The same scale and forward shift that LineStep gives at distance 0, so the first drag causes
  // no jump.
  chosen->localScale = originalScale * maxScale;
  if (scrollerStyle == ScrollerStyle::Line) chosen->localPosition.z += moveForwardAmount;
  lastCurrentCharacter = nullptr;
  StartRotateCurrentCharacter();
}

void CharacterScrollerRacing::Update() {
  if (listCharacter.empty()) return;
  // Read first, so the buttons already match a car chosen by a release in this frame.
  ReadPointer();
  ShowPriceAndButtons();
}

void CharacterScrollerRacing::ReadPointer() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    startPos = {pointer.x, pointer.y, 0};
    startTime = engine::Time::time();
    hasMoved = false;
  } else if (engine::Input::GetMouseButton(0)) {
    endPos = {pointer.x, pointer.y, 0};
    endTime = engine::Time::time();
    const float dx = endPos.x - startPos.x;
    const float elapsed = endTime - startTime;
    // Until the threshold is reached startPos stays put, so a slow drag adds up over several
    // frames. The elapsed check also guards the division below.
    if (std::fabs(dx) >= swipeThresholdX && elapsed > 0) {
      hasMoved = true;
      // Happens once per drag, as the call clears the flag.
      if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
      // 30 pixels in 0.1 s give speed 30; with factor 0.25 and a 0.02 s frame the cars move 0.15
      // units.
      const float speed = std::fabs(dx) / elapsed / 10;
      const Vector3 move{(dx > 0 ? 1.0f : -1.0f) * speed * scrollSpeedFactor * engine::Time::deltaTime(), 0, 0};
      // Negative because a smaller currentAngle carries the front cars towards +x, the way a drag
      // to the right should.
      currentAngle = carousel_rules::WrapAngle(currentAngle + move.x * characterAngleSpace / -5);
      ReLayAll(move);
      startPos = endPos;
      startTime = endTime;
    }
  }
  // A plain click leaves hasMoved false and starts no snap.
  if (engine::Input::GetMouseButtonUp(0) && hasMoved) Release();
}

void CharacterScrollerRacing::Release() {
  hasMoved = false;
  // Remembered before the new choice is made, for the comparison in EndSnap.
  lastCurrentCharacter = currentCharacter;
  if (scrollerStyle == ScrollerStyle::Circle) {
    const int count = static_cast<int>(listCharacter.size());
    currentCharacter = listCharacter[static_cast<std::size_t>(
        carousel_rules::CircleIndex(currentAngle, characterAngleSpace, count))];
    StartRoutine(SnapAndRotateCircleVer());
    return;
  }
  GameObject* nearest = nullptr;
  float best = INFINITY;
  for (const auto& car : listCharacter) {
    const float distance = glm::length(car->transform()->position() - centerPoint);
    // Update returns early on an empty list, so there is a first car to beat INFINITY.
    if (distance < best) best = distance, nearest = car.get();
  }
  currentCharacter = nearest;
  // The whole line moves by the chosen car's offset from the centre: a car at x = 2 with the
  // centre at 0 gives -2.
  StartRoutine(SnapAndRotate(local_centre_.x - nearest->transform()->localPosition.x));
}

// Refreshed every frame, so a purse that changed while the screen was closed, or a
// release back onto the same car, never leaves a stale unlock or lock control.
void CharacterScrollerRacing::ShowPriceAndButtons() {
  CoinManagerRacing* purse = CoinManagerRacing::Instance.get();
  // Without a purse the player counts as having no coins.
  const int coins = purse ? purse->Coins() : 0;
  if (totalCoins) totalCoins->text = std::to_string(coins);
  CharacterRacing* car = CarOf(currentCharacter);
  if (!car) return;
  const bool priced = !car->isFree;
  if (priceText) {
    SetShown(priceText->gameObject(), priced);
    priceText->text = std::to_string(car->price);
  }
  if (priceImg) SetShown(priceImg->gameObject(), priced);
  const bool unlocked = car->IsUnlocked();
  // The three conditions exclude each other and cover every case, so exactly one of the controls
  // is shown. The price test matches the one in CharacterRacing::Unlock.
  SetShown(selectButon, unlocked);
  SetShown(unlockButton, !unlocked && coins >= car->price);
  SetShown(lockButton, !unlocked && coins < car->price);
}

void CharacterScrollerRacing::MoveAndScale(GameObject* car, Vector3 move) {
  engine::Transform* t = car->transform();
  t->localPosition += move;
  const carousel_rules::LinePlace place = carousel_rules::LineStep(
      t->localPosition.x - local_centre_.x, {minScale, maxScale, characterSpace, moveForwardAmount});
  t->localScale = originalScale * place.scale;
  // Set from the centre rather than added, so the forward shift does not pile up from frame to
  // frame.
  t->localPosition.z = local_centre_.z + place.forward;
}

void CharacterScrollerRacing::MoveAndScaleCircleVer(int index) {
  engine::Transform* t = listCharacter[static_cast<std::size_t>(index)]->transform();
  const Vector3 offset =
      carousel_rules::CirclePosition(index, characterAngleSpace, currentAngle, characterScrollerRadius);
  t->localPosition = local_centre_ + offset;
  const float length = glm::length(offset);
  // The angle between the offset and the front direction (0, 0, -1), equal for both sides. The
  // clamp keeps rounding errors from making acos return NaN, and a zero radius counts as the
  // front.
  const float angle = length > 0 ? std::acos(std::clamp(-offset.z / length, -1.0f, 1.0f)) : 0.0f;
  t->localScale = originalScale * carousel_rules::CircleScale(angle, characterAngleSpace, {minScale, maxScale});
}

// The circle layout ignores move and reads currentAngle, so that must be updated before the call.
void CharacterScrollerRacing::ReLayAll(Vector3 move) {
  for (int i = 0; i < static_cast<int>(listCharacter.size()); ++i) {
    if (scrollerStyle == ScrollerStyle::Line)
      MoveAndScale(listCharacter[static_cast<std::size_t>(i)].get(), move);
    else
      MoveAndScaleCircleVer(i);
  }
}

// Slides at constant speed, so a snap takes about snapTime whatever the distance: 2 units in 0.3 s
// is about 6.7 units per second. A distance of 0 skips the loop and goes straight to EndSnap.
engine::Routine CharacterScrollerRacing::SnapAndRotate(float distance) {
  PlayRacingSound(&SoundManagerRacing::tick);
  const float total = std::fabs(distance);
  const float rate = total / snapTime;
  const float sign = distance < 0 ? -1.0f : 1.0f;
  float moved = 0;
  while (std::fabs(moved) < total) {
    const float left = total - std::fabs(moved);
    // Limited to what is left, so a long frame cannot carry the car past the centre.
    const float step = sign * std::min(rate * engine::Time::deltaTime(), left);
    ReLayAll({step, 0, 0});
    moved += step;
    co_await engine::NextFrame();
  }
  EndSnap();
}

engine::Routine CharacterScrollerRacing::SnapAndRotateCircleVer() {
  // Fixed once, before the angle starts to move. It can be a full 2π, which is the place of car 0,
  // the car CircleIndex picks there.
  const float target = carousel_rules::CircleSnapTarget(currentAngle, characterAngleSpace);
  PlayRacingSound(&SoundManagerRacing::tick);
  while (!carousel_rules::CircleSnapDone(currentAngle, target)) {
    currentAngle =
        carousel_rules::CircleSnapStep(currentAngle, target, engine::Time::deltaTime(), snapTime, characterAngleSpace);
    ReLayAll({0, 0, 0});
    co_await engine::NextFrame();
  }
  EndSnap();
}

void CharacterScrollerRacing::EndSnap() {
  // A car that is already turning after the same choice keeps its turn instead of being restarted.
  if (currentCharacter == lastCurrentCharacter && isCurrentCharacterRotating && rotated_car_ == currentCharacter) return;
  StopRotateCurrentCharacter(false);
  StartRotateCurrentCharacter();
}

void CharacterScrollerRacing::StartRotateCurrentCharacter() {
  // Stops the earlier turn first, as two running routines would add their rotations.
  if (rotateRoutine.IsRunning()) StopRoutine(rotateRoutine);
  rotated_car_ = currentCharacter;
  rotateRoutine = StartRoutine(CRRotateCharacter(currentCharacter));
  isCurrentCharacterRotating = true;
}

void CharacterScrollerRacing::StopRotateCurrentCharacter(bool resetRotation) {
  if (rotateRoutine.IsRunning()) StopRoutine(rotateRoutine);
  isCurrentCharacterRotating = false;
  // Acts on the car that is current at the time of the call, so a drag resets the old car before
  // Release picks another.
  if (resetRotation) StartRoutine(CRResetCharacterRotation(currentCharacter));
}

// Runs until it is stopped or the car is gone; the weak reference is checked again after every
// frame.
engine::Routine CharacterScrollerRacing::CRRotateCharacter(engine::WeakRef<GameObject> car) {
  while (car) {
    car->transform()->Rotate(Vector3{0, rotateSpeed * engine::Time::deltaTime(), 0});
    co_await engine::NextFrame();
  }
}

engine::Routine CharacterScrollerRacing::CRResetCharacterRotation(engine::WeakRef<GameObject> car) {
  if (!car) co_return;
  const Vector3 raw = car->transform()->localEulerAngles();
  const Vector3 start{Degrees360(raw.x), Degrees360(raw.y), Degrees360(raw.z)};
  const Vector3 end = originalRotation;
  // The y difference alone sets the duration. The blend follows the plain numbers, not the
  // shortest way round: from 350 to 140 it turns back 210 degrees, about 1.17 s at 180 per second.
  const float duration = std::fabs(end.y - start.y) / resetRotateSpeed;
  float elapsed = 0;
  while (elapsed < duration && car) {
    elapsed += engine::Time::deltaTime();
    const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
    car->transform()->SetLocalEulerAngles(start + (end - start) * k);
    co_await engine::NextFrame();
  }
}

void CharacterScrollerRacing::UnlockCharacter() {
  CharacterRacing* car = CarOf(currentCharacter);
  if (!car || !car->Unlock()) return;
  // Switched at once rather than at the next Update. The lock control needs no change, since it is
  // hidden whenever the coins suffice.
  SetShown(unlockButton, false);
  SetShown(selectButon, true);
  PlayRacingSound(&SoundManagerRacing::unlock);
}

void CharacterScrollerRacing::SelectCharacter() {
  CharacterRacing* car = CarOf(currentCharacter);
  CharacterManagerRacing* manager = CharacterManagerRacing::Instance.get();
  if (!car || !manager) return;
  // The sequence number is the index in the manager's list, given to each copy in Start.
  manager->SetCurrentCharacterIndex(car->characterSequenceNumber);
  GameManagerRacing* race = GameManagerRacing::Instance.get();
  // Without a race or a player the choice is still stored by the line above.
  if (PlayerControllerRacing* player = race ? race->playerController.get() : nullptr) player->TakeSelectedLook();
  engine::Log::Info("Replace Mesh here");
}

}  // namespace game::Kestrum
