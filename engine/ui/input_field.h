#pragma once
// A one-line text entry. A press focuses it; while focused it shows a blinking caret after
// the text and takes the typed text and every Backspace (each press and key repeat, in the
// order typed); Return, a press elsewhere or deactivation ends the edit.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Image;
class Text;

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber };

  // Shows the text; kept equal to text().
  WeakRef<Text> textComponent;
  // Shown while the text is empty.
  WeakRef<Graphic> placeholder;
  // The caret: a thin bar in the text's colour after the last character, shown while
  // focused. Made on the first focus as a child "Caret" of the text, unless set.
  WeakRef<Image> caret;
  // Blinks per second; 0 keeps it on.
  float caretBlinkRate = 0.85f;
  // Canvas units.
  float caretWidth = 3;
  // Most characters (not bytes) the text may hold; 0: no limit.
  int characterLimit = 0;
  // IntegerNumber takes digits, and a minus sign at the start.
  ContentType contentType = ContentType::Standard;
  // Raised with the text after each change.
  ResetOnCopy<Event<const std::string&>> onValueChanged;
  // Raised with the text when an edit ends.
  ResetOnCopy<Event<const std::string&>> onEndEdit;

  const std::string& text() const { return text_; }
  // Applies the content type and the limit; raises onValueChanged when the text changes.
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  bool isFocused() const { return focused_; }
  // Whether the caret shows now (focused, and in the lit half of a blink).
  bool caretVisible() const;
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }

 private:
  // `value` as the field holds it: no control characters or malformed UTF-8, none the
  // content type refuses, and cut at the limit.
  std::string Validated(const std::string& value) const;
  void Apply(const std::string& value, bool notify);
  void ShowText();
  // Makes the caret if needed, puts it after the text and shows or hides it.
  void UpdateCaret();

  std::string text_;
  // A copy starts not focused.
  ResetOnCopy<bool> focused_;
  // When the caret was last put back on (focus, a change), unscaled seconds.
  float caretSince_ = 0;
};

}  // namespace engine
