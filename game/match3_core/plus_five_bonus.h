#pragma once
// The +5 seconds marker some items of a time-limited level carry: destroying the item
// lets the marker rise away and gives the player 5 more seconds.
#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

// Draws one sprite renderer just above another, whatever layer and order that one takes.
class BindSortingOrder : public engine::Behaviour {
 public:
  engine::WeakRef<engine::SpriteRenderer> sourceObject;
  engine::WeakRef<engine::SpriteRenderer> destObjectSR;
  int offset = 1;

  void Update() override;
};

class PlusFiveBonus : public engine::Behaviour {
 public:
  static constexpr int SECONDS = 5;

  engine::WeakRef<engine::GameObject> sprite;  // carries the BindSortingOrder
  engine::WeakRef<engine::Animation> animation;

  // The item went: the marker stays where it was, rises away and is gone after a second;
  // during play the level's clock gains SECONDS.
  void Destroy();
};

inline constexpr const char* PLUS_FIVE_TEMPLATE = "Items/PlusFive";
// The most markers on one board at once.
inline constexpr int PLUS_FIVE_AT_ONCE = 3;

void BuildPlusFive(engine::GameObject& g, int sortingOrder);
