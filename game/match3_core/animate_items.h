#pragma once
// A temporary object that flies a collected item's picture to its target counter: it
// spins and shrinks to half its size on the way, and on arrival removes itself, calls
// back and leaves the level's list of flights under way.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"

class AnimateItems : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> linkObject;  // the object collected; for blocks, their square
  int linkObjectHash = 0;
  bool target = false;  // it counts for a level target, so the turn waits for it
  float scaleTabletPercent = 0.84f;
  long startFrame = 0;  // the frame the flight began

  // Starts the flight of obj's picture (or of `sprite` when given) from obj's place to
  // `pos`; the flight lasts 0.83 to 1.25 s.
  void InitAnimation(engine::GameObject* obj, engine::Vector2 pos, engine::Vector3 scale,
                     std::function<void()> callBack, std::shared_ptr<engine::Sprite> sprite = nullptr);

 private:
  engine::Routine StartAnimateIngredient(engine::Vector2 pos, std::function<void()> callBack);
};

// Flights spin this fast, in degrees per second.
inline constexpr float FLIGHT_SPIN = 1000;
