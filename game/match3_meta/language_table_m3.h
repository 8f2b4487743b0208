#pragma once
// The match-3 language tables: one "id:text" a line. The id is a decimal number (blanks
// around it allowed); the text is what follows the first colon up to a second one, with
// blanks, tabs and carriage returns trimmed. Lines without a colon or a number, and later
// copies of an id, are skipped (and logged) while the others load.
#include <map>
#include <string>
#include <string_view>

using LanguageTableM3 = std::map<int, std::string>;

LanguageTableM3 ParseLanguageTable(std::string_view text);

// The language names that have a table ("English", "French", ...), and the one a POSIX
// locale name ("fr_FR.UTF-8") stands for; English for one without a table.
std::string LanguageOfLocale(std::string_view locale);
// The desktop's language: the first set of LC_ALL, LC_MESSAGES and LANG.
std::string SystemLanguage();
