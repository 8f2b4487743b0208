#pragma once
// Runs a routine on an object of its own ("routine") that goes when the routine ends.
// Used by nothing in the app.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace game {

class CoroutineStarterZM : public engine::Behaviour {
 public:
  static CoroutineStarterZM* StartCoroutine(engine::Routine routine);
  // The same on this component's object, which goes at the end too.
  void Run(engine::Routine routine);

 private:
  engine::Routine IRunThenDestroy(engine::Routine routine);
};

}  // namespace game
