#pragma once
// The framework's small helpers. The canvas queries are used by the switch; the rest
// (time, screen and pointer helpers, text, list and file helpers) are used by nothing in
// the app and are kept as the framework's general toolbox.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/log/log.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace game::UtilitiesZM {

// The first canvas on the transform or above it; none outside a canvas.
engine::Canvas* GetCanvas(engine::Transform* transform);
// The camera of that canvas; our canvases all draw over the screen, so always none.
engine::Camera* GetCanvasCamera(engine::Transform* transform);

// Milliseconds since 1970-01-01 00:00 UTC.
double SystemTimeInMilliseconds();
// The main camera's orthographic view, in world units.
float WorldHeight();
float WorldWidth();
// The screen against the 1080 × 1920 the layouts were drawn for.
float XScale();
float YScale();
// The first touch's position, (0, 0) without one.
engine::Vector2 MousePosition();
bool MouseDown();
bool MouseUp();
bool MouseNone();

// ASCII capitals to small letters; every other character as it is.
char CharToLower(char c);
// The greatest n from min(a, b) down to 2 dividing both, else 1 (also for 0).
int GCD(int a, int b);
void SetLayer(engine::GameObject* object, int layer, bool applyToChildren);
// Lines at "\n", fields at the delimiter, empty fields kept.
std::vector<std::vector<std::string>> ParseCSVFile(const std::string& text, char delimiter);
// Last to first.
void DestroyAllChildren(engine::GameObject* parent);
// The first file whose name without extension is `name`: the folder's own files first,
// then its subfolders depth first.
std::optional<std::filesystem::path> FindFile(const std::string& name, const std::filesystem::path& directory);
// Every file matching the wildcard pattern ("*" and "?") under the path, breadth first.
std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path, const std::string& pattern);
// MD5 of the text's ASCII bytes (a character outside ASCII counts as '?'), as lower-case hex.
std::string CalculateMD5Hash(const std::string& text);
// Counter-clockwise by `degrees`.
engine::Vector2 Rotate(engine::Vector2 v, float degrees);
// `from`'s position, through the screen, as a point of `to`'s local space.
engine::Vector2 SwitchToRectTransform(engine::RectTransform* from, engine::RectTransform* to);
void SetAlpha(engine::Graphic* graphic, float alpha);

// Both hold the same elements in any order. Matched elements are taken out of both lists
// as they are found, so equal lists end up empty; lists of different lengths are left alone.
template <class T>
bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
  if (list1.size() != list2.size()) return false;
  for (std::size_t i = list1.size(); i-- > 0;) {
    auto match = std::find(list2.begin(), list2.end(), list1[i]);
    if (match == list2.end()) return false;
    list2.erase(match);
    list1.erase(list1.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return true;
}
// Removes, last to first, every element for which func holds.
template <class T, class F>
void Filter(std::vector<T>& list, F func) {
  for (std::size_t i = list.size(); i-- > 0;)
    if (func(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}
template <class T, class F>
auto Map(const std::vector<T>& list, F func) {
  std::vector<decltype(func(list.front()))> out;
  for (const T& e : list) out.push_back(func(e));
  return out;
}
template <class T>
void PrintList(const std::vector<T>& list) {
  std::string text;
  for (const T& e : list) {
    if (!text.empty()) text += ", ";
    if constexpr (std::is_convertible_v<T, std::string>)
      text += e;
    else
      text += std::to_string(e);
  }
  engine::Log::Info(text);
}

}  // namespace game::UtilitiesZM

namespace game::Vector2ExtensionZM {
inline engine::Vector2 Rotate(engine::Vector2 v, float degrees) { return UtilitiesZM::Rotate(v, degrees); }
}  // namespace game::Vector2ExtensionZM
