#pragma once
// One header slot that shows a level goal. Least form: the slot's picture, the goals
// bound to it and the position lookup the board's flights ask for; the header row, the
// count label and the done and failed marks come with the header's own code.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

class TargetCounter;

class TargetGUI : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> sprite;  // the slot's picture
  int color = 0;
  std::weak_ptr<TargetCounter> subTargetContainer;       // the goal shown
  std::vector<std::weak_ptr<TargetCounter>> boundGoals;  // every goal bound, in order

  void SetSprite(std::shared_ptr<engine::Sprite> s) { sprite = std::move(s); }
  // Shows `counter` in this slot and tells the counter so.
  void BindTargetGUI(const std::shared_ptr<TargetCounter>& counter);

  // World position of the first active slot showing a picture of that name; else of the
  // first slot; the origin when there is none.
  static engine::Vector2 GetTargetGUIPosition(const std::string& spriteName);
  // The live slots of this runtime, in the order they woke.
  static std::vector<TargetGUI*> Slots();

  void Awake() override;
  void OnDestroy() override;
};
