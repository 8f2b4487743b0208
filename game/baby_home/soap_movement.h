#pragma once
// The bathroom's soap bar: held by pressing on it, it follows the pointer inside the
// bath's area and always faces the baby; every bubbleDelay seconds held over a surface
// tagged "Soapable" it makes a bubble there, and each bubble speeds up the washing.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace game {

class Main;

class SoapMovement : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;
  void RemoveAllBubbles();
  // `pos` with x clamped into `horizontal` and y into `vertical` (each min, max).
  static engine::Vector3 CheckConstrain(engine::Vector3 pos, engine::Vector2 horizontal, engine::Vector2 vertical);
  // The soap's local place for a pointer at `viewport` (0..1 on both axes).
  engine::Vector3 SoapPositionFor(engine::Vector2 viewport) const;

  engine::WeakRef<engine::Collider> soapTrigger;
  engine::Vector3 soapPos{0, 1, -1.7f};
  engine::Vector3 defaultPos{0, 1, -1.7f};
  engine::Vector2 targetHorizontal{-0.65f, 0.65f};
  engine::Vector2 targetVertical{0.23f, 2.86f};
  engine::Vector2 horizontalConstrain{0.1f, 0.9f};
  engine::Vector2 verticalConstrain{0.2f, 0.75f};
  engine::WeakRef<engine::Transform> babyTransform;
  float bubbleTimer = 0;
  // Seconds between bubble attempts.
  float bubbleDelay = 0.02f;
  engine::WeakRef<engine::Transform> generatorTransform;
  // The bubble template, with a SoapBubbles.
  engine::WeakRef<engine::GameObject> bubble;
  bool isSoapable = false;
  float soapSpeed = 30;
  engine::WeakRef<engine::AudioSource> audioSourceBubble;
  std::vector<std::shared_ptr<const engine::AudioClip>> audioClipsBubbles;
  engine::WeakRef<Main> main;

 private:
  void TryBubble(engine::Vector2 pointer);
};

}  // namespace game
