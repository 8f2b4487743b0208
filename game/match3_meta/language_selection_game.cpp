/*
 * Fills a dropdown with a two-letter code for each entry listed under Localization and turns a
 * pick back into that entry's full name. Start reads the list and shows the current language
 * before it listens for changes; a change then loads the language and records its name in
 * CrosssceneData. The dropdown's index is also the index into cultures, so both must keep the same
 * order and length.
 */
#include "game/match3_meta/language_selection_game.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/resources.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/localization_manager_m3.h"

namespace {

// "English" as "EN": the name's first two letters in upper case.
std::string ShortName(const std::string& language) {
  std::string code = language.substr(0, 2);
  // The cast to unsigned char is needed because std::toupper is undefined for negative char
  // values.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

void LanguageSelectionGame::Start() {
  Dropdown = GetComponent<engine::Dropdown>();
  cultures.clear();
  // Keeps what follows the last slash, so "Localization/French" gives "French". Without a slash,
  // npos + 1 wraps to 0 and the whole path stays.
  for (const std::string& path : engine::Resources::ListFolder("Localization"))
    cultures.push_back(path.substr(path.rfind('/') + 1));
  if (!Dropdown) return;
  Dropdown->options.clear();
  std::vector<std::string> names;
  for (const std::string& language : cultures) names.push_back(ShortName(language));
  Dropdown->AddOptions(names);
  const std::string current = LocalizationManagerM3::GetSystemLanguage(LoadDebugSettings());
  const auto at = std::find(cultures.begin(), cultures.end(), current);
  // A language outside the list shows the first entry.
  Dropdown->SetValueWithoutNotify(at == cultures.end() ? 0 : static_cast<int>(at - cultures.begin()));
  Dropdown->RefreshShownValue();
  Dropdown->onValueChanged.Add(*this, [this](int) { OnChangeLanguage(); });
}

std::string LanguageSelectionGame::GetSelectedLanguage() const {
  if (!Dropdown || cultures.empty()) return "";
  // The empty check above must come first: with no cultures the upper bound would be -1, below the
  // lower one, which std::clamp does not allow.
  const int index = std::clamp(Dropdown->value(), 0, static_cast<int>(cultures.size()) - 1);
  return cultures[static_cast<std::size_t>(index)];
}

void LanguageSelectionGame::OnChangeLanguage() {
  const std::string language = GetSelectedLanguage();
  if (language.empty()) return;
  LocalizationManagerM3::LoadLanguage(language);
  CrosssceneData::selectedLanguage = language;
}
