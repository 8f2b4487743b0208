/*
 * Turns the text of a language table into a map from id to string, and picks a language name from
 * the locale variables of the environment. The parser walks the text as views and copies only the
 * values it stores, so the result doesn't depend on the input staying alive. The locale part is
 * separate: SystemLanguage finds a locale name and LanguageOfLocale matches its language code.
 */
#include "game/match3_meta/language_table_m3.h"

#include <charconv>
#include <cstdlib>

#include "engine/log/log.h"

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(BLANKS) - first + 1);
}

struct LocaleLanguage {
  std::string_view code;
  const char* language;
};
constexpr LocaleLanguage LANGUAGES[] = {{"en", "English"}, {"fr", "French"}, {"de", "German"}, {"es", "Spanish"}};

}  // namespace

LanguageTableM3 ParseLanguageTable(std::string_view text) {
  // A UTF-8 byte order mark would otherwise stick to the first id and make that line fail as a
  // number.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  LanguageTableM3 table;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Without this case npos + 1 would wrap to 0 and the same
    // text would be read forever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (Trim(line).empty()) continue;
    const auto colon = line.find(':');
    const std::string_view idText = Trim(line.substr(0, colon));
    int id = 0;
    // from_chars stops at the first character that is no digit, so "12x" yields 12 without an
    // error. The check that rest reached the end rejects it; a number too large for int is caught
    // by error.
    const auto [rest, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (colon == std::string_view::npos || idText.empty() || error != std::errc() ||
        rest != idText.data() + idText.size()) {
      engine::Log::Warning("language table: line " + std::to_string(lineNumber) + " is no id:text; skipped");
      continue;
    }
    std::string_view value = line.substr(colon + 1);
    // For "7: Play : note" this stores "Play" under 7. An empty text is stored too.
    value = Trim(value.substr(0, value.find(':')));
    if (!table.emplace(id, std::string(value)).second)
      engine::Log::Warning("language table: id " + std::to_string(id) + " again on line " +
                           std::to_string(lineNumber) + "; the first one stays");
  }
  return table;
}

std::string LanguageOfLocale(std::string_view locale) {
  // "de_DE@euro" is cut to "de". "C.UTF-8" is cut to "C", which matches no entry and so gives
  // English.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const LocaleLanguage& entry : LANGUAGES)
    if (entry.code == code) return entry.language;
  return "English";
}

std::string SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C gives
    // English even when LANG is fr_FR.
    if (value && *value) return LanguageOfLocale(value);
  }
  return "English";
}
