#pragma once
// Named sorting layers for 2D drawing, in draw order: "Default" is id 0, then each added
// name takes the next id. Like the scene table, the list belongs to the game, not to a
// runtime: the game adds its layers once at start.
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // The layer's id; an existing name keeps its id.
  static int Add(const std::string& name);
  // -1 when no layer has this name.
  static int NameToID(const std::string& name);
  // Empty when no layer has this id.
  static std::string IDToName(int id);
  // Every name, in id (and draw) order.
  static std::vector<std::string> layers();
};

}  // namespace engine
