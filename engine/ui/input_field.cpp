/*
 * Keeps one string edited by typing and mirrors it into a label, a placeholder and a blinking
 * caret. New text, typed or set by code, goes through Apply, which filters it with Validated and
 * stops there if nothing changed; otherwise it stores the text, shows it and, if asked, raises the
 * change. Focus is the switch for typing: Update reads input only while focused, and
 * DeactivateInputField is where an edit ends, whether by Return, deselection, disabling or lost
 * interactability.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/clone_remap.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Bytes of the well-formed UTF-8 character at s[i]; 0 when the byte there starts none.
std::size_t CharLength(const std::string& s, std::size_t i) {
  // Unsigned, because a plain char may be negative and the shifts below would then carry its sign.
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so that character takes 2 bytes. A
  // continuation byte fits no pattern and gives 0.
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

// Drops the trailing continuation bytes (10xxxxxx), then the lead byte, so a two-byte character
// goes whole. Empty text stays empty.
void EraseLastChar(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace

std::string InputField::Validated(const std::string& value) const {
  std::string out;
  int count = 0;
  for (std::size_t i = 0; i < value.size();) {
    std::size_t n = CharLength(value, i);
    if (n == 0) {
      ++i;
      continue;
    }
    char c = value[i];
    bool control = n == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
    bool refused = control;
    // The minus sign counts as leading by what was kept, not by its place in the input: "--5"
    // gives "-5" and "12-3" gives "123".
    if (contentType == ContentType::IntegerNumber)
      refused = refused || !(n == 1 && ((c >= '0' && c <= '9') || (c == '-' && out.empty())));
    if (!refused) {
      // Tested after the refusals, so refused characters use up none of the limit.
      if (characterLimit > 0 && count >= characterLimit) break;
      out.append(value, i, n);
      ++count;
    }
    i += n;
  }
  return out;
}

void InputField::SetText(const std::string& value) { Apply(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(value, false); }

void InputField::Apply(const std::string& value, bool notify) {
  std::string valid = Validated(value);
  if (valid == text_) return;
  text_ = std::move(valid);
  caretSince_ = Time::unscaledTime();
  ShowText();
  if (notify) onValueChanged.Raise(text_);
}

void InputField::ShowText() {
  if (Text* t = textComponent.get()) {
    // Typed text shows as typed, never as markup.
    t->supportRichText = false;
    t->text = text_;
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // A repeated call, as from a press and then a selection, does not restart the blink.
  if (!focused_) caretSince_ = Time::unscaledTime();
  focused_ = true;
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls back in returns at the check above and
  // onEndEdit is raised once per edit.
  focused_ = false;
  UpdateCaret();
  onEndEdit.Raise(text_);
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  // At a rate of 0.5 the period is 2 seconds: lit for the first, dark for the second, counted from
  // caretSince_.
  const float period = 1 / caretBlinkRate;
  return std::fmod(Time::unscaledTime() - caretSince_, period) < period / 2;
}

void InputField::UpdateCaret() {
  Text* label = textComponent.get();
  if (!label) return;
  if (!caret) {
    if (!focused_) return;
    GameObject* object = CreateUIObject("Caret", label->gameObject());
    Image* bar = object->AddComponent<Image>();
    // The bar must not catch a press meant for the field.
    bar->raycastTarget = false;
    caret = bar;
  }
  Image* bar = caret.get();
  const bool show = caretVisible();
  if (bar->enabled() != show) bar->SetEnabled(show);
  if (!show) return;
  bar->color = label->color;
  // After the last character, in the label's alignment, a line high.
  auto* area = static_cast<RectTransform*>(label->transform());
  auto* rect = static_cast<RectTransform*>(bar->transform());
  const Rect r = area->rect();
  const float size = static_cast<float>(label->fontSize);
  const float width = Fonts::Current().Measure(text_, size, label->baseStyle().bold);
  const float height = Fonts::Current().LineHeight(size);
  const int a = static_cast<int>(label->alignment);
  // Alignment is read as a 3 by 3 grid, row by row from the top left: 5 is column 2, row 1.
  const int column = a % 3, row = a / 3;
  const float gap = caretWidth;
  // Measured from the label's centre, where the anchors below are put. With a label 200 wide, text
  // 60 and gap 3: left gives -37, centre 33, right 103.
  const float x = column == 0 ? -r.width / 2 + width + gap : column == 1 ? width / 2 + gap : r.width / 2 + gap;
  const float y = row == 0 ? r.height / 2 - height / 2 : row == 1 ? 0 : -r.height / 2 + height / 2;
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {caretWidth, height};
  rect->SetAnchoredPosition({x, y});
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Awake() {
  Selectable::Awake();
  textComponent = RemapIntoCopy(textComponent, copiedFrom(), gameObject());
  placeholder = RemapIntoCopy(placeholder, copiedFrom(), gameObject());
  caret = RemapIntoCopy(caret, copiedFrom(), gameObject());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  // The edit ends with the text kept, so listeners still get it.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  // Backspaces come in the typed text, each press and repeat one '\b', in order.
  std::string edited = text_;
  bool submit = false;
  for (char c : Input::inputString()) {
    if (submit) break;
    if (c == '\b')
      EraseLastChar(edited);
    else if (c == '\n' || c == '\r')
      submit = true;
    else
      edited += c;
  }
  // Applied once for all of the frame's input, so a letter typed and erased within one frame
  // raises nothing. It comes before the edit ends, so onEndEdit gets the final text.
  Apply(edited, true);
  if (submit || Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    return;
  }
  UpdateCaret();
}

}  // namespace engine
