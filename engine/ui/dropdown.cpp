/*
 * Keeps a chosen index into its options and, on a click, builds a list of them on a separate
 * canvas. That list hangs off one root object: a screen-wide blocker that closes it, then a
 * scrolling panel with a button per option. Choosing an item goes through SetValue and then Hide,
 * which drops the list, so the next Show builds it afresh from the current options.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clone_remap.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Above every canvas a scene makes.
constexpr int LIST_SORTING_ORDER = 30000;
constexpr Color LIST_COLOR = Color::White();
constexpr Color CHOSEN_ITEM_COLOR = Color::Rgb(200, 220, 255);

RectTransform* RectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

void Stretch(RectTransform* rt) {
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace

void Dropdown::Awake() {
  Selectable::Awake();
  // Has to come before the caption is refreshed, or a copy would write into the original's text.
  captionText = RemapIntoCopy(captionText, copiedFrom(), gameObject());
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The list is a root object of its own, so it would stay on screen if only the dropdown went
  // away.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  // With no options last is 0, which keeps the clamp's bounds in order and the index at 0. With
  // three options, index 7 becomes 2.
  int last = std::max(0, static_cast<int>(options.size()) - 1);
  index = std::clamp(index, 0, last);
  bool changed = index != value_;
  value_ = index;
  RefreshShownValue();
  // Raised last, so handlers find the new value and caption in place.
  if (changed && notify) onValueChanged.Raise(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Goes back to the first index without raising onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  caption->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : "";
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  Canvas* own = GetComponentInParent<Canvas>();
  RectTransform* self = rectTransform();
  if (!own || !self) {
    Log::Warning("Dropdown '" + name() + "' is not on an element under a canvas; it cannot open");
    return;
  }
  Runtime::CallbackScope scope(*Runtime::Current(), gameObject());
  // Taken from the root canvas, the one that is fitted to the screen. ScreenRect is in pixels, so
  // the sizes below are divided by this to get canvas units.
  float scale = own->rootCanvas()->scaleFactor;
  Rect area = self->ScreenRect();
  WeakRef<Dropdown> me(this);

  GameObject* list = CreateUIObject("Dropdown List", nullptr);
  auto* canvas = list->AddComponent<Canvas>();
  canvas->sortingOrder = LIST_SORTING_ORDER;
  canvas->scaleFactor = scale;
  // Called once the scale is set, because the fit derives the canvas size from it.
  canvas->FitToScreen();

  // Made before the panel, so it lies beneath: items get their own clicks, and a click elsewhere
  // lands here and closes the list.
  GameObject* blocker = CreateUIObject("Blocker", list);
  Stretch(RectOf(blocker));
  blocker->AddComponent<Image>()->color = Color::Clear();
  auto* close = blocker->AddComponent<Button>();
  close->transition = Selectable::Transition::None;
  close->onClick.Add(*this, [this](GameObject*) { Hide(); });

  // Below the dropdown, or above it when there is more room there; scrolled when long.
  int count = static_cast<int>(options.size());
  float wanted = itemHeight * static_cast<float>(count);
  float below = area.yMin() / scale;
  float above = (static_cast<float>(Screen::height()) - area.yMax()) / scale;
  // Screen y grows upwards. At scale 1 on a screen 600 high, a dropdown from y 100 to 130 with ten
  // items of height 20 wants 200; below is 100 and above 470, so it opens upwards at full height.
  bool down = wanted <= below || below >= above;
  GameObject* panel = CreateUIObject("List", list);
  RectTransform* panelRect = RectOf(panel);
  panelRect->anchorMin = panelRect->anchorMax = {0, 0};
  // The pivot is on the edge that touches the dropdown, so the panel grows away from it.
  panelRect->pivot = {0, down ? 1.0f : 0.0f};
  panelRect->sizeDelta = {area.width / scale, std::min(wanted, down ? below : above)};
  panelRect->SetAnchoredPosition({area.x / scale, (down ? area.yMin() : area.yMax()) / scale});
  panel->AddComponent<Image>()->color = LIST_COLOR;
  panel->AddComponent<RectMask2D>();
  auto* scroll = panel->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;

  GameObject* content = CreateUIObject("Content", panel);
  RectTransform* contentRect = RectOf(content);
  // Anchored to the panel's top edge and full width, so a list taller than the panel starts at its
  // first item.
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  contentRect->sizeDelta = {0, wanted};
  contentRect->SetAnchoredPosition({0, 0});
  scroll->content = contentRect;

  int fontSize = captionText ? captionText->fontSize : 14;
  for (int i = 0; i < count; ++i) {
    GameObject* item = CreateUIObject("Item " + std::to_string(i) + ": " + options[i].text, content);
    RectTransform* itemRect = RectOf(item);
    itemRect->anchorMin = {0, 1};
    itemRect->anchorMax = {1, 1};
    itemRect->pivot = {0.5f, 1};
    itemRect->sizeDelta = {0, itemHeight};
    // Offsets run down from the top: with height 20, item 2 sits at -40.
    itemRect->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    item->AddComponent<Image>()->color = i == value_ ? CHOSEN_ITEM_COLOR : LIST_COLOR;
    // SetValue runs onValueChanged handlers, which may destroy the dropdown, so the weak reference
    // is tested again before Hide.
    item->AddComponent<Button>()->onClick.Add(*this, [me, i](GameObject*) {
      if (!me) return;
      me->SetValue(i);
      if (me) me->Hide();
    });
    GameObject* label = CreateUIObject("Item Label", item);
    Stretch(RectOf(label));
    auto* text = label->AddComponent<Text>();
    text->text = options[i].text;
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleLeft;
    // Leaves the pointer to the item's image behind the label.
    text->raycastTarget = false;
  }
  list_ = list;
}

void Dropdown::Hide() {
  if (GameObject* list = list_->get()) {
    // Gone for the rest of this frame; freed at its end (a click inside it may be running).
    list->SetActive(false);
    Destroy(list);
  }
  list_->reset();
}

}  // namespace engine
