/*
 * Keeps one target slot in step with the goal bound to it and tells other code where that slot
 * lies in the world. Slots enter a per-runtime list on waking and leave it on destruction, and
 * position lookups search that list. Once bound, Update copies the goal's count into the text, and
 * a repeating routine picks the mark from that same text.
 */
#include "game/match3_meta/target_gui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/target_counter.h"

namespace {

struct TargetGUISlots : engine::Service {
  std::vector<engine::WeakRef<TargetGUI>> slots;
};

std::vector<engine::WeakRef<TargetGUI>>& List() {
  return engine::Runtime::Current()->GetService<TargetGUISlots>().slots;
}

void Show(const engine::WeakRef<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void TargetGUI::Awake() { List().emplace_back(this); }

void TargetGUI::OnDestroy() {
  // Expired references are swept out along with this slot's own entry.
  std::erase_if(List(), [this](const engine::WeakRef<TargetGUI>& s) { return !s || s.get() == this; });
}

void TargetGUI::OnEnable() {
  Show(check, false);
  Show(uncheck, false);
  StartRoutine(Marks());
}

void TargetGUI::Update() {
  // The goal is held weakly, so once it is gone the last count simply stays on screen.
  if (!subTargetContainer.expired()) UpdateText();
}

std::vector<TargetGUI*> TargetGUI::Slots() {
  std::vector<TargetGUI*> out;
  for (const auto& slot : List())
    if (slot) out.push_back(slot.get());
  return out;
}

void TargetGUI::SetSprite(std::shared_ptr<engine::Sprite> s) {
  sprite = std::move(s);
  if (engine::Image* picture = image.get()) {
    picture->sprite = sprite;
    picture->preserveAspect = true;
    picture->SetEnabled(sprite != nullptr);
  }
}

void TargetGUI::BindTargetGUI(const std::shared_ptr<TargetCounter>& counter) {
  if (!counter) return;
  subTargetContainer = counter;
  boundGoals.push_back(counter);
  counter->BindGUI(this);
  if (!counter->extraObject.empty()) color = counter->color;
  if (text) text->text = std::to_string(counter->GetCount(false));
}

void TargetGUI::UpdateText() {
  auto counter = subTargetContainer.lock();
  if (!counter || !text) return;
  std::string shown = std::to_string(counter->GetCount(true));
  // The text is written just when the count differs, not on every frame.
  if (text->text != shown) text->text = std::move(shown);
}

engine::Routine TargetGUI::Marks() {
  for (;;) {
    co_await engine::Seconds(MARK_SECONDS);
    const GameStateM3 state = LevelManagerM3::GetGameStatus();
    // Done is read from the shown text, so a count of 0 gets the check even when the game state is
    // a failed one. The choice is made afresh each round: if the count rises from 0 again, the
    // check goes and the number returns.
    const bool done = text && text->text == "0";
    const bool failed = !done && (state == GameStateM3::PreFailed || state == GameStateM3::GameOver);
    Show(check, done);
    Show(uncheck, failed);
    if (text) text->SetEnabled(!done && !failed);
  }
}

engine::Vector2 TargetGUI::WorldPosition() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  engine::Camera* camera = engine::Camera::main();
  if (rect && camera) {
    const engine::Rect screen = rect->ScreenRect();
    // The slot's screen centre is turned into a world point; without a rect or a main camera the
    // plain transform position is used.
    const engine::Vector3 at = camera->ScreenToWorldPoint({screen.center().x, screen.center().y, 0});
    return {at.x, at.y};
  }
  const engine::Vector3 at = transform()->position();
  return {at.x, at.y};
}

engine::Vector2 TargetGUI::GetTargetGUIPosition(const std::string& spriteName) {
  // The slot list belongs to the current runtime, so this test must come before Slots().
  if (!engine::Runtime::Current()) return {0, 0};
  const std::vector<TargetGUI*> slots = Slots();
  if (slots.empty()) return {0, 0};
  auto shows = [&](TargetGUI* slot) {
    return slot->gameObject()->activeInHierarchy() && slot->sprite && slot->sprite->name == spriteName;
  };
  const auto found = std::find_if(slots.begin(), slots.end(), shows);
  return (found != slots.end() ? *found : slots.front())->WorldPosition();
}
