#pragma once
// What keeps a section of the puzzle's save file: its key and its content.
#include <nlohmann/json.hpp>
#include <string>

namespace game {

class ISaveableZM {
 public:
  virtual ~ISaveableZM() = default;
  virtual std::string SaveId() const = 0;
  // The section: an object of booleans, ints, strings, lists and objects.
  virtual nlohmann::json Save() = 0;
};

}  // namespace game
