#pragma once
// What an animator reports about the state a layer plays.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty: no state (no controller, or no next state)
  std::string layerName;
  // Time since the state began, in state lengths. Keeps growing past 1; for a looping
  // state the integer part counts the loops played.
  float normalizedTime = 0;
  float length = 0;  // seconds
  bool loop = false;
  float speed = 1;  // the state's own speed

  // The state's name, or "<layer name>.<state name>".
  bool IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
  }
};

}  // namespace engine
