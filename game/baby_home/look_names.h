#pragma once
// Text rules of the hub's item and style names ("Button_" + item, "Sheet" -> "Pillow"), and
// switching an optional scene object, shared by the shop, the bathroom and the free card.
#include <string>

#include "engine/core/game_object.h"
#include "game/shared/main_prefs.h"

namespace game::look {

inline bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// `text` with every `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A control's item or style: its name without the leading "Button_".
inline std::string WithoutButtonPrefix(const std::string& name) {
  return StartsWith(name, MainPrefs::BUTTON_) ? name.substr(std::string(MainPrefs::BUTTON_).size()) : name;
}

inline void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace game::look
