#pragma once
// Typed reading of match-3 level and target files. Each value is read through a
// LevelJsonReader that knows where it stands in the file, so that anything the game
// could not use (a wrong type, a missing field, an unknown member, a size out of
// range) is refused with a message naming the file's subject, the field and the cell.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "game/match3_core/level_data_enums.h"

// A refusal; the loader turns it into its error result.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is being read: the subject every message starts with ("Level 3") and the
// unknown fields met on the way, which are ignored but reported once.
struct LevelReadContext {
  std::string subject;
  std::vector<std::string> unknownFields;
};

class LevelJsonReader {
 public:
  LevelJsonReader(const nlohmann::json& node, LevelReadContext& context);

  const nlohmann::json& node() const { return *node_; }
  bool IsNull() const { return node_->is_null(); }

  // Whether an object node holds the key (a null value counts as present).
  bool Has(std::string_view key) const;
  // The value under key; refuses when it is missing.
  LevelJsonReader Child(std::string_view key) const;
  LevelJsonReader Element(std::size_t index) const;
  // The same node, with messages below it naming the board cell.
  LevelJsonReader AtCell(int row, int col) const;

  // Refuses a node that is not an object; keys outside knownKeys are noted.
  void ExpectObject(std::initializer_list<std::string_view> knownKeys) const;
  // Refuses a node that is not an array of at most maxCount entries; returns its size.
  std::size_t ExpectArray(std::size_t maxCount) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  // Reads key with read(child) when present; an absent key keeps the construction value.
  template <class Read>
  void Optional(std::string_view key, Read read) const {
    if (Has(key)) read(Child(key));
  }

 private:
  LevelJsonReader(const nlohmann::json& node, LevelReadContext& context, std::string path, std::string cell);

  const nlohmann::json* node_;
  LevelReadContext* context_;
  std::string path_;
  std::string cell_;
};

int ReadInt(const LevelJsonReader& in, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max());
bool ReadBool(const LevelJsonReader& in);
float ReadFloat(const LevelJsonReader& in);
std::string ReadString(const LevelJsonReader& in);
// A resource name or null; null reads as the empty name, which means none.
std::string ReadResourceName(const LevelJsonReader& in);
// [x, y] with each coordinate in min..max.
glm::ivec2 ReadGridPosition(const LevelJsonReader& in, int min, int max);
engine::Vector2 ReadVector2(const LevelJsonReader& in);
// [x, y, width, height]
engine::Rect ReadRect(const LevelJsonReader& in);
[[noreturn]] void FailEnum(const LevelJsonReader& in, std::string_view typeName, int count);

// A member name or its int value.
template <class E>
E ReadEnum(const LevelJsonReader& in) {
  const nlohmann::json& j = in.node();
  if (j.is_string()) {
    if (auto value = EnumFromName<E>(j.get_ref<const std::string&>())) return *value;
  } else if (j.is_number_unsigned()) {
    if (auto value = EnumFromValue<E>(static_cast<long long>(std::min<unsigned long long>(
            j.get<unsigned long long>(), static_cast<unsigned long long>(EnumCount<E>())))))
      return *value;
  } else if (j.is_number_integer()) {
    if (auto value = EnumFromValue<E>(j.get<long long>())) return *value;
  }
  FailEnum(in, EnumInfo<E>::TYPE_NAME, EnumCount<E>());
}

template <class T, class Read>
void ReadList(const LevelJsonReader& in, std::vector<T>& out, std::size_t maxCount, Read read) {
  const std::size_t count = in.ExpectArray(maxCount);
  out.clear();
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(read(in.Element(i)));
}

nlohmann::ordered_json GridPositionJson(const glm::ivec2& p);
nlohmann::ordered_json Vector2Json(const engine::Vector2& v);
nlohmann::ordered_json RectJson(const engine::Rect& r);
// The empty name is written as null.
nlohmann::ordered_json ResourceNameJson(const std::string& name);

template <class E>
nlohmann::ordered_json EnumJson(E value) {
  return std::string(EnumName(value));
}
