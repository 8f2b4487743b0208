#pragma once
// The levels map: the markers of the levels along a road, open while the level before
// has a star, the character standing on the highest open level (walking there after a
// win), and the events the economy follows: a tap on an open level, the end of a walk.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/runtime_value.h"
#include "game/match3_meta/map_level.h"
#include "game/match3_meta/map_progress_manager.h"

class MapCameraM3;
class WaypointsMover;

enum class TranslationType { Teleportation = 0, Walk = 1 };

class LevelsMap : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<LevelsMap> _instance;
  // An open level's marker was tapped, with its number.
  static engine::Event<int>& LevelSelected();
  // The character reached a level (a walk's end, or a loud teleport).
  static engine::Event<int>& LevelReached();
  // A walk ended at its level.
  static engine::Event<>& OnLevelReached();

  bool IsGenerated = true;
  engine::WeakRef<WaypointsMover> waypointsMover;
  engine::WeakRef<MapLevel> CharacterLevel;
  TranslationType translationType = TranslationType::Teleportation;
  bool StarsEnabled = true;
  StarsType starsType = StarsType::Separated;
  engine::WeakRef<MapCameraM3> MapCamera;
  bool IsClickEnabled = true;
  bool IsConfirmationEnabled = true;
  std::vector<engine::WeakRef<MapLevel>> MapLevels;

  static MapLevel* GetLevel(int number);
  static bool IsLevelLocked(int number);
  // The highest number among the open markers; 0 without a map.
  static int GetLastestReachedLevel();
  static void CompleteLevel(int number, int stars = 1);
  static void GoToLevel(int number);
  static void OnLevelSelected(int number);
  static void ClearAllProgress();
  static bool IsStarsEnabled();
  static bool GetIsClickEnabled();
  static bool GetIsConfirmationEnabled();
  static void OverrideMapProgressManager(std::shared_ptr<IMapProgressManager> manager);
  static IMapProgressManager& Progress();

  void Reset();
  void UpdateMapLevels();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const std::vector<engine::WeakRef<MapLevel>>& Levels();
  void Teleport(int number, bool loud);
  void Walk(int number);
  void Reached(int number);
  int pendingWalk_ = 0;  // a walk to start on the next frame
};
