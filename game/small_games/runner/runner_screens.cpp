/*
 * Builds the interface and the objects that answer to it. The dispatcher, the sounds, the score
 * and the controller come first, because the screen builders take references to them; the builders
 * then create the labels and hand them to the score or the controller. Play calls the controller
 * directly, while Home and Again are given the dispatcher and a name that it declares.
 */
#include "game/small_games/runner/runner_screens.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/runner/audio_player_snake.h"
#include "game/small_games/runner/event_manager_snake.h"
#include "game/small_games/runner/game_controller.h"
#include "game/small_games/runner/main_snake.h"
#include "game/small_games/runner/score_manager.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using runner::EventManagerSnake;
using runner::GameController;
using runner::ScoreManager;

const Color HOME_COLOR = Color::Rgb(255, 190, 80);
const Color PLAY_COLOR = Color::Rgb(120, 210, 110);

// Plain pointers that own nothing: clicks goes to the controller, game to the score.
struct Sounds {
  AudioPlayer* clicks;
  runner::AudioPlayerSnake* game;
};

Sounds BuildSounds() {
  GameObject* clickObject = GameObject::Create("Audio_Player_Snake_Click");
  auto* clicks = clickObject->AddComponent<AudioPlayer>();
  clicks->audioSource = clickObject->AddComponent<engine::AudioSource>();
  clicks->audioClick = engine::AudioClip::Load("ui_click");

  // The object's name matters: BallItem::Hit finds this player by the same constant, and under
  // another name food would be picked up silently.
  GameObject* gameObject = GameObject::Create(runner::AudioPlayerSnake::AUDIO_PLAYER_SNAKE);
  auto* sounds = gameObject->AddComponent<runner::AudioPlayerSnake>();
  sounds->audioSource = gameObject->AddComponent<engine::AudioSource>();
  sounds->audioHitBlock = engine::AudioClip::Load("runner_bump");
  sounds->audioPickFood = engine::AudioClip::Load("runner_food");
  return {clicks, sounds};
}

// The score on the screen, a coin counter beside it, and the way home in the corner.
void BuildHud(GameObject* canvas, ScoreManager& score, EventManagerSnake& dispatcher) {
  // Small cards in the top corners, so the lines coming down stay in sight.
  engine::Image* board = ui::CreateCard("Score_Board", canvas, ui::PANEL_COLOR, {ui::TOP, {0, -50}, {220, 70}});
  // Has the same form as the text AddScore writes, and stands until the first points come in.
  score.textScore = ui::CreateLabel("Text_Score", board->gameObject(), "Score: 0", 32, {ui::CENTER, {0, 0}, {210, 60}});
  score.textMilk = ui::CreateCounter("Coins_Counter", canvas, "🪙", "Coins", {ui::TOP_RIGHT, {-95, -50}, {170, 80}});
  // ScoreManager writes this label only when coins are paid, so the starting 0 has to be set here.
  score.textMilk->text = "0";
  room_kit::Control(EventManagerSnake::BUTTON_GAME_SNAKE_X, canvas, "Home", "🏠", HOME_COLOR,
                    {ui::TOP_LEFT, {65, -60}, {110, 100}}, dispatcher);
}

void BuildOpening(GameObject* canvas, GameController& controller) {
  GameObject* opening = ui::CreateStretched("Start_Game_UI", canvas);
  engine::Button* play = ui::CreateControl(GameController::BUTTON_SNAKE_PLAY, opening, "Play", PLAY_COLOR,
                                           {ui::CENTER, {0, 40}, {300, 300}}, "▶️");
  // The handler keeps a reference to the controller, so the controller has to live as long as the
  // button can be clicked.
  play->onClick.Add(controller, [&controller](GameObject*) { controller.StartGame(); });
  // The best score below hangs under the same object, so it is shown and hidden together with
  // Play.
  controller.StartGameUI = opening;
  engine::Image* best = ui::CreateCard("Best_Score_Panel", opening, ui::PANEL_COLOR, {ui::CENTER, {0, 270}, {360, 80}});
  controller.textBestScore =
      ui::CreateLabel("Text_Best_Score", best->gameObject(), "Best Score: 0", 32, {ui::CENTER, {0, 0}, {340, 70}});
}

void BuildGameOverForm(GameObject* canvas, GameController& controller, ScoreManager& score,
                       EventManagerSnake& dispatcher) {
  // The backdrop and the card are siblings under the canvas, so hiding one leaves the other in
  // place; the controller is given both.
  controller.formBackground = ui::CreateBackdrop("Form_Background", canvas, Color::Rgb(0, 0, 0, 140))->gameObject();
  engine::Image* form = ui::CreateCard("Form_Game_Over", canvas, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {560, 640}});
  GameObject* object = form->gameObject();
  controller.formGameOver = object;
  controller.formAudio = room_kit::Sound("Form_Game_Over_Audio", object, "runner_game_over");
  ui::CreatePicture("Picture", object, "🏁", {ui::TOP, {0, -80}, {110, 110}});
  // AddScore fills this label along with the one on the score board, so the form needs no update
  // of its own when it opens.
  score.textFormScore = ui::CreateLabel("Text_Form_Score", object, "Score: 0", 44, {ui::TOP, {0, -180}, {520, 60}});
  controller.textFormBestScore =
      ui::CreateLabel("Text_Form_Best_Score", object, "Best Score: 0", 32, {ui::TOP, {0, -245}, {520, 50}});
  score.textFormMilk = ui::CreateCounter("Form_Coins_Counter", object, "🪙", "Coins", {ui::TOP, {0, -330}, {220, 90}});
  score.textFormMilk->text = "0";
  room_kit::Control(EventManagerSnake::BUTTON_SNAKE_NEW_GAME, object, "Again", "🔄", PLAY_COLOR,
                    {ui::BOTTOM, {0, 130}, {260, 200}}, dispatcher);
}

}  // namespace

void BuildRunnerScreens() {
  GameObject* root = GameObject::Create("Main_Snake");
  auto* dispatcher = root->AddComponent<EventManagerSnake>();
  root->AddComponent<runner::MainSnake>();
  const Sounds sounds = BuildSounds();

  GameObject* managers = GameObject::Create("Runner_Game");
  auto* score = managers->AddComponent<ScoreManager>();
  // Without it AddScore still counts, but makes no sound.
  score->audioPlayerSnake = sounds.game;
  auto* controller = managers->AddComponent<GameController>();
  controller->audioPlayer = sounds.clicks;

  GameObject* canvas = ui::CreateCanvas("Runner_Canvas", nullptr, 0);
  BuildOpening(canvas, *controller);
  BuildGameOverForm(canvas, *controller, *score, *dispatcher);
  BuildHud(canvas, *score, *dispatcher);
}

}  // namespace game
