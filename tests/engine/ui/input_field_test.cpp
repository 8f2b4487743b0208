/*
 * Drives an input field through simulated presses, typed text and keys, and checks its text, its
 * focus, its caret and what its listeners hear. The fixture builds one field on a canvas and
 * records value changes and ended edits in two lists. Input is queued on the runtime and takes
 * effect when a frame is stepped, so several events queued before one step share a frame. A test
 * normally clicks the field to focus it before it types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;
using test::MakeElement;

// The baby's name field: a label, a placeholder and listeners that record what they get.
class InputFieldTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the canvas already exists. The label and placeholder are
  // children of the field and would lie over it; with their raycasts off, the press lands on the
  // field's own image.
  void SetUp() override {
    GameObject* g = MakeElement("Name_Field", canvas, {0, 200}, {400, 80});
    g->AddComponent<Image>();
    field = g->AddComponent<InputField>();
    label = MakeElement("Name_Text", g, {0, 0}, {380, 60})->AddComponent<Text>();
    label->raycastTarget = false;
    placeholder = MakeElement("Name_Placeholder", g, {0, 0}, {380, 60})->AddComponent<Text>();
    placeholder->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = placeholder;
    // Each listener appends what it gets, so the tests can check the number and order of calls as
    // well as the last value.
    field->onValueChanged.Add(*field, [this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add(*field, [this](const std::string& s) { ends.push_back(s); });
  }
  // Queues the text and then steps one frame so that the field can read it. A whole string arrives
  // in one frame and, as the tests show, gives one change and not one for each letter.
  void Type(const std::string& utf8) {
    rt.runtime().input().Text(utf8);
    rt.Step();
  }

  // Before the runtime: a field still focused when the scene goes ends its edit.
  std::vector<std::string> changes, ends;
  TestRuntime rt;
  // MakeCanvas() runs while the fixture is being built and needs the runtime, so this stays below
  // rt.
  GameObject* canvas = MakeCanvas();
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* placeholder = nullptr;
};

TEST_F(InputFieldTest, TypingIsTakenOnlyWhileFocused) {
  // With nothing focused the text is dropped and not kept for later: the field holds just "Mia"
  // after the click, and one change is recorded.
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(rt.Click("Name_Field"));
  EXPECT_TRUE(field->isFocused());
  Type("Mia");
  EXPECT_EQ(field->text(), "Mia");
  EXPECT_EQ(label->text, "Mia");
  EXPECT_FALSE(placeholder->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Mia"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  rt.Click("Name_Field");
  Type("Zoë");
  // Zoë is three characters in four bytes, so a limit of 4 has room for one more é and the other
  // two are dropped. A limit in bytes would have had no room left.
  Type("ééé");
  EXPECT_EQ(field->text(), "Zoëé");
  // Each backspace takes a whole character: é and ë go as two bytes each, never leaving half of
  // one behind.
  rt.PressKey(KeyCode::Backspace);
  rt.PressKey(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Zo");
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëé", "Zoë", "Zo"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnce) {
  rt.Click("Name_Field");
  Type("Leo");
  rt.PressKey(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Leo"}));
  // The edit is over, so this letter must not reach the field.
  Type("x");
  EXPECT_EQ(field->text(), "Leo");
  // Pressing the field again focuses it again although it is still selected.
  rt.Click("Name_Field");
  Type("n");
  EXPECT_EQ(field->text(), "Leon");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndStillActs) {
  int clicks = 0;
  MakeButton("Button_Ok", canvas, {0, -200}, {200, 80}, &clicks);
  rt.Click("Name_Field");
  Type("Ava");
  // One press does two things: it takes the focus from the field, which ends the edit, and it
  // clicks the button.
  rt.Click("Button_Ok");
  EXPECT_EQ(ends, (std::vector<std::string>{"Ava"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(field->isFocused());
  // A press on empty space ends an edit too.
  rt.Click("Name_Field");
  rt.Tap({5, 5});
  // The second edit changed nothing and is still reported, so listeners must expect an end with
  // the same text.
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, HidingTheFieldWhileEditingKeepsTheText) {
  rt.Click("Name_Field");
  Type("Ben");
  field->gameObject()->SetActive(false);
  // No frame is stepped after the hiding, so the edit has to end within SetActive itself.
  EXPECT_EQ(ends, (std::vector<std::string>{"Ben"}));
  EXPECT_EQ(field->text(), "Ben");
}

TEST_F(InputFieldTest, TheContentTypeAndLimitApplyToTypedAndSetText) {
  // A limit of 0 means no limit, as the cases with longer text show.
  struct Case {
    InputField::ContentType type;
    int limit;
    std::string input, expected;
  };
  // A minus is kept only in front: "-12a3-4" loses the a and the second minus. Dropped characters
  // do not use up the limit, so "9-876" with a limit of 3 still gives "987". The last case keeps
  // two characters of three bytes each, six bytes under a limit of 2.
  const Case cases[] = {
      {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
      {InputField::ContentType::IntegerNumber, 3, "9-876", "987"},
      {InputField::ContentType::Standard, 0, "a\x01\tb\x7F", "ab"},
      // Malformed UTF-8 is dropped, never stored.
      {InputField::ContentType::Standard, 0, "a\xFF\xC3z", "az"},
      {InputField::ContentType::Standard, 2, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    field->contentType = c.type;
    field->characterLimit = c.limit;
    field->SetText(c.input);
    EXPECT_EQ(field->text(), c.expected);
    // Typing appends, so the text from SetText has to go first; otherwise a limited field would
    // already be full.
    field->SetTextWithoutNotify("");
    rt.Click("Name_Field");
    Type(c.input);
    EXPECT_EQ(field->text(), c.expected);
    // Ends the edit so that the next case begins unfocused, as this one did.
    field->DeactivateInputField();
    field->SetTextWithoutNotify("");
  }
}

TEST_F(InputFieldTest, ANonInteractableFieldDoesNotFocus) {
  field->interactable = false;
  rt.Click("Name_Field");
  EXPECT_FALSE(field->isFocused());
  Type("x");
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, EveryBackspaceCountsEvenSeveralInOneFrame) {
  rt.Click("Name_Field");
  Type("Rosalind");
  InputState& in = rt.runtime().input();
  // Two quick presses that land in the same frame.
  in.KeyDown(KeyCode::Backspace);
  in.KeyUp(KeyCode::Backspace);
  in.KeyDown(KeyCode::Backspace);
  in.KeyUp(KeyCode::Backspace);
  rt.Step();
  // Two presses take the n and the d. A field that asked only whether the key went down this frame
  // would erase one letter.
  EXPECT_EQ(field->text(), "Rosali");
  // A held key: the press, then the system's repeats, each one more erased.
  in.KeyDown(KeyCode::Backspace);
  rt.Step();
  in.KeyRepeat(KeyCode::Backspace);
  in.KeyRepeat(KeyCode::Backspace);
  rt.Step();
  in.KeyRepeat(KeyCode::Backspace);
  // The release shares a frame with the last repeat and must not cancel it. One press and three
  // repeats erase four letters, from "Rosali" to "Ro".
  in.KeyUp(KeyCode::Backspace);
  rt.Step();
  EXPECT_EQ(field->text(), "Ro");
  // Typing and erasing in one frame keep their order.
  in.Text("sy");
  in.KeyDown(KeyCode::Backspace);
  in.KeyUp(KeyCode::Backspace);
  in.Text("e");
  rt.Step();
  // "Ro" grows to "Rosy", loses the y and gains an e. Handling all text before all keys would give
  // "Rosy" instead.
  EXPECT_EQ(field->text(), "Rose");
}

TEST_F(InputFieldTest, ARepeatIsNoNewPressOfItsKey) {
  InputState& in = rt.runtime().input();
  in.KeyDown(KeyCode::A);
  rt.Step();
  // A key counts as newly down for the frame of its press; the repeat in the next frame leaves it
  // held but not new.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  in.KeyRepeat(KeyCode::A);
  rt.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::inputString(), "") << "letters come as typed text, not as key repeats";
}

TEST_F(InputFieldTest, AFocusedFieldShowsABlinkingCaretAfterItsText) {
  // Centred text grows both ways, so the caret moves right by about half of the added width.
  label->alignment = TextAnchor::MiddleCenter;
  label->fontSize = 30;
  EXPECT_FALSE(field->caret) << "no caret before the first focus";
  rt.Click("Name_Field");
  ASSERT_TRUE(field->caret);
  Image* caret = field->caret.get();
  EXPECT_EQ(caret->gameObject()->name, "Caret");
  EXPECT_EQ(caret->gameObject()->parent(), label->gameObject());
  // The caret lies over the field and must not take presses meant for it.
  EXPECT_FALSE(caret->raycastTarget);
  EXPECT_TRUE(field->caretVisible());
  EXPECT_TRUE(caret->enabled());
  // Reads the position afresh on each call, so the same expression serves before and after typing.
  auto x = [&] { return static_cast<RectTransform*>(caret->transform())->anchoredPosition().x; };
  const float empty = x();
  Type("Mia");
  EXPECT_GT(x(), empty + 20) << "after the text, which grew";
  const float mia = x();
  Type("mi");
  EXPECT_GT(x(), mia);
  EXPECT_EQ(caret->color, label->color);
  // It blinks: off for the second half of each period, on again after it.
  const double period = 1 / field->caretBlinkRate;
  // The waits add up to 0.6, 1.1 and 1.65 periods, which fall in an off half, an on half and an
  // off half again.
  rt.Advance(period * 0.6);
  EXPECT_FALSE(field->caretVisible());
  EXPECT_FALSE(caret->enabled());
  rt.Advance(period * 0.5);
  EXPECT_TRUE(caret->enabled());
  // Typing puts it back on at once.
  rt.Advance(period * 0.55);
  // The wait before this left the caret in its off half, so finding it on shows that typing did
  // it.
  Type("a");
  EXPECT_TRUE(caret->enabled());
  // No caret once the edit ends.
  rt.PressKey(KeyCode::Return);
  EXPECT_FALSE(caret->enabled());
}

}  // namespace
}  // namespace engine
