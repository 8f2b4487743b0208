#pragma once
// The optional language choice: a dropdown of the languages that have a table (EN, FR,
// ...), showing the current one; a choice loads its table and is kept for the run.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/dropdown.h"

class LanguageSelectionGame : public engine::Behaviour {
 public:
  // The languages with a table, by name ("English", "French", ...), in the dropdown's order.
  std::vector<std::string> cultures;
  engine::WeakRef<engine::Dropdown> Dropdown;

  std::string GetSelectedLanguage() const;
  void OnChangeLanguage();

  void Start() override;
};
