/*
 * Walks a parsed JSON document and turns its nodes into checked values. A reader is a small cursor
 * that points to a node and to the shared context, and carries its own path and cell text;
 * stepping down returns a new cursor and leaves the old one as it was. The document and the
 * context must therefore outlive the readers. The Read functions check one node's type and range,
 * and failures go through Fail, which throws, so a returned value has passed its checks. The Json
 * functions write the forms that the Read functions accept.
 */
#include "game/match3_core/level_json_reader.h"

#include <algorithm>
#include <cmath>

namespace {

std::string TypeName(const nlohmann::json& j) {
  // Also true for unsigned numbers, so both kinds of integer get the same wording.
  if (j.is_number_integer()) return "an integer";
  if (j.is_number_float()) return "a fractional number";
  if (j.is_boolean()) return "a boolean";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array";
  if (j.is_object()) return "an object";
  return "null";
}

// Strings in level files are names; anything longer is not one of ours.
constexpr std::size_t MAX_NAME_LENGTH = 256;

}  // namespace

// The root has an empty path, which Fail prints as "file".
LevelJsonReader::LevelJsonReader(const nlohmann::json& node, LevelReadContext& context)
    : LevelJsonReader(node, context, "", "") {}

LevelJsonReader::LevelJsonReader(const nlohmann::json& node, LevelReadContext& context, std::string path,
                                 std::string cell)
    : node_(&node), context_(&context), path_(std::move(path)), cell_(std::move(cell)) {}

bool LevelJsonReader::Has(std::string_view key) const {
  return node_->is_object() && node_->find(key) != node_->end();
}

LevelJsonReader LevelJsonReader::Child(std::string_view key) const {
  // Built before the checks because a missing key is reported under the child's path, while a node
  // of the wrong type is reported under this reader's own.
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!node_->is_object()) Fail("expected an object, found " + TypeName(*node_));
  auto it = node_->find(key);
  if (it == node_->end()) {
    // A temporary reader that exists only to carry the child's path; Fail does not look at the
    // node. The text {} for level 3 gives "Level 3: levelData: missing".
    LevelJsonReader(*node_, *context_, path, cell_).Fail("missing");
  }
  return LevelJsonReader(*it, *context_, std::move(path), cell_);
}

LevelJsonReader LevelJsonReader::Element(std::size_t index) const {
  // No bounds check here: index must be below the count that ExpectArray returned.
  return LevelJsonReader((*node_)[index], *context_, path_ + "[" + std::to_string(index) + "]", cell_);
}

LevelJsonReader LevelJsonReader::AtCell(int row, int col) const {
  // The path stays the same; Child and Element pass the cell on, so messages from deeper values
  // name it too.
  return LevelJsonReader(*node_, *context_, path_, std::to_string(row) + "," + std::to_string(col));
}

void LevelJsonReader::ExpectObject(std::initializer_list<std::string_view> knownKeys) const {
  if (!node_->is_object()) Fail("expected an object, found " + TypeName(*node_));
  for (const auto& [key, value] : node_->items()) {
    if (std::find(knownKeys.begin(), knownKeys.end(), key) == knownKeys.end()) {
      // Noted and not thrown, so reading goes on and the loader can report the names at the end.
      context_->unknownFields.push_back(path_.empty() ? key : path_ + "." + key);
    }
  }
}

std::size_t LevelJsonReader::ExpectArray(std::size_t maxCount) const {
  if (!node_->is_array()) Fail("expected an array, found " + TypeName(*node_));
  // Refusing here comes before callers such as ReadList reserve memory or loop by the count.
  if (node_->size() > maxCount) {
    Fail(std::to_string(node_->size()) + " entries, more than the " + std::to_string(maxCount) + " allowed");
  }
  return node_->size();
}

// A root that is an array where an object is expected gives "Level 3: file: expected an object,
// found an array".
void LevelJsonReader::Fail(std::string_view problem) const {
  std::string message = context_->subject + ": " + (path_.empty() ? "file" : path_);
  if (!cell_.empty()) message += " (cell " + cell_ + ")";
  message += ": ";
  message += problem;
  throw LevelFileError(message);
}

