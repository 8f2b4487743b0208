#pragma once
// One slot of a target row: the target's picture, the count still to do and the done or
// failed mark; it also tells the board's flights where on the screen a target's slot is.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class TargetCounter;

class TargetGUI : public engine::Behaviour {
 public:
  static constexpr double MARK_SECONDS = 0.2;

  std::shared_ptr<engine::Sprite> sprite;  // the slot's picture
  engine::WeakRef<engine::Image> image;
  engine::WeakRef<engine::Text> text;  // the count still to do
  engine::WeakRef<engine::GameObject> check, uncheck;
  int color = 0;
  std::weak_ptr<TargetCounter> subTargetContainer;       // the goal shown
  std::vector<std::weak_ptr<TargetCounter>> boundGoals;  // every goal bound, in order

  void SetSprite(std::shared_ptr<engine::Sprite> s);
  // Shows `counter` in this slot and tells the counter so.
  void BindTargetGUI(const std::shared_ptr<TargetCounter>& counter);
  void UpdateText();

  // World position of the first active slot showing a picture of that name; else of the
  // first slot; the origin when there is none. A slot on the screen gives the world point
  // under it, where the main camera sees it.
  static engine::Vector2 GetTargetGUIPosition(const std::string& spriteName);
  // The live slots of this runtime, in the order they woke.
  static std::vector<TargetGUI*> Slots();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Marks();
  engine::Vector2 WorldPosition();
};
