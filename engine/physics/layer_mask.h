#pragma once
// Layer numbers 0-31 and their names, shared by 3D and 2D physics. The engine names
// the built-in layers; the game registers its own (for example "Item") at start-up.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
 public:
  static constexpr int LAYER_COUNT = 32;
  static constexpr int DEFAULT_LAYER = 0;
  static constexpr int IGNORE_RAYCAST_LAYER = 2;

  // Names `layer` process-wide. A layer number outside 0-31 or an empty name is refused
  // with an error; naming a layer again replaces its name.
  static void RegisterLayer(int layer, const std::string& name);
  // The layer named `name`, or -1.
  static int NameToLayer(const std::string& name);
  // The layer's name, or "" when it has none.
  static std::string LayerToName(int layer);
  // The mask of the named layers; an unknown name is left out with a warning.
  static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
