#pragma once
// Building blocks for interface tests: a canvas on the test screen and simple elements.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

inline RectTransform* RectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// A root canvas; with a reference resolution it scales to the screen matching width.
inline GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, Vector2 reference = {0, 0}) {
  GameObject* g = CreateUIObject(name, nullptr);
  g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  if (reference.x > 0) {
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
  }
  return g;
}

// A centred-anchored element at `position` (canvas units from the parent's centre).
inline GameObject* MakeElement(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* g = CreateUIObject(name, parent);
  RectOf(g)->sizeDelta = size;
  RectOf(g)->SetAnchoredPosition(position);
  return g;
}

inline Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  return MakeElement(name, parent, position, size)->AddComponent<Image>();
}

// A button with an image that counts its clicks in `clicks`.
inline Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, int* clicks) {
  GameObject* g = MakeElement(name, parent, position, size);
  g->AddComponent<Image>();
  auto* b = g->AddComponent<Button>();
  if (clicks) b->onClick.Add(*b, [clicks](GameObject*) { ++*clicks; });
  return b;
}

}  // namespace engine::test
