#pragma once
// A preference value and the keyed set of them; each key holds exactly one type.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

}  // namespace engine
