/*
 * Loads a language table into the static _dic, from which texts are looked up without an instance.
 * Awake loads the table before it settles which manager survives, so an extra copy still refreshes
 * the shared texts.
 */
#include "game/match3_meta/localization_manager_m3.h"

#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "game/match3_meta/crossscene_data.h"

std::string LocalizationManagerM3::GetText(int instanceId, const std::string& defaultText) {
  const std::optional<LanguageTableM3>& table = _dic.value();
  if (!table || table->empty()) return "";
  const auto found = table->find(instanceId);
  return found == table->end() || found->second.empty() ? defaultText : found->second;
}

std::string LocalizationManagerM3::GetSystemLanguage(const DebugSettingsM3&) {
  const std::string& chosen = CrosssceneData::selectedLanguage;
  return chosen.empty() ? SystemLanguage() : chosen;
}

void LocalizationManagerM3::LoadLanguage(const std::string& language) {
  std::optional<std::string> text = engine::Resources::LoadText("Localization/" + language);
  if (!text) text = engine::Resources::LoadText("Localization/English");
  // An empty table replaces the old one first, so if neither file loads, GetText returns ""
  // instead of texts in the previous language.
  _dic = LanguageTableM3{};
  if (text) _dic = ParseLanguageTable(*text);
}

void LocalizationManagerM3::Awake() {
  LoadLanguage(GetSystemLanguage(LoadDebugSettings()));
  if (THIS && THIS.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  THIS = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}
