/*
 * Maps layer numbers to names and builds bit masks from them. All lookups and registrations go
 * through one table per runtime, so a name must be registered before NameToLayer or GetMask can
 * find it.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/runtime_value.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::LAYER_COUNT>;

LayerNames BuiltInNames() {
  LayerNames n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}

// Layers a game registers belong to its run: each runtime starts with the built-in ones.
LayerNames& Names() {
  static RuntimeValue<LayerNames> names(BuiltInNames());
  return names.value();
}

}  // namespace

void LayerMask::RegisterLayer(int layer, const std::string& name) {
  if (layer < 0 || layer >= LAYER_COUNT) {
    Log::Error("LayerMask::RegisterLayer: layer " + std::to_string(layer) + " is outside 0-31");
    return;
  }
  if (name.empty()) {
    Log::Error("LayerMask::RegisterLayer: layer " + std::to_string(layer) + " needs a name");
    return;
  }
  Names()[layer] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // When two layers share a name, the lower number wins.
  for (int i = 0; i < LAYER_COUNT; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LAYER_COUNT) return "";
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  for (const std::string& name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("LayerMask::GetMask: no layer is named '" + name + "'");
      continue;
    }
    // "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48. The unsigned 1 keeps the shift to
    // bit 31 well defined.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace engine
