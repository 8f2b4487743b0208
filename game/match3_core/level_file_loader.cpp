/*
 * Turns the text of level and target files into records, and records back into text. The loaders
 * share one path: check the size, parse the JSON, run a read function over the document, then hand
 * back either the record or a refusal. They differ in the subject that starts their messages and
 * in the read function they pass. The writers build ordered JSON, so keys come out in the order
 * they were added, and share one layout routine.
 */
#include "game/match3_core/level_file_loader.h"

#include "engine/log/log.h"
#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

namespace {

// Reports each unknown field once, shortened so that a damaged file cannot flood the log.
void WarnUnknownFields(const LevelReadContext& context) {
  if (context.unknownFields.empty()) return;
  constexpr std::size_t SHOWN = 8;
  std::string text = context.subject + ": ignored unknown fields:";
  for (std::size_t i = 0; i < context.unknownFields.size() && i < SHOWN; ++i) {
    text += ' ';
    // Copies at most 80 characters of the name; a shorter one is taken whole.
    text.append(context.unknownFields[i], 0, 80);
  }
  // With 11 unknown fields, 8 are listed and the text ends in "and 3 more".
  if (context.unknownFields.size() > SHOWN) {
    text += " and " + std::to_string(context.unknownFields.size() - SHOWN) + " more";
  }
  engine::Log::Warning(text);
}

// Read gets a reader on the document's root and returns a T or throws LevelFileError. That error
// and a parse error both end as a refused result, so callers of the loaders see them as a message
// and not as an exception.
template <class T, class Read>
LevelLoadResult<T> Load(std::string subject, std::string_view text, Read read) {
  LevelReadContext context{std::move(subject), {}};
  std::string error;
  // Checked before parsing, because the parsed document takes memory in proportion to the text.
  if (text.size() > MAX_FILE_BYTES) {
    error = context.subject + ": file of " + std::to_string(text.size()) + " bytes, more than the " +
            std::to_string(MAX_FILE_BYTES) + " allowed";
  } else {
    // Declared outside the try because the readers only point into it; it has to live until read
    // has returned its value.
    nlohmann::json document;
    try {
      document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      error = context.subject + ": not valid JSON (truncated or damaged): " + e.what();
    }
    if (error.empty()) {
      try {
        T value = read(LevelJsonReader(document, context));
        // Reached only when the whole record was read, so a refused file logs its error without
        // the unknown-field warning.
        WarnUnknownFields(context);
        return LevelLoadResult<T>::Ok(std::move(value));
      } catch (const LevelFileError& e) {
        error = e.what();
      }
    }
  }
  engine::Log::Error(error);
  return LevelLoadResult<T>::Refused(std::move(error));
}

std::string LevelSubject(int levelNum) { return "Level " + std::to_string(levelNum); }

// Indented JSON, with every value that fits on a short line written on one: a square
// takes one line, so a board reads row by row.
void Pretty(const nlohmann::ordered_json& j, int indent, std::string& out) {
  constexpr std::size_t LINE = 110;
  std::string flat = j.dump();
  // The limit covers the indent and the value, not a key before it: 100 characters at indent 8
  // make 108 and stay on one line, at indent 12 they make 112 and are split. Scalars and empty
  // containers have nothing to split, so they are written flat at any length.
  if (flat.size() + static_cast<std::size_t>(indent) <= LINE || !j.is_structured() || j.empty()) {
    out += flat;
    return;
  }
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  out += j.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += inner;
    // Dumping the key as a JSON string adds its quotes and escapes. The library allows key() only
    // on object iterators, hence the test.
    if (j.is_object()) out += nlohmann::ordered_json(it.key()).dump() + ": ";
    Pretty(*it, indent + 2, out);
  }
  out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (j.is_object() ? "}" : "]");
}

std::string Dump(const nlohmann::ordered_json& j) {
  std::string out;
  Pretty(j, 0, out);
  return out + "\n";
}

}  // namespace

std::string LevelResourcePath(int levelNum) { return "Levels/Level_" + std::to_string(levelNum); }

std::string TargetLevelResourcePath(int levelNum) { return "Levels/Targets/TargetLevel" + std::to_string(levelNum); }

LevelLoadResult<LevelContainer> LoadLevelContainer(int levelNum, std::string_view text) {
  return Load<LevelContainer>(LevelSubject(levelNum), text, [levelNum](const LevelJsonReader& in) {
    // Runs before Child so that unknown keys beside levelData are noted as well.
    in.ExpectObject({"levelData"});
    return LevelContainer{ReadLevelData(in.Child("levelData"), levelNum)};
  });
}

LevelLoadResult<LevelScriptable> LoadLevelScriptable(std::string_view text) {
  return Load<LevelScriptable>(std::string(LEVEL_LIST_RESOURCE_PATH), text, [](const LevelJsonReader& in) {
    in.ExpectObject({"levels"});
    const LevelJsonReader levels = in.Child("levels");
    LevelScriptable list;
    // The count is refused here, before any level is read.
    const std::size_t count = levels.ExpectArray(MAX_LEVELS_IN_LIST);
    for (std::size_t i = 0; i < count; ++i) {
      list.levels.push_back(ReadLevelData(levels.Element(i), static_cast<int>(i) + 1));
    }
    return list;
  });
}

LevelLoadResult<TargetLevel> LoadTargetLevel(int levelNum, std::string_view text) {
  // For level 3 the subject reads "TargetLevel3 (goals of level 3)".
  return Load<TargetLevel>("TargetLevel" + std::to_string(levelNum) + " (goals of level " + std::to_string(levelNum) + ")",
                           text, ReadTargetLevel);
}

LevelLoadResult<TargetEditorScriptable> LoadTargetEditorScriptable(std::string_view text) {
  return Load<TargetEditorScriptable>(std::string(TARGET_EDITOR_RESOURCE_PATH), text, ReadTargetEditorScriptable);
}

std::string WriteLevelContainer(const LevelContainer& container) {
  nlohmann::ordered_json j;
  j["levelData"] = ToJson(container.levelData);
  return Dump(j);
}

std::string WriteLevelScriptable(const LevelScriptable& list) {
  nlohmann::ordered_json j;
  // The reference is to the array inside j, so the loop fills the document directly, and an empty
  // list is written as [] and not null. Adding another key to j could move its entries and leave
  // the reference dangling.
  auto& levels = j["levels"] = nlohmann::ordered_json::array();
  for (const auto& level : list.levels) levels.push_back(ToJson(level));
  return Dump(j);
}

std::string WriteTargetLevel(const TargetLevel& level) { return Dump(ToJson(level)); }

std::string WriteTargetEditorScriptable(const TargetEditorScriptable& list) { return Dump(ToJson(list)); }
