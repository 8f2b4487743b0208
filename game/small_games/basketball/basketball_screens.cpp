/*
 * Builds the object trees of the two canvases and hands the parts that change during play to the
 * manager and the hoop as it goes. BuildScreens makes the menu canvas with the start menu and the
 * game-over form, then the play canvas, which also takes the pause form and the template for
 * floating texts. A press runs a small lambda that calls the manager's handler, such as startGame
 * or PauseGame. Which layer shows first is decided by GameManager::Start through ShowMenuLayer, so
 * the manager's fields must be filled before that runs, or its calls find nothing to switch.
 */
#include "game/small_games/basketball/basketball_screens.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/basketball/game_manager.h"
#include "game/small_games/basketball/hoop.h"
#include "game/small_games/basketball/prefs_basketball.h"

namespace game::basketball {
namespace {

using engine::Color;
using engine::GameObject;

const Color GREEN = Color::Rgb(120, 210, 110);
const Color ORANGE = Color::Rgb(255, 170, 80);
const Color BLUE = Color::Rgb(130, 190, 250);
// One colour for the way home, shared by the menu, the pause form and the game-over form.
const Color HOME = Color::Rgb(255, 190, 80);
const char* const FLOATING_TEXT_ANIMATOR = "animators/basketball_floating_text";

// onClick passes the clicked object but the actions take no argument, so a small lambda drops it.
// The action is moved into that lambda, which keeps it alive after this call returns.
void Control(const char* name, GameObject* parent, const char* word, const char* picture, const Color& color,
             const ui::Place& place, GameManager& game, std::function<void()> action) {
  engine::Button* button = ui::CreateControl(name, parent, word, color, place, picture);
  button->onClick.Add(game, [action = std::move(action)](GameObject*) { action(); });
}

// The two mode controls sit side by side: with centres 260 apart and a width of 240 each, a gap of
// 20 is left between them.
void StartMenu(GameObject* canvas, GameManager& game) {
  GameObject* menu = ui::CreateStretched("Start_Menu", canvas);
  game.StartMenu = menu;
  engine::Image* board = ui::CreateCard("Menu_Board", menu, ui::PANEL_COLOR, {ui::CENTER, {0, 60}, {560, 640}});
  GameObject* panel = board->gameObject();
  ui::CreatePicture("Title_Picture", panel, "🏀", {ui::TOP, {0, -90}, {130, 130}});
  ui::CreateLabel("Title", panel, "Basketball", 46, {ui::TOP, {0, -200}, {500, 70}});
  // Empty for now: ShowBestScore writes it at Start and on each return to the menu.
  game.BestScore = ui::CreateLabel("Best_Score", panel, "", 32, {ui::TOP, {0, -260}, {500, 50}});
  // The mode name is read through the reference when the control is pressed, not now, so it is the
  // value from the settings even if Awake loads them after this build.
  Control(PrefsBasketball::BUTTON_TIME_MODE, panel, "Time", "⏱️", BLUE, {ui::BOTTOM, {-130, 150}, {240, 240}}, game,
          [&game] { game.startGame(game.MainGameSettings.TimeModusName); });
  // startGame takes any word that does not match the time mode's name as the score mode, so this
  // word only has to fail that match.
  Control(PrefsBasketball::BUTTON_SCORE_MODE, panel, "Score", "🎯", GREEN, {ui::BOTTOM, {130, 150}, {240, 240}}, game,
          [&game] { game.startGame("Score"); });
  Control(PrefsBasketball::BUTTON_CLOSE_GAME, menu, "Home", "🏠", HOME, {ui::TOP_LEFT, {110, -80}, {190, 110}}, game,
          [&game] { game.QuitGame(); });
}

// A form over the screen: a dim backdrop and a board with its picture at the top and a
// pair of controls at the bottom, left and right. Returns the board.
struct FormControl {
  const char* name;
  const char* word;
  const char* picture;
  Color color;
  std::function<void()> action;
};
// The caller creates the root, so that it can store it in the manager, and then adds its own
// labels to the returned board.
GameObject* Form(GameObject* form, const char* board, float height, const char* picture, GameManager& game,
                 FormControl left, FormControl right) {
  ui::CreateBackdrop("Dim", form, Color::Rgb(0, 0, 0, 110));
  GameObject* panel = ui::CreateCard(board, form, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {560, height}})->gameObject();
  ui::CreatePicture("Picture", panel, picture, {ui::TOP, {0, -85}, {120, 120}});
  // Pairs each control with its x offset, left at -130 and right at 130. The pairs hold pointers
  // to the parameters, so the loop does not copy the structs and their stored actions.
  for (auto [control, x] : {std::pair{&left, -130.0f}, std::pair{&right, 130.0f}})
    Control(control->name, panel, control->word, control->picture, control->color,
            {ui::BOTTOM, {x, 130}, {240, 200}}, game, control->action);
  return panel;
}

// The root is not switched off here, unlike the pause form's: ShowMenuLayer switches it together
// with the start menu. The texts stay empty until ShowGameOver fills them, just before it shows
// the form.
void GameOverForm(GameObject* canvas, GameManager& game) {
  GameObject* form = ui::CreateStretched("Game_Over_Form", canvas);
  game.GameOverForm = form;
  GameObject* panel = Form(form, "Game_Over_Board", 660, "🏆", game,
                           {PrefsBasketball::BUTTON_AGAIN, "Again", "🔄", GREEN, [&game] { game.ReturnToMainMenu(); }},
                           {PrefsBasketball::BUTTON_CLOSE_GAME, "Home", "🏠", HOME, [&game] { game.QuitGame(); }});
  game.textFormScore = ui::CreateLabel("Form_Score", panel, "", 40, {ui::TOP, {0, -190}, {500, 60}});
  game.textFormBestScore = ui::CreateLabel("Form_Best_Score", panel, "", 30, {ui::TOP, {0, -250}, {500, 50}});
  game.textFormMilkCount = ui::CreateCounter("Form_Coins", panel, "🪙", "Coins", {ui::TOP, {0, -345}, {260, 100}});
}

// The form is a child of the play canvas, so it disappears with that canvas. Its way home goes
// through QuitTheGameFromPause, which pays first; the game-over form can simply quit, as
// ShowGameOver has called PayOnce by then.
void PauseForm(GameObject* hud, GameManager& game) {
  GameObject* form = ui::CreateStretched("Pause_Form", hud);
  game.PauseForm = form;
  GameObject* panel = Form(form, "Pause_Board", 520, "⏸️", game,
                           {PrefsBasketball::BUTTON_CONTINUE, "Play", "▶️", GREEN, [&game] { game.UnPauseGame(); }},
                           {PrefsBasketball::BUTTON_CLOSE_GAME, "Home", "🏠", HOME, [&game] { game.QuitTheGameFromPause(); }});
  game.textFormMilkCountPause =
      ui::CreateCounter("Pause_Coins", panel, "🪙", "Coins", {ui::TOP, {0, -200}, {260, 100}});
  // PauseGame switches it on and ClosePause switches it off again.
  form->SetActive(false);
}

// The "+n" that pops up over the court when a ball scores: copied from this template
// and removed when its animation ends.
void FloatingTexts(GameObject* hud, Hoop& hoop) {
  GameObject* area = ui::CreateElement("Canvas_Floating", hud, {ui::TOP, {0, -330}, {300, 140}});
  hoop.CanvasFloating = area;
  engine::Image* card = ui::CreateCard("Floating_Text", area, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {170, 110}});
  // Keeps the card's image from catching pointer input meant for what lies beneath it.
  card->raycastTarget = false;
  engine::Text* text = ui::CreateLabel("Text", card->gameObject(), "+1", 64, {ui::CENTER, {0, 0}, {170, 110}});
  text->outlineWidth = 2;
  // Hoop::ShowFloatingText reads the length of the copy's animation state to decide when to remove
  // that copy.
  ui::Animate(card->gameObject(), FLOATING_TEXT_ANIMATOR);
  // The template itself stays off; each copy is switched on after it has been made.
  card->gameObject()->SetActive(false);
  hoop.floatingText = card->gameObject();
}

