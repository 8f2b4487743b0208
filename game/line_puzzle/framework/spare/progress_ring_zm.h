#pragma once
// A ring drawn as two half rings that turn to show a share 0..1. Used by nothing in the app.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace game {

class ProgressRingZM : public engine::Behaviour {
 public:
  engine::WeakRef<engine::RectTransform> firstHalf;
  engine::WeakRef<engine::RectTransform> secondHalf;

  void SetProgress(float progress);
  void Start() override { SetProgress(0); }
};

}  // namespace game
