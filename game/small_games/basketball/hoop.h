#pragma once
// The hoop: the trigger inside the ring. A ball that drops through it scores, once and
// only on its way down: 1 point after touching the ring, otherwise twice the clean-shot
// streak. A floating "+n" and an effect show it; a special ball grows the basket for a
// while.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"
#include "engine/physics/contact_listeners.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

namespace game::basketball {

class Hoop : public engine::Behaviour, public engine::ITriggerListener {
 public:
  static inline engine::RuntimeRef<Hoop> instance;
  // Raised with the points of every scoring ball.
  static inline engine::RuntimeValue<engine::Event<int>> OnScore;

  static constexpr float INCREASE_SIZE_TIME = 0.3f;  // seconds to grow
  static constexpr float GROWN_SECONDS = 6;
  static constexpr float SHRINK_TIME = 1;

  // Scene values.
  engine::WeakRef<engine::GameObject> effect;
  engine::WeakRef<engine::GameObject> CanvasFloating;
  engine::WeakRef<engine::GameObject> floatingText;  // the template
  std::string specialBallName = "Special";

  int scoreToGive = 1;  // the clean-shot streak
  engine::WeakRef<engine::Text> floTxtText;
  bool effectIncreaseIsOn = false;
  engine::Vector3 origSize{1, 1, 1};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // At game over a grown basket shrinks back to its size at load.
  void GameOverCalled();

 private:
  void ShowFloatingText();
  engine::Routine IncreaseSize(engine::WeakRef<engine::GameObject> go, float increaseSizeTime, engine::Vector3 targetSize);
  // Scales `go` from its scale now to `targetSize` over `sizeTime`, a step at the end of
  // each frame; growing runs it too.
  engine::Routine DecreaseSize(engine::WeakRef<engine::GameObject> go, float sizeTime, engine::Vector3 targetSize);
  // Back to `size` in SHRINK_TIME, ending the growth.
  engine::Routine ShrinkBack(engine::WeakRef<engine::GameObject> go, engine::Vector3 size);

  engine::RoutineHandle growth_;
  engine::ResetOnCopy<engine::Subscription> game_over_;
};

}  // namespace game::basketball
