#pragma once
// The match-3 texts by numeric id, from the table of the player's language
// ("Localization/" + language, English when there is none). The first manager stays for
// the run; each later copy loads the table again and removes itself.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "game/match3_core/debug_settings_m3.h"
#include "game/match3_meta/language_table_m3.h"

class LocalizationManagerM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<LocalizationManagerM3> THIS;
  // The loaded table; none before the first load.
  static inline engine::RuntimeValue<std::optional<LanguageTableM3>> _dic;

  // The table's text for the id; `defaultText` when it is empty or absent; "" while no
  // table, or an empty one, is loaded.
  static std::string GetText(int instanceId, const std::string& defaultText);
  // The language chosen in this run, else the desktop's.
  static std::string GetSystemLanguage(const DebugSettingsM3& debugSettings);
  static void LoadLanguage(const std::string& language);

  void Awake() override;
};
