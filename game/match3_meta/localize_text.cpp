/*
 * Replaces a label's text with its table entry on each enable, taking the text it finds as the
 * default. The helpers attach the component and set its id in code.
 */
#include "game/match3_meta/localize_text.h"

#include "game/match3_meta/localization_manager_m3.h"

void LocalizeText::Awake() { textObject = GetComponent<engine::Text>(); }

void LocalizeText::OnEnable() {
  if (instanceID == 33 || instanceID == 45 || !textObject) return;
  _originalText = textObject->text;
  _currentText = LocalizationManagerM3::GetText(instanceID, _originalText);
  textObject->text = _currentText;
}

void LocalizeText::SetInstanceID(int id) {
  instanceID = id;
  if (!isActiveAndEnabled() || !textObject) return;
  // OnEnable takes the current text as the default, so the original goes back first; otherwise the
  // previous translation would become the default.
  textObject->text = _originalText;
  OnEnable();
}

engine::Text* AddLocalizedLabel(const std::string& name, engine::GameObject* parent, int id, const std::string& text,
                                int fontSize, const game::ui::Place& place) {
  engine::Text* label = game::ui::CreateLabel(name, parent, text, fontSize, place);
  label->gameObject()->AddComponent<LocalizeText>()->SetInstanceID(id);
  return label;
}

void LocalizeWord(engine::GameObject* control, int id) {
  if (engine::GameObject* word = control->FindChild("Label")) word->AddComponent<LocalizeText>()->SetInstanceID(id);
}
