#pragma once
// Watches the screen's shape each frame and announces Portrait or Landscape, once per
// change and again when the shape changes within one (a new window size), and once more
// each time the board enters the map or a level, so every layout follows one voice.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"

enum class OrientationM3 { Unknown = 0, Portrait = 1, Landscape = 3, LandscapeRight = 4 };

class OrientationListenerM3 : public engine::Behaviour {
 public:
  static engine::Event<OrientationM3>& OnOrientationChanged();
  static inline engine::RuntimeValue<OrientationM3> previousOrientation{OrientationM3::Unknown};

  float previousAspect = 0;  // height / width at the last announcement

  // What a screen of w x h announces after `previous` at `aspect`, or Unknown for nothing.
  // A square screen counts as portrait; a screen with no size announces nothing.
  static OrientationM3 Announcement(int w, int h, OrientationM3 previous, float aspect);
  void SetOrientation(OrientationM3 orientation, float aspect);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::ResetOnCopy<engine::Subscription> map_, enter_;
};
