/*
 * Creates the scene's objects and links them through pointers. The manager is made before the
 * hoop, the pool and the ball templates are set up, because they take the special-ball name from
 * its settings; the basket comes before the pool, which needs the net's cloth. The screens are
 * built last, when the manager already has its drag, launcher and sounds.
 */
#include "game/small_games/basketball/basketball_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/transform.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/small_games/basketball/auto_shoot.h"
#include "game/small_games/basketball/ball_pooling.h"
#include "game/small_games/basketball/basketball_court.h"
#include "game/small_games/basketball/basketball_screens.h"
#include "game/small_games/basketball/game_manager.h"
#include "game/small_games/basketball/hoop.h"
#include "game/small_games/basketball/mouse_drag.h"

namespace game::basketball {
namespace {

using engine::GameObject;

void Sounds(GameManager& game) {
  GameObject* sounds = GameObject::Create("Basketball_Sounds");
  game.audioBallSpawn = room_kit::Sound("Ball_Spawn", sounds, "basketball_bounce");
  game.audioBallPoint = room_kit::Sound("Ball_Point", sounds, "basketball_swish");
  game.audioSource = room_kit::Sound("Game_Over", sounds, "basketball_buzzer");
  auto* clicks = sounds->AddComponent<AudioPlayer>();
  clicks->audioSource = sounds->AddComponent<engine::AudioSource>();
  clicks->audioClick = engine::AudioClip::Load("ui_click");
  game.audioPlayer = clicks;
}

AutoShoot* Launcher() {
  auto* launcher = GameObject::Create("Auto_Shoot")->AddComponent<AutoShoot>();
  // About 1.3 s from a launch point up over the ring and down through it.
  launcher->forceY = 255;
  // This carries the ball from z = -3 towards the basket at z = 0. forceX keeps its 0, so a ball
  // launched at x = 0.6 gets no sideways push and the basket has to come to it.
  launcher->forceZ = 70;
  // Start saves this value as the score mode's interval, so it has to be set before Start runs.
  launcher->intervall = 3;
  launcher->intervall_timeMode = 1.5f;
  launcher->minIntervall = 1;
  for (GameObject* point : court::SpawnPoints()) launcher->spawnPoints.emplace_back(point);
  return launcher;
}

void Pool(const court::Basket& basket, const GameManager& game) {
  GameObject* balls = GameObject::Create("Balls");
  auto* pool = balls->AddComponent<BallPooling>();
  pool->emptyTransform = balls;
  pool->hoopNetCloth = basket.net->GetComponent<engine::Cloth>();
  pool->specialBallName = game.MainGameSettings.SpecialBallName;
  // PreCreateTiles fills in the blank tag. At the shortest interval of 1 s and a life of 5 s about
  // five balls are out at once, so five of each kind seldom run dry.
  for (GameObject* ball : court::BallTemplates(game.MainGameSettings.SpecialBallName.c_str()))
    pool->entries.push_back({ball, "", 5});
}

}  // namespace

void BuildBasketballScene(engine::Scene&) {
  room_kit::CameraAndLight({0, 2.5f, -6.5f}, {0, 2.3f, 0}, engine::Color::Rgb(150, 205, 250));
  court::Court();
  court::Floor();
  auto* game = GameObject::Create("Game_Manager")->AddComponent<GameManager>();
  court::Basket basket = court::BuildBasket();
  auto* drag = basket.basket->AddComponent<MouseDrag>();
  drag->speed = 12;
  game->mouseDrag = drag;
  basket.hoop->specialBallName = game->MainGameSettings.SpecialBallName;
  game->autoShoot = Launcher();
  Pool(basket, *game);
  Sounds(*game);
  BuildScreens(*game, *basket.hoop);
}

}  // namespace game::basketball
