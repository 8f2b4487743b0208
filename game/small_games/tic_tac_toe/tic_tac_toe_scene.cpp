/*
 * Builds the tic-tac-toe window as a tree of UI objects and hands the game logic pointers to the
 * parts it works on. BuildTicTacToeGame adds the components to the root first, because the
 * builders that follow fill in fields of TicTacToeAlg and DialogSet. It then makes the counters,
 * the board, the result form and the controls in that order, and later siblings lie over earlier
 * ones. Cell presses go straight to OnTurn, while the two bottom controls go through the event
 * dispatcher.
 */
#include "game/small_games/tic_tac_toe/tic_tac_toe_scene.h"

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/in_hub_window.h"
#include "game/small_games/shape_sprite.h"
#include "game/small_games/tic_tac_toe/event_manager_xo.h"
#include "game/small_games/tic_tac_toe/tic_tac_toe_alg.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Distance between cell centres, which places the win lines too. Three cells of 170 at this pitch
// span 2 * 180 + 170 = 530 and fit the 550 panel.
constexpr float BOARD_CELL_PITCH = 180;
constexpr float BOARD_CELL_SIZE = 170;
const Color COLOR_X = Color::Rgb(60, 120, 230);
const Color COLOR_O = Color::Rgb(235, 90, 70);

// Marks pop in when switched on; each mark's animator gets its own speed at the game's
// first switch-on, so the appearing takes about a fifth of a second.
std::shared_ptr<engine::AnimatorController> MarkController() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "appear";
  clip->tracks.emplace_back(
      "", engine::TrackProperty::LocalScale,
      std::vector<engine::TrackKey>{{0, engine::Vector3(0.3f, 0.3f, 1)}, {1, engine::Vector3(1, 1, 1)}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "XO_Mark";
  engine::AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
  engine::AnimatorState& appear = layer.AddState("Appear", 1);
  appear.clip = clip;
  // The transition names its target, so it can be added before the Shown state exists; it goes by
  // exit time and needs no condition.
  engine::AnimatorStateTransition& settle = appear.AddTransition("Shown");
  settle.hasExitTime = true;
  layer.AddState("Shown", 1, true);
  layer.defaultState = "Appear";
  return controller;
}

// Column is cell % 3 and row is cell / 3, both shifted so that cell 4 is the centre; y grows
// upwards. Cell 5 gives (2 - 1) * 180 = 180 and (1 - 1) * 180 = 0, the middle of the right column.
Vector2 CellPosition(int cell) { return {(cell % 3 - 1) * BOARD_CELL_PITCH, (1 - cell / 3) * BOARD_CELL_PITCH}; }

void BuildBoard(TicTacToeAlg* game, GameObject* window) {
  GameObject* board =
      ui::CreatePanel("Panel_XO_Board", window, Color::Rgb(70, 70, 90), {ui::CENTER, {0, 10}, {550, 550}})
          ->gameObject();
  // One controller serves all nine marks, each through its own animator.
  const auto markController = MarkController();
  for (int cell = 0; cell < 9; ++cell) {
    // The control's name is its cell number: OnTurn reads the move from it. Its label, the
    // cell counted from 1, sits small in a corner under the mark.
    engine::Button* control =
        ui::CreateControl(std::to_string(cell), board, std::to_string(cell + 1), Color::Rgb(245, 245, 250),
                          {ui::CENTER, CellPosition(cell), {BOARD_CELL_SIZE, BOARD_CELL_SIZE}});
    auto* number = control->gameObject()->FindChild("Label")->GetComponent<engine::Text>();
    number->fontSize = 18;
    number->color = Color::Rgb(170, 170, 190);
    number->alignment = engine::TextAnchor::UpperLeft;
    ui::RectOf(number->gameObject())->sizeDelta = {BOARD_CELL_SIZE - 16, BOARD_CELL_SIZE - 12};
    control->onClick.Add(*game, [game](GameObject* turn) { game->OnTurn(turn); });
    // A child of its cell control, 140 wide in a cell of 170, which leaves 15 free on each side.
    engine::Image* mark = ui::CreatePanel(TicTacToeAlg::TURN_PREFIX + std::to_string(cell), control->gameObject(),
                                          Color::White(), {ui::CENTER, {0, 0}, {BOARD_CELL_SIZE - 30, BOARD_CELL_SIZE - 30}});
    // Keeps the mark from taking presses meant for the cell control under it.
    mark->raycastTarget = false;
    auto* animator = mark->gameObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = markController;
    // Pushed in cell order, so an index into animatorXOTurns is the cell number.
    game->animatorXOTurns.push_back(animator);
  }
  // Win lines 0-2 the rows, 3-5 the columns, 6 the diagonal from the top right, 7 the one
  // from the top left.
  for (int line = 0; line < 8; ++line) {
    ui::Place place{ui::CENTER, {0, 0}, {540, 18}};
    float angle = 0;
    if (line < 3)
      place.position = {0, (1 - line) * BOARD_CELL_PITCH};
    else if (line < 6)
      place = {ui::CENTER, {(line - 4) * BOARD_CELL_PITCH, 0}, {18, 540}};
    else {
      // Keeps the centre position. The 530 square of cells measures about 750 from corner to
      // corner, so 720 stops just short of the corners.
      place.size = {720, 18};
      angle = line == 6 ? 45 : -45;
    }
    engine::Image* image =
        ui::CreatePanel(TicTacToeAlg::LINE_PREFIX + std::to_string(line), board, Color::Rgb(250, 200, 40), place);
    // The lines lie over the cells as later siblings, so they must let presses through.
    image->raycastTarget = false;
    image->transform()->localRotation = engine::Quat::Euler(0, 0, angle);
  }
}

void BuildCounters(TicTacToeAlg* game, GameObject* window) {
  game->textWin = ui::CreateLabel("Text_XO_Win", window, "Win: 0", 30, {ui::TOP, {-200, -150}, {200, 50}});
  game->textLose = ui::CreateLabel("Text_XO_Lose", window, "Lose: 0", 30, {ui::TOP, {0, -150}, {200, 50}});
  game->textDraw = ui::CreateLabel("Text_XO_Draw", window, "Draw: 0", 30, {ui::TOP, {200, -150}, {200, 50}});
  ui::CreateLabel("Text_XO_Coins_Title", window, "Coins:", 30, {ui::TOP, {-50, -210}, {150, 50}});
  game->textCoinsCount = ui::CreateLabel("Text_XO_Coins", window, "0", 30, {ui::TOP, {60, -210}, {100, 50}});
}

void BuildResultForm(TicTacToeAlg* game, DialogSet* forms, GameObject* window) {
  // Made before the form so that it lies behind it.
  engine::Image* background = ui::CreateBackdrop("Panel_XO_Form_Background", window, Color::Rgb(0, 0, 0, 120));
  GameObject* form =
      ui::CreatePanel("Form_XO_Game_Over", window, Color::Rgb(255, 250, 235), {ui::CENTER, {0, 10}, {540, 420}})
          ->gameObject();
  ui::Animate(form, ui::DIALOG_ANIMATOR);
  game->formIcon = ui::CreatePanel("Image_XO_Form_Icon", form, Color::White(), {ui::CENTER, {0, 70}, {180, 180}});
  game->formIcon->raycastTarget = false;
  engine::Text* message = ui::CreateLabel("Text_XO_Form", form, "", 32, {ui::CENTER, {0, -110}, {500, 100}});
  message->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  game->textForm = message;
  game->spriteWon = ShapeSprite("XO_Won", Color::Rgb(250, 200, 40), shapes::Star(0.4f, 0.95f));
  game->spriteDraw = ShapeSprite("XO_Draw", Color::Rgb(140, 140, 160), shapes::Bars(0.14f));
  game->spriteLose = ShapeSprite("XO_Lose", COLOR_O, shapes::Triangle());
  forms->forms = {form};
  game->gameOverForms = forms;
  forms->formBackground = background;
  // Comes last, once the set has been given its form and background.
  forms->HideFormFast();
}

}  // namespace

