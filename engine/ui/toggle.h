#pragma once
// An on/off control; a click flips it. Toggles in one ToggleGroup are exclusive.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  // Shown while on (the check mark).
  WeakRef<Graphic> graphic;
  // Raised with the new state when it changes.
  ResetOnCopy<Event<bool>> onValueChanged;

  bool isOn() const { return is_on_; }
  // Respects the group: the last toggle on in a group that allows no switch-off stays on.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void Awake() override;
  void OnEnable() override;
  // Keeps the check mark in line when it is assigned after the state was set.
  void LateUpdate() override;
  void OnDestroy() override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowState();

  bool is_on_ = false;
  WeakRef<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
 public:
  // True: the toggle that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ToggleGroup>(*this); }

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // Switches the group's other toggles off.
  void NotifyToggleOn(Toggle* toggle, bool notify);

  // A copy starts with none; copied toggles join it as they wake.
  ResetOnCopy<std::vector<WeakRef<Toggle>>> toggles_;
};

}  // namespace engine