void PlayLayer(GameObject* canvas, GameManager& game, Hoop& hoop) {
  game.HUDCanvas = canvas;
  game.Score = ui::CreateCounter("Score", canvas, "🏀", "Score", {ui::TOP_LEFT, {335, -80}, {230, 110}});
  game.timeObject = ui::CreateCounter("Time", canvas, "⏱️", "Time", {ui::TOP_RIGHT, {-125, -80}, {230, 110}});
  // The parent of the text is kept as well, so that startGame can hide the whole clock card in the
  // score mode instead of leaving an empty one.
  game.timePanel = game.timeObject->gameObject()->parent();
  engine::Button* pause = ui::CreateControl(PrefsBasketball::BUTTON_PAUSE, canvas, "Pause", ORANGE,
                                            {ui::TOP_LEFT, {110, -80}, {190, 110}}, "⏸️");
  pause->onClick.Add(game, [&game](GameObject*) { game.PauseGame(); });
  game.pauseButton = pause->gameObject();
  game.IconBallMissed = ui::CreatePicture("Icon_Ball_Missed", canvas, "😮", {ui::CENTER, {0, 120}, {240, 240}})
                            ->gameObject();
  game.IconBallMissed->SetActive(false);
  FloatingTexts(canvas, hoop);
  PauseForm(canvas, game);
}

}  // namespace

void BuildScreens(GameManager& game, Hoop& hoop) {
  GameObject* menu = ui::CreateCanvas("MAIN_Canvas", nullptr, 1);
  game.MAINCanvas = menu;
  StartMenu(menu, game);
  GameOverForm(menu, game);
  PlayLayer(ui::CreateCanvas("HUD_Canvas", nullptr, 0), game, hoop);
}

}  // namespace game::basketball
