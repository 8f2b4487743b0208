#include "game/shared/ui_factory.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace game::ui {

engine::RectTransform* RectOf(engine::GameObject* object) {
  return static_cast<engine::RectTransform*>(object->transform());
}

engine::GameObject* CreateCanvas(const std::string& name, engine::GameObject* parent, int sortingOrder) {
  engine::GameObject* object = engine::CreateUIObject(name, parent);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = REFERENCE_RESOLUTION;
  scaler->matchWidthOrHeight = 0;
  return object;
}

engine::GameObject* CreateElement(const std::string& name, engine::GameObject* parent, const Place& place) {
  engine::GameObject* object = engine::CreateUIObject(name, parent);
  engine::RectTransform* rect = RectOf(object);
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->sizeDelta = place.size;
  rect->SetAnchoredPosition(place.position);
  return object;
}

engine::GameObject* CreateStretched(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::CreateUIObject(name, parent);
  engine::RectTransform* rect = RectOf(object);
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  rect->SetAnchoredPosition({0, 0});
  return object;
}

engine::Image* CreateBackdrop(const std::string& name, engine::GameObject* parent, const engine::Color& color) {
  auto* image = CreateStretched(name, parent)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Image* CreatePanel(const std::string& name, engine::GameObject* parent, const engine::Color& color,
                           const Place& place) {
  auto* image = CreateElement(name, parent, place)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& text, int fontSize,
                          const Place& place) {
  auto* label = CreateElement(name, parent, place)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Labels are read, not pressed: a press goes to the control below.
  label->raycastTarget = false;
  return label;
}

engine::Button* CreateControl(const std::string& name, engine::GameObject* parent, const std::string& label,
                              const engine::Color& color, const Place& place) {
  engine::Image* image = CreatePanel(name, parent, color, place);
  engine::GameObject* object = image->gameObject();
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  const int fontSize = place.size.y < 80 ? 22 : 26;
  CreateLabel("Label", object, label, fontSize, {CENTER, {0, 0}, place.size});
  Animate(object, BUTTON_ANIMATOR);
  return button;
}

engine::GameObject* CreateMarker(const std::string& name, engine::GameObject* control) {
  engine::Image* dot = CreatePanel(name, control, engine::Color::Rgb(235, 40, 40), {{1, 1}, {-8, -8}, {28, 28}});
  dot->raycastTarget = false;
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

void Animate(engine::GameObject* object, const std::string& path) {
  object->AddComponent<engine::Animator>()->runtimeAnimatorController = engine::AnimatorController::Load(path);
}

}  // namespace game::ui
