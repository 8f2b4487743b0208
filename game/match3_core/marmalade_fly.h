#pragma once
// One piece of a marmalade: a child of the marmalade item. Launched, it rises and turns,
// hovers somewhere over the board, looks for a target until it has one, homes in on it
// (searching again when the target goes) and destroys it on arrival.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/marmalade_target.h"

class ItemMarmalade;

inline constexpr const char* MARMALADE_PIECE_EXPLOSION = "Effects/MarmaladeExplosion";

class MarmaladeFly : public engine::Behaviour {
 public:
  std::string explosion{MARMALADE_PIECE_EXPLOSION};  // effect where the piece lands
  engine::WeakRef<engine::GameObject> particles;     // the trail, shown while flying
  std::function<void()> callback;                    // called on arrival when set
  bool reachedTarget = false;
  ItemsTypesM3 nextItemType = ItemsTypesM3::NONE;  // the kind the target becomes first
  bool setJelly = false;                           // the piece spreads jelly where it lands
  std::vector<glm::ivec2> targets;                 // preset targets of this launch (column, row)
  float animationTime = 1.5f;                      // seconds of each launch step
  engine::Vector3 pos{0, 0, 0};
  engine::Vector3 scale{1, 1, 1};
  engine::Quaternion rot{1, 0, 0, 0};
  int originSortingOrder = 2;
  engine::Vector3 startDirection{0, -1, 0};  // the first step goes to the position minus this
  engine::WeakRef<ItemMarmalade> thisItem;
  MarmaladeTarget TargetItem;

  // The rise and the hover; the search starts when the hover is reached.
  void SetDirection();
  // Shows the trail and takes the first free preset target.
  void StartFly();
  void FindTarget();
  void CheckTargetUpdate();
  void ReachItem();
  void DestroyMarmalade();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr float HOVER_RADIUS = 3;
  static constexpr float HOMING_SECONDS = 0.4f;
  static constexpr double SEARCH_EVERY = 0.01;

 private:
  engine::Routine FindTargetLoop();
  void Claim(const MarmaladeTarget& target);
  void Release();
  void RestorePlacement();
  bool searching_ = false;  // FindTargetLoop looks for a target
};
