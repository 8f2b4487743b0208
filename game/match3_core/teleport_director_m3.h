#pragma once
// The look of a teleport's entrance or exit, and its effect when an item passes: a short
// timeline played on the look; at `endKey` the passing item's animator comes back on and
// the caller is called back. Items passing close together share the one player.
#include <array>
#include <functional>
#include <memory>

#include "engine/animation/playable_director.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"

class ItemM3;

class TeleportDirectorM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::PlayableDirector> director;
  std::shared_ptr<engine::TimelineAsset> timelineStartTeleport;
  float endKey = 0.22f;  // timeline seconds
  std::array<std::shared_ptr<engine::Sprite>, 2> sprites;  // [0] entrance, [1] exit
  double _directorDuration = 0;

  void SetTeleport(bool enter);
  // `callback` may be empty.
  void StartTeleport(ItemM3* item, std::function<void()> callback);

  void OnEnable() override;

 private:
  engine::Routine Teleport(engine::WeakRef<ItemM3> item, std::function<void()> callback);
};

// The teleport look: a ring that swells as an item passes.
void BuildTeleportEffect(engine::GameObject& g, int sortingOrder);
