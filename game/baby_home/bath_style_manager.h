#pragma once
// The bathroom's styles. Least form, to be completed with the bathroom.
#include <string>

#include "engine/core/component.h"

namespace game {

class Main;

class BathStyleManager : public engine::Behaviour {
 public:
  void UpdateBathroomMaterials(const std::string&) {}

  engine::WeakRef<Main> main;
};

}  // namespace game
