#pragma once
// The racing scene in a headless runtime, alone or opened from the real hub, with short
// ways to its race manager, cars and pools.
#include <gtest/gtest.h>

#include <vector>

#include "../../baby_home/hub_fixture.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/small_games/racing/camera_controller_racing.h"
#include "game/small_games/racing/car_controller.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/player_controller_racing.h"
#include "game/small_games/racing/racing_tags.h"
#include "game/small_games/racing/score_manager_racing.h"
#include "game/small_games/racing/ui_manager_racing.h"

namespace game::testing {

class RacingTest : public HubTest {
 protected:
  // The racing scene by itself, its first frame run: the first race of a run waits.
  void LoadRacingAlone() {
    StartRuntime();
    rt().LoadScene(GameScenes::SCENE_RACING);
    rt().Step();
  }
  // The hub, then racing opened from its games dialog, its first frames run.
  void OpenRacingFromHub() {
    StartHub();
    ASSERT_TRUE(OpenGamesDialog());
    ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_RACING, [] { return GameManagerRacing::Instance.get() != nullptr; }));
    rt().Step(2);
  }
  // The first visit's swipe tutorial, closed as a player does: OK, OK.
  void DismissTutorial() {
    if (!screens().tutorial->activeSelf()) return;
    ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_TUTORIAL_NEXT));
    ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_TUTORIAL_DONE));
  }
  void PressPlay() {
    DismissTutorial();
    ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_PLAY));
    ASSERT_EQ(race().gameState(), GameState::Playing);
  }

  GameManagerRacing& race() { return *GameManagerRacing::Instance.get(); }
  UIManagerRacing& screens() { return *rt().Find("UI_Manager_Racing")->GetComponent<UIManagerRacing>(); }
  PlayerControllerRacing& player() { return *race().playerController.get(); }
  engine::Transform& camera() { return *engine::Camera::main()->transform(); }
  int Score() { return Kestrum::ScoreManagerRacing::Instance->Score; }
  void SetScore(int score) { Kestrum::ScoreManagerRacing::Instance->Score = score; }
  bool Shown(const char* name) {
    engine::GameObject* object = rt().Find(name);
    return object && object->activeInHierarchy();
  }
  engine::GameObject& goldPool() { return *race().GoldPool(); }

  // Every object tagged `tag` that the road holds: in its pool and placed on the tiles.
  int CountTagged(engine::GameObject& pool, const char* tag) {
    int count = 0;
    for (engine::GameObject* child : pool.children()) count += child->CompareTag(tag);
    for (const auto& tile : race().listPath)
      for (engine::GameObject* child : tile->children()) count += child->CompareTag(tag);
    return count;
  }
  std::vector<CarController*> ActiveCars() {
    std::vector<CarController*> cars;
    for (engine::GameObject* car : race().activeCarManager->children())
      cars.push_back(car->GetComponent<CarController>());
    return cars;
  }
  // Moves the camera down the road by itself (the race waits, the camera does not follow),
  // so that the road recycles as it would under a driving car.
  void FlyCamera(float unitsPerFrame, int frames, const std::function<void()>& eachFrame = {}) {
    race().cameraAlwaysfollowPlayer = false;
    for (int i = 0; i < frames; ++i) {
      camera().SetPosition(camera().position() + engine::Vector3{0, 0, unitsPerFrame});
      rt().Step();
      if (eachFrame) eachFrame();
    }
  }
};

}  // namespace game::testing
