/*
 * Holds the parts of a dialog panel as weak references grouped by type, so the code that builds a
 * panel can fill its texts and icons by slot number. Slot order is therefore a contract with the
 * code that reads it.
 */
#pragma once
// References on a full-screen dialog template, read by index by the dialog's creator.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class EventsManager;

class FormComponents : public engine::Behaviour {
 public:
  template <class T>
  using Refs = std::vector<engine::WeakRef<T>>;

  engine::WeakRef<EventsManager> eventsManager;
  engine::WeakRef<engine::Animator> animatorForm;
  Refs<engine::RectTransform> rectTransformComponents;
  Refs<engine::Text> textComponents;
  Refs<engine::Image> imageComponents;
  Refs<engine::RawImage> rawImageComponents;
  Refs<engine::Button> buttonComponents;
  Refs<engine::Animator> animatorComponents;
  Refs<engine::GameObject> gameObjects;
};

}  // namespace game
