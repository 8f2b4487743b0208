#pragma once
// Moves interface rectangles with the announced orientation: each entry gives, for one
// orientation, where its objects sit and how large they are. Our canvases grow on their
// longer side, so an entry may also name the edge or corner its place hangs from.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "game/match3_meta/orientation_listener_m3.h"
#include "game/shared/ui_factory.h"

struct OrientationPosition {
  OrientationM3 orientation = OrientationM3::Portrait;
  engine::Rect rectTransform;            // anchored position (x, y) and size
  std::optional<engine::Vector2> anchor;  // kept when none
};

struct OrientationObject {
  std::vector<engine::WeakRef<engine::GameObject>> obj;
  std::vector<OrientationPosition> list;
};

class OrientationHandle : public engine::Behaviour {
 public:
  std::vector<OrientationObject> list;

  void Apply(OrientationM3 orientation);
  // Puts `object` at `portrait` or `landscape` with each announcement.
  void Follow(engine::GameObject* object, const game::ui::Place& portrait, const game::ui::Place& landscape);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::ResetOnCopy<engine::Subscription> changed_;
};
