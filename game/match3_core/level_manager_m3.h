#pragma once
// The controller of the match-3 scene, on the object that carries the game camera: the
// game state and its entry actions, the level in play and its boards, the camera flight
// between boards, the win and loss decisions, the turn loop, touch input, the in-play and
// pre-level boosts and the pre-win sequence. The state machine and level flow live in
// level_manager_m3.cpp, the turn loop and input in level_manager_m3_turn.cpp, the boosts
// and board queries in level_manager_m3_boosts.cpp, the pre-win sequence in
// level_manager_m3_prewin.cpp.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/match3_core/boost_type.h"
#include "game/match3_core/bonus_patterns.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/debug_settings_m3.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/game_blocker.h"
#include "game/match3_core/game_state_m3.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/m3_context.h"

class AnimateItems;
class BoostIconM3;
class ItemM3;
class OrientationGameCameraHandle;
class SquareM3;

// THIS, Score and the state events are declared in M3Context.
class LevelManagerM3 : public engine::Behaviour, public M3Context {
 public:
  float squareWidth = 1.2f;
  engine::WeakRef<ItemM3> lastDraggedItem, lastSwitchedItem;
  std::string popupScore;  // resource path of the floating score label
  int currentLevel = 1;
  int currentSubLevel = 1;  // 1-based index of the active board
  int FailedCost = 12;
  int ExtraFailedMoves = 5;
  int ExtraFailedSecs = 30;
  bool thrivingBlockDestroyed = false;
  int BoostColorfullBomb = 0, BoostPackage = 0, BoostStriped = 0, BoostMarmalade = 0;
  engine::WeakRef<BoostIconM3> emptyBoostIcon;
  DebugSettingsM3 DebugSettings;
  engine::WeakRef<BoostIconM3> activatedBoost;
  int stars = 0;
  std::string stripesEffect;  // resource path of the striped-line effect
  bool showPopupScores = false;
  std::vector<engine::Color> scoresColors, scoresColorsOutline;
  std::vector<engine::WeakRef<engine::GameObject>> gratzWords;
  engine::WeakRef<engine::GameObject> Level, LevelsMap, FieldsParent, NoMoreMatches, CompleteWord, FailedWord;
  std::vector<engine::WeakRef<BoostIconM3>> InGameBoosts;
  engine::WeakRef<OrientationGameCameraHandle> orientationGameCameraHandle;
  std::vector<engine::WeakRef<AnimateItems>> animateItems;  // target flights under way
  bool dragBlocked = false;
  int moveID = 0;
  bool onlyFalling = false;
  bool levelLoaded = false;
  bool findMatchesStarted = false, checkMatchesAgain = false;
  std::vector<engine::WeakRef<FieldBoardM3>> fieldBoards;
  std::string FieldBoardPrefab;  // resource path of the board template
  std::shared_ptr<LevelData> levelData;
  bool tutorialTime = false;
  bool animStarted = false;
  std::string winTrail;  // resource path of the pre-win trail
  engine::WeakRef<engine::GameObject> movesTransform;
  int destLoopIterations = 0;
  std::vector<engine::WeakRef<GameBlocker>> _stopFall;  // falls are held while a blocker is up
  int combo = 0;
  // Falling speed (units per second, before the fall's own factor) by the time since a
  // fall began. It must stay positive or items would stop in mid-air; the scene may set
  // its own.
  engine::AnimationCurve fallingCurve = engine::AnimationCurve::Linear(0, 4, 1, 8);
  float waitAfterFall = 0.02f;  // seconds a landed item rests before it looks further
  engine::WeakRef<ItemM3> lastTouchedItem;
  int winRewardAmount = 0;
  bool skipWin = false;
  engine::WeakRef<engine::GameObject> tapToSkip;

  // --- state machine and level flow ---
  GameStateM3 gameStatus() const { return GameStatus; }
  // Stores the state and runs its entry action.
  void SetGameStatus(GameStateM3 state);
  // The board of the current sub-level, or none.
  FieldBoardM3* field() const;
  int CurrentSubLevel() const { return currentSubLevel; }
  void SetCurrentSubLevel(int value);
  bool enableMarmalade() const { return levelData && levelData->enableMarmalade; }
  ::CombineManager& CombineManager() { return combineManager_; }