int ReadInt(const LevelJsonReader& in, int min, int max) {
  const nlohmann::json& j = in.node();
  // The parser stores 5.0 as a floating-point number, so it is refused even though its value is
  // whole.
  if (!j.is_number_integer()) in.Fail("expected an integer, found " + TypeName(j));
  // Unsigned values above the signed range stand for themselves, not wrapped.
  const long long value = j.is_number_unsigned() && j.get<unsigned long long>() > 0x7fffffffffffffffULL
                              ? std::numeric_limits<long long>::max()
                              : j.get<long long>();
  if (value < min) {
    // With min 0, -1 reads "negative value -1"; with min 3, 2 reads "value 2 below the minimum 3".
    in.Fail(value < 0 && min >= 0 ? "negative value " + std::to_string(value)
                                  : "value " + std::to_string(value) + " below the minimum " + std::to_string(min));
  }
  if (value > max) in.Fail("value " + std::to_string(value) + " above the maximum " + std::to_string(max));
  // Loses nothing, as the value now lies between two int bounds.
  return static_cast<int>(value);
}

bool ReadBool(const LevelJsonReader& in) {
  if (!in.node().is_boolean()) in.Fail("expected a boolean, found " + TypeName(in.node()));
  return in.node().get<bool>();
}

float ReadFloat(const LevelJsonReader& in) {
  // Integers pass too, so a file may hold 1 for 1.0.
  if (!in.node().is_number()) in.Fail("expected a number, found " + TypeName(in.node()));
  const double value = in.node().get<double>();
  // Tested as a double, because converting a value beyond float's range is undefined: 1e39 is
  // finite here but above the float maximum of about 3.4e38.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    in.Fail("number out of range");
  }
  return static_cast<float>(value);
}

std::string ReadString(const LevelJsonReader& in) {
  if (!in.node().is_string()) in.Fail("expected a string, found " + TypeName(in.node()));
  // Taken by reference so that an overlong text is refused before it is copied.
  const auto& text = in.node().get_ref<const std::string&>();
  if (text.size() > MAX_NAME_LENGTH) {
    in.Fail("text of " + std::to_string(text.size()) + " characters, longer than " +
            std::to_string(MAX_NAME_LENGTH));
  }
  return text;
}

std::string ReadResourceName(const LevelJsonReader& in) {
  if (in.IsNull()) return {};
  return ReadString(in);
}

glm::ivec2 ReadGridPosition(const LevelJsonReader& in, int min, int max) {
  // ExpectArray refuses a longer array with its own message, and the comparison catches a shorter
  // one: three entries give "3 entries, more than the 2 allowed", one gives "expected [x, y]".
  if (in.ExpectArray(2) != 2) in.Fail("expected [x, y]");
  // Braces evaluate left to right, so when both coordinates are bad the message names x.
  return {ReadInt(in.Element(0), min, max), ReadInt(in.Element(1), min, max)};
}

engine::Vector2 ReadVector2(const LevelJsonReader& in) {
  if (in.ExpectArray(2) != 2) in.Fail("expected [x, y]");
  return {ReadFloat(in.Element(0)), ReadFloat(in.Element(1))};
}

engine::Rect ReadRect(const LevelJsonReader& in) {
  if (in.ExpectArray(4) != 4) in.Fail("expected [x, y, width, height]");
  return {ReadFloat(in.Element(0)), ReadFloat(in.Element(1)), ReadFloat(in.Element(2)), ReadFloat(in.Element(3))};
}

// Called by ReadEnum when neither a name nor a number matched. An integer is shown as written, a
// string in quotes and cut to 40 characters, anything else by its type: 7 for LIMIT gives "not a
// LIMIT member (a name or 0..1): 7".
void FailEnum(const LevelJsonReader& in, std::string_view typeName, int count) {
  const nlohmann::json& j = in.node();
  std::string found = j.is_number_integer() ? j.dump() : TypeName(j);
  if (j.is_string()) {
    const auto& text = j.get_ref<const std::string&>();
    found = "\"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"");
  }
  in.Fail("not a " + std::string(typeName) + " member (a name or 0.." + std::to_string(count - 1) + "): " + found);
}

nlohmann::ordered_json GridPositionJson(const glm::ivec2& p) { return nlohmann::ordered_json::array({p.x, p.y}); }

nlohmann::ordered_json Vector2Json(const engine::Vector2& v) { return nlohmann::ordered_json::array({v.x, v.y}); }

// Keep this order in step with ReadRect, which tells the four numbers apart only by position.
nlohmann::ordered_json RectJson(const engine::Rect& r) {
  return nlohmann::ordered_json::array({r.x, r.y, r.width, r.height});
}

nlohmann::ordered_json ResourceNameJson(const std::string& name) {
  // The counterpart of ReadResourceName: null and "" in a file both read as the empty name, and
  // both are written back as null.
  if (name.empty()) return nullptr;
  return name;
}