GameObject* BuildTicTacToeGame(GameObject* canvas) {
  InHubWindow tree = CreateInHubWindow("Game_Tic_Tac_Toe", canvas, "Tic-Tac-Toe", Color::Rgb(225, 240, 255));
  GameObject* root = tree.root;
  root->AddComponent<engine::AudioSource>();
  auto* forms = root->AddComponent<DialogSet>();
  auto* game = root->AddComponent<TicTacToeAlg>();
  auto* dispatcher = root->AddComponent<EventManagerXO>();
  game->turnType[TicTacToeAlg::O] = ShapeSprite("XO_O", COLOR_O, shapes::Ring(0.55f, 0.85f));
  game->turnType[TicTacToeAlg::X] = ShapeSprite("XO_X", COLOR_X, shapes::Cross(0.16f));
  game->winSound = engine::AudioClip::Load("full_screen_reward");
  game->loseDrawSound = engine::AudioClip::Load("ui_form_close");

  BuildCounters(game, tree.window);
  BuildBoard(game, tree.window);
  BuildResultForm(game, forms, tree.window);
  // Above the result form, so a new game can always be started.
  const struct {
    const char* name;
    const char* label;
    const char* picture;
    float x;
    Color color;
  } controls[] = {{EventManagerXO::BUTTON_XO_NEW_GAME, "New Game", "🔄", -150, Color::Rgb(90, 190, 110)},
                  {EventManagerXO::BUTTON_GAME_XO_X, "Close", "❌", 150, Color::Rgb(230, 110, 100)}};
  // Both object names come from EventManagerXO's constants, so each is spelled in one place.
  for (const auto& c : controls)
    dispatcher->Listen(
        *ui::CreateControl(c.name, tree.window, c.label, c.color, {ui::BOTTOM, {c.x, 90}, {260, 100}}, c.picture));
  return root;
}

}  // namespace game
