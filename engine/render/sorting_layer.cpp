/*
 * Keeps one process-wide list of names in which a name's position is its id. Entries are only
 * appended, so an id once given stays valid.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int SortingLayer::Add(const std::string& name) {
  // Looking first keeps names unique: adding "Front" to the fresh list gives 1, and adding it
  // again gives 1 too.
  int id = NameToID(name);
  if (id >= 0) return id;
  Names().push_back(name);
  return static_cast<int>(Names().size()) - 1;
}

int SortingLayer::NameToID(const std::string& name) {
  auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string SortingLayer::IDToName(int id) {
  auto& names = Names();
  return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : std::string();
}

std::vector<std::string> SortingLayer::layers() { return Names(); }

}  // namespace engine
