/*
 * Holds an on/off state, mirrors it onto a graphic and keeps a group's toggles exclusive. Clicks
 * and both setters end in Set, where is_on_ changes. When a toggle goes on, Set calls the group's
 * NotifyToggleOn, which calls Set(false) on the others.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/clone_remap.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  graphic = RemapIntoCopy(graphic, copiedFrom(), gameObject());
  group_ = RemapIntoCopy(group_, copiedFrom(), gameObject());
  if (ToggleGroup* g = group_.get()) g->Register(this);
  ShowState();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowState();
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowState();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    // A toggle that joins while on wins: the members already on go off.
    if (is_on_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  ToggleGroup* g = group_.get();
  // If A is the only toggle on, A's Set(false) returns here with no change and no event.
  if (!value && is_on_ && g && g->isActiveAndEnabled() && !g->allowSwitchOff) {
    bool otherOn = false;
    for (auto& t : *g->toggles_)
      if (t && t.get() != this && t->is_on_) otherOn = true;
    if (!otherOn) return;
  }
  if (value == is_on_) return;
  // Written before the group is told: when B goes on while A is on, A's Set(false) must find B on
  // to get past the check above.
  is_on_ = value;
  ShowState();
  // Listeners of the other toggles run inside NotifyToggleOn and may destroy this one.
  WeakRef<Toggle> self(this);
  if (is_on_ && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  if (notify && self) onValueChanged.Raise(is_on_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.get()) g->SetEnabled(is_on_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& t : *toggles_)
    if (t && t->isOn()) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff() {
  bool saved = allowSwitchOff;
  // Lifted for the loop, or the last toggle on would refuse to go off.
  allowSwitchOff = true;
  for (auto& t : std::vector<WeakRef<Toggle>>(*toggles_))
    if (t) t->SetIsOn(false);
  allowSwitchOff = saved;
}

void ToggleGroup::Register(Toggle* toggle) {
  for (auto& t : *toggles_)
    if (t.get() == toggle) return;
  toggles_->emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Expired references are dropped along with the toggle.
  std::erase_if(*toggles_, [toggle](const WeakRef<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (auto& t : std::vector<WeakRef<Toggle>>(*toggles_)) {
    if (!t || t.get() == toggle || !t->isOn()) continue;
    // The newly-on toggle keeps the group from being empty.
    t->Set(false, notify);
  }
}

}  // namespace engine
