#pragma once
// A button that opens a link set in the scene (only the kinds of link the device allows).
// Used by nothing in the app.
#include <string>

#include "engine/core/component.h"

namespace game {

class OpenLinkButtonZM : public engine::Behaviour {
 public:
  std::string url;
  void Start() override;
};

}  // namespace game