  // The level stored under "OpenLevel" (0 reads as 1).
  void LoadLevel();
  // Loads the level's data and, unless on the map, one board per field.
  void LoadLevel(int number);
  void MenuPlayEvent();
  void EnableMap(bool enable);
  void PrepareGame();
  // Places and builds the boards.
  void GenerateLevel();
  int GetLastSubLevel() const { return static_cast<int>(fieldBoards.size()); }
  void ChangeSubLevel();
  engine::Routine AnimateField(float x, float y, float z, float size);
  void GameStart();
  // The end-of-turn decision: win, fail, next sub-level or the time-bomb failure.
  void CheckWinLose();
  // Raises stars to 1, 2 or 3 as the score passes the level's thresholds; never lowers them.
  void CheckStars();
  // Pays the baby for a won level through the hub, when the hub is there.
  void UpdateBabyCoins();
  // Reloads the scene and starts the level again.
  void RestartLevel();

  // --- pre-win sequence ---
  engine::Routine PreWinAnimationsCor();
  engine::Routine PreWinLoop(int limit);

  // --- turn loop and input ---
  // Starts a turn loop, or asks the running one for another pass.
  void FindMatches();
  engine::Routine FallingDown();
  engine::Routine FindMatchDelay();
  bool StopFall() const {
    return std::any_of(_stopFall.begin(), _stopFall.end(), [](const auto& b) { return static_cast<bool>(b); });
  }
  bool DragBlocked() const { return dragBlocked; }
  // Blocks or unblocks input; a block is released after 3 s without a new move.
  void SetDragBlocked(bool value);
  void NoMatches();
  engine::Routine NoMatchesCor();
  void ReGenLevel();
  engine::Routine RegenMatches(bool onlyFalling);
  // With two or more fall directions on the board, an idle player sees the items nudged
  // along their flow, one flow group after another.
  engine::Routine IdleItemsDirection();
  static constexpr double IDLE_DIRECTION_AFTER = 3;

  // --- boosts, board queries, effects ---
  // The armed in-play boost's icon, or emptyBoostIcon when none is armed.
  BoostIconM3* ActivatedBoost() const;
  void SetActivatedBoost(BoostIconM3* icon);
  void LockBoosts();
  void UnLockBoosts();
  void SetPreBoosts();
  SquareM3* GetSquare(int col, int row, bool safe = false) const;
  std::vector<SquareM3*> GetRowSquare(int row) const;
  std::vector<SquareM3*> GetColumnSquare(int col) const;
  std::vector<ItemM3*> GetRow(int row) const;
  std::vector<ItemM3*> GetColumn(int col) const;
  std::vector<SquareM3*> GetSquaresAroundSquare(SquareM3* square) const;
  std::vector<ItemM3*> GetItemsAround8(SquareM3* square) const;
  std::vector<ItemM3*> GetItemsAround9(SquareM3* square) const;
  void DestroyItems(bool withoutEffects);
  void StripedShow(engine::GameObject* obj, bool horizontal);
  void ShowPopupScore(int value, engine::Vector3 position, int color);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleInput();
  void HandleHotkeys();

  GameStateM3 GameStatus = GameStateM3::Map;
  ::CombineManager combineManager_{BonusPatternsMatcher()};
  engine::RoutineHandle idleDirection_;
  // Turn helpers: the block's release, a press on an item, the drag of the touched item.
  engine::Routine ReleaseDragBlock();
  void PressItem(ItemM3* item);
  void DragTouchedItem();
  engine::Vector3 dragStart_{0, 0, 0};  // world pointer position where the drag began
  void EnterMap();  // the entry action of Map
  void FlyToCurrentBoard();  // the camera flight to the current board, ending in GameStart
  void ShowPreFailed(bool bomb);  // the continue offer, while the state still asks for it
  bool AnyTimeBombAtZero() const;  // a time bomb of the current board has run out
  bool boardShown_ = false;  // this level start has had its first camera flight
};
