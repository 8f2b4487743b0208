#pragma once
// The race manager: the race's states, its start, game over and restart, score counting,
// and the endless road of recycled tiles dressed with scenery, traffic and gold from pools.
// It sets the racing frame rate and gravity and gives the hub's back when it goes; a pause
// stops the world's clock (time scale 0) until play resumes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "game/small_games/racing/game_state.h"

namespace game {

class GameSwitcherOperations;
class PlayerControllerRacing;

class GameManagerRacing : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<GameManagerRacing> Instance;
  static inline engine::RuntimeValue<engine::Event<GameState, GameState>> GameStateChanged;
  static inline engine::RuntimeValue<bool> isRestart{false};
  static int GameCount() { return _gameCount; }
  // Whether a race manager is there and its race is on.
  static bool RacePlaying() {
    GameManagerRacing* race = Instance.get();
    return race && race->gameState() == GameState::Playing;
  }
  static void SetGameCount(int value) { _gameCount = value; }

  static constexpr int initialCarNumber = 50;
  // The gold pool is topped up to this many pieces at every race start-up.
  static constexpr int initialGoldNumber = 15;

  // Scene values.
  int targetFrameRate = 30;
  engine::Vector3 gravity{0, -40, 0};
  int initialPathNumber = 0;
  float minCarSpeed = 0, maxCarSpeed = 0;
  float treeAndRockFrequency = 0, carFrequency = 0, reverseCarFrequency = 0, goldFrequency = 0;
  float initialSpeed = 40;
  float playerSpeed = 60;
  float increaseSpeedFactor = 150;
  float turnTimeUser = 0.08f;
  float turnTime = 0.3f;
  // Fractions of the screen's width and height.
  float horizontalThresholdSwipe = 0.09f;
  float verticalThresholdSwipe = 0.15f;
  float rotateAngle = 15;
  bool cameraAlwaysfollowPlayer = true;
  engine::WeakRef<PlayerControllerRacing> playerController;
  engine::WeakRef<engine::GameObject> unactiveCarManager, activeCarManager, treeAndRockManager;
  engine::WeakRef<engine::GameObject> firstPath, pathTemplate, leftLampTemplate, rightLampTemplate, goldTemplate;
  std::vector<engine::WeakRef<engine::GameObject>> treeAndRockArray, carArray;
  engine::WeakRef<engine::GameObject> pauseBtn, homeBtn;
  engine::WeakRef<GameSwitcherOperations> gameSwitcherOperations;

  // Set by the code.
  int initialTreeAndRockNumber = 0;
  float zPathSize = 0;
  std::vector<engine::WeakRef<engine::GameObject>> listPath;
  int listPathIndex = 0;
  engine::Vector3 previousCarPos{0, 0, 0};
  float lampCounter = 0;
  int turn = 1;
  bool isInterstitialCalled = false;

  GameState gameState() const { return _gameState; }
  void SetGameState(GameState state);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  void PrepareGame();
  void StartGame();
  void GameOver();
  void RestartGame(float delay);
  // Starts counting unless a count is already running, so a pause never doubles it.
  void StartCaroutineCountScore();

  // The road's steps, public for the tests that drive them.
  void CRStartGame();
  void RecycleDueTile();
  void ReturnCarsBehindCamera();
  // The parent of the gold pool: the coin purse's object.
  engine::GameObject* GoldPool() const;

 private:
  engine::Routine CheckAndDisableMovePath();
  engine::Routine CountScore();
  engine::Routine IRestartGame(float delay);
  float RecycleLine() const;
  void ListTreeAndRockPosition(engine::GameObject* tile);
  void CreateLamp(engine::GameObject* tile);
  std::vector<engine::Vector3> ListCarPosition(engine::GameObject* tile) const;
  void ListObjectPooling(engine::GameObject* tile);
  engine::GameObject* TheFarestPath() const;
  void SpawnCar(const std::vector<engine::Vector3>& spots);
  void SpawnGold(engine::GameObject* tile, const std::vector<engine::Vector3>& spots);
  void ReplacePlayerMesh();
  void ApplyPauseClock(GameState state);

  static inline engine::RuntimeValue<int> _gameCount{0};
  GameState _gameState = GameState::Prepare;
  engine::RoutineHandle score_routine_;
  engine::ResetOnCopy<engine::Subscription> player_died_;
  // What the race changed of the engine, given back when the race manager goes.
  bool changed_engine_ = false;
  int previous_frame_rate_ = 0;
  engine::Vector3 previous_gravity_{0, -9.81f, 0};
};

}  // namespace game
