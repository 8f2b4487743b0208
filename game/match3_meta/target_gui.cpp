#include "game/match3_meta/target_gui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game/match3_core/target_counter.h"

namespace {

struct TargetGUISlots : engine::Service {
  std::vector<engine::WeakRef<TargetGUI>> slots;
};

std::vector<engine::WeakRef<TargetGUI>>& List() {
  return engine::Runtime::Current()->GetService<TargetGUISlots>().slots;
}

}  // namespace

void TargetGUI::Awake() { List().emplace_back(this); }

void TargetGUI::OnDestroy() {
  std::erase_if(List(), [this](const engine::WeakRef<TargetGUI>& s) { return !s || s.get() == this; });
}

std::vector<TargetGUI*> TargetGUI::Slots() {
  std::vector<TargetGUI*> out;
  for (const auto& slot : List())
    if (slot) out.push_back(slot.get());
  return out;
}

void TargetGUI::BindTargetGUI(const std::shared_ptr<TargetCounter>& counter) {
  if (!counter) return;
  subTargetContainer = counter;
  boundGoals.push_back(counter);
  counter->BindGUI(this);
  if (!counter->extraObject.empty()) color = counter->color;
}

engine::Vector2 TargetGUI::GetTargetGUIPosition(const std::string& spriteName) {
  if (!engine::Runtime::Current()) return {0, 0};
  const std::vector<TargetGUI*> slots = Slots();
  if (slots.empty()) return {0, 0};
  auto shows = [&](TargetGUI* slot) {
    return slot->gameObject()->activeInHierarchy() && slot->sprite && slot->sprite->name == spriteName;
  };
  const auto found = std::find_if(slots.begin(), slots.end(), shows);
  const engine::Vector3 at = (found != slots.end() ? *found : slots.front())->transform()->position();
  return {at.x, at.y};
}
