#pragma once
// A trail of the pre-win sequence: it arcs from where it was made to its target item,
// bursts there and reports the landing.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

class ItemM3;

class TrailEffectM3 : public engine::Behaviour {
 public:
  engine::WeakRef<ItemM3> target;
  std::string explosion;  // resource path of the burst made where it lands; empty is none

  // Flies to the target, then calls `landed` with it (none once it is gone). A skip, or
  // the end of the pre-win sequence, ends the flight where it is and takes the trail away.
  void StartAnim(std::function<void(ItemM3*)> landed);

  static constexpr float FLIGHT_SECONDS = 0.5f;
  // Each axis bends by up to this much at mid-flight, so no two trails look alike.
  static constexpr float ARC = 2.5f;
  // The trail and its burst stay this long after landing.
  static constexpr float LINGER_SECONDS = 5;

 private:
  engine::Routine Fly(std::function<void(ItemM3*)> landed);
};
