#pragma once
// A label that takes its text from the language table each time it is shown; the text
// set in the scene is the default. Ids 33 and 45 are set by code and left alone.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/shared/ui_factory.h"

class LocalizeText : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> textObject;
  int instanceID = 0;
  std::string _originalText, _currentText;

  // Sets the id of a label made in code; a label already shown takes its text again.
  void SetInstanceID(int id);

  void Awake() override;
  void OnEnable() override;
};

// A label whose text is the table's text `id`, with `text` as its default.
engine::Text* AddLocalizedLabel(const std::string& name, engine::GameObject* parent, int id, const std::string& text,
                                int fontSize, const game::ui::Place& place);
// Makes the word of a control (its "Label" child) follow the table's text `id`.
void LocalizeWord(engine::GameObject* control, int id);
