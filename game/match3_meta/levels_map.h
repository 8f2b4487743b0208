#pragma once
// The levels map's events and, until the map itself is built, its least form: a screen
// of level buttons, open up to the level after the last one won, whose tap raises
// LevelSelected; each time the map is shown its walk "arrives" at once and raises
// OnLevelReached.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

class LevelsMap : public engine::Behaviour {
 public:
  // A level button was tapped, with its number.
  static engine::Event<int>& LevelSelected();
  // The walking character reached the stored level.
  static engine::Event<>& OnLevelReached();

  // Levels with a button on the least map.
  static constexpr int LEVELS_SHOWN = 12;

  // The highest open level: the one after the last won ("ReachedLevel"), at least 1.
  static int LastOpenLevel();

  void OnEnable() override;

 private:
  engine::Routine Arrive();
  void Refresh();
};

// Builds the least map's screen on the board's map object.
void BuildLevelsMap(engine::GameObject* map);
