#pragma once
// The ad consent of the first network: an information update tagged under the age of
// consent, then the consent form when the player's region requires it. Nothing waits for
// it; ads are requested whatever the answer, and errors are only logged.
#include "engine/core/component.h"

namespace game {

class AdMobGDPR : public engine::Behaviour {
 public:
  void InitGDPRMessage();
  // Forgets the consent information and the player's answer.
  void ResetGDPR();
};

}  // namespace game
