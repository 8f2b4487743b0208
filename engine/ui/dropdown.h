#pragma once
// A control showing one of several options; a click opens a list of them over
// everything ("Dropdown List": a full-screen "Blocker" that closes it, and one button
// per option named "Item <i>: <text>"). Picking one sets the value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  std::vector<OptionData> options;
  // Shows the chosen option's text.
  WeakRef<Text> captionText;
  // Height of one item of the open list, in canvas units.
  float itemHeight = 40;
  // Raised with the new index when the value changes.
  ResetOnCopy<Event<int>> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the current option's text on the caption.
  void RefreshShownValue();

  bool IsExpanded() const { return static_cast<bool>(*list_); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Dropdown>(*this); }

 private:
  void Set(int index, bool notify);

  int value_ = 0;
  // The open list; a copy starts closed.
  ResetOnCopy<WeakRef<GameObject>> list_;
};

}  // namespace engine
