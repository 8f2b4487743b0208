#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/log/log.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
  static std::array<std::string, LayerMask::LAYER_COUNT> names = [] {
    std::array<std::string, LayerMask::LAYER_COUNT> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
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
  if (name.empty()) return -1;
  const auto& names = Names();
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
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace engine
