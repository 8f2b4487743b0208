#pragma once
// The controller of the match-3 scene, on the object that carries the game camera. This
// is its least form, what the board needs today: the state, the level in play and its
// boards, the score and stars. The state entry actions, the map, the camera flight, the
// turn loop and the boosts come with the controller's own code; until the map and the
// menus exist, the scene starts the level stored under "OpenLevel" on its first frame
// when no level was given before it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/game_blocker.h"
#include "game/match3_core/game_state_m3.h"
#include "game/match3_core/level_data.h"

class OrientationGameCameraHandle;

class LevelManagerM3 : public engine::Behaviour {
 public:
  static inline engine::WeakRef<LevelManagerM3> THIS;
  static inline int Score = 0;
  // A level has been prepared (its boards exist) or reshuffled.
  static engine::Event<>& OnLevelLoaded();

  float squareWidth = 1.2f;
  int currentLevel = 1;
  int currentSubLevel = 1;  // 1-based index of the active board
  int stars = 0;
  int moveID = 0;
  bool dragBlocked = false;
  bool onlyFalling = false;
  bool levelLoaded = false;
  int combo = 0;
  std::shared_ptr<LevelData> levelData;
  std::vector<engine::WeakRef<FieldBoardM3>> fieldBoards;
  // Falling speed (units per second, before the fall's own factor) by the time since a
  // fall began. It must stay positive or items would stop in mid-air; the scene may set
  // its own.
  engine::AnimationCurve fallingCurve = engine::AnimationCurve::Linear(0, 4, 1, 8);
  float waitAfterFall = 0.02f;  // seconds a landed item rests before it looks further
  std::string FieldBoardPrefab;  // resource path of the board template
  engine::WeakRef<engine::GameObject> FieldsParent;
  engine::WeakRef<OrientationGameCameraHandle> orientationGameCameraHandle;

  static GameStateM3 GetGameStatus();
  GameStateM3 gameStatus() const { return GameStatus; }
  void SetGameStatus(GameStateM3 state);
  // The board of the current sub-level, or none.
  FieldBoardM3* field() const;
  bool enableMarmalade() const { return levelData && levelData->enableMarmalade; }
  // Falls are held while a blocker is up.
  std::vector<engine::WeakRef<GameBlocker>> _stopFall;
  bool StopFall() const {
    return std::any_of(_stopFall.begin(), _stopFall.end(), [](const auto& b) { return static_cast<bool>(b); });
  }
  bool DragBlocked() const { return dragBlocked; }
  ::CombineManager& CombineManager() { return combineManager_; }

  // The level stored under "OpenLevel" (0 reads as 1).
  void LoadLevel();
  // Loads the level's data and, unless on the map, one board per field.
  void LoadLevel(int number);
  void PrepareGame();
  // Places and builds the boards.
  void GenerateLevel();
  // Raises stars to 1, 2 or 3 as the score passes the level's thresholds; never lowers them.
  void CheckStars();
  // The turn loop's request for a match pass; the loop comes with its own code.
  void FindMatches() {}
  // The floating score label; it comes with the turn loop.
  void ShowPopupScore(int, engine::Vector3, int) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  GameStateM3 GameStatus = GameStateM3::Map;
  ::CombineManager combineManager_;
};
