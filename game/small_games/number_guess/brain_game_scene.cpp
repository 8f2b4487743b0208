/*
 * Assembles the object tree of the guessing game: a window with the entry ball and two message
 * labels, a twelve-key keypad and a result form that is hidden as soon as it is complete. Labels
 * and controls that other code must recognise take their names from MainPrefsBrainGame. The parts
 * of the result form are instead handed to MainBrainGame directly, as references filled in while
 * the form is built. The root carries the DialogSet, the game and the dispatcher, and these must
 * be added before the builders that fill them run.
 */
#include "game/small_games/number_guess/brain_game_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/in_hub_window.h"
#include "game/small_games/number_guess/event_manager_brain_game.h"
#include "game/small_games/number_guess/main_brain_game.h"
#include "game/small_games/number_guess/main_prefs_brain_game.h"
#include "game/small_games/shape_sprite.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

const Color COLOR_KEY = Color::Rgb(120, 170, 240);

void BuildEntry(GameObject* window) {
  // The range is written out in the text, so it must be changed together with SECRET_MIN and
  // SECRET_END.
  ui::CreateLabel("Text_Brain_Game_Rule", window, "Guess a number from 1 to 98", 28, {ui::TOP, {0, -130}, {600, 50}});
  engine::Image* ball =
      ui::CreatePanel("Image_Ball", window, Color::Rgb(250, 200, 60), {ui::TOP, {0, -250}, {170, 170}});
  ball->sprite = ShapeSprite("Brain_Game_Ball", Color::White(), shapes::Circle(1));
  // The ball is only a picture and takes no pointer hits.
  ball->raycastTarget = false;
  // The "?" equals TEXT_EMPTY_ENTRY, the value that the first typed digit replaces; the label is
  // the ball's child, so the two move together.
  ui::CreateLabel(MainPrefsBrainGame::TEXT_BALL, ball->gameObject(), "?", 72, {ui::CENTER, {0, 0}, {170, 170}});
  engine::Text* guess =
      ui::CreateLabel(MainPrefsBrainGame::TEXT_INFO_GUESS, window, "", 30, {ui::TOP, {0, -370}, {600, 50}});
  guess->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  engine::Text* status =
      ui::CreateLabel(MainPrefsBrainGame::TEXT_INFO_GUESS_STATUS, window, "", 26, {ui::TOP, {0, -420}, {600, 50}});
  // The list of wrong guesses grows with each miss, so it has to wrap inside its 600 units.
  status->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
}

// A key's place in the table decides its place on the keypad, so reordering the entries also means
// adapting the indices used for the colours.
void BuildKeypad(EventManagerBrainGame* dispatcher, GameObject* window) {
  // Rows of three from the top: 1 2 3, 4 5 6, 7 8 9, then Del 0 Guess.
  // A digit key's word is its picture; the two others show one.
  const struct {
    const char* name;
    const char* label;
    // Empty for a digit key, which is also the test for the larger font below.
    const char* picture;
  } keys[] = {{MainPrefsBrainGame::BUTTON_1, "1", ""},       {MainPrefsBrainGame::BUTTON_2, "2", ""},
              {MainPrefsBrainGame::BUTTON_3, "3", ""},       {MainPrefsBrainGame::BUTTON_4, "4", ""},
              {MainPrefsBrainGame::BUTTON_5, "5", ""},       {MainPrefsBrainGame::BUTTON_6, "6", ""},
              {MainPrefsBrainGame::BUTTON_7, "7", ""},       {MainPrefsBrainGame::BUTTON_8, "8", ""},
              {MainPrefsBrainGame::BUTTON_9, "9", ""},       {MainPrefsBrainGame::BUTTON_DEL, "Del", "⬅️"},
              {MainPrefsBrainGame::BUTTON_0, "0", ""},       {MainPrefsBrainGame::BUTTON_GUESS, "Guess", "✅"}};
  for (int i = 0; i < 12; ++i) {
    // The remainder is the column: 0, 1 and 2 give x = -180, 0 and 180.
    const float x = (i % 3 - 1) * 180.0f;
    // Integer division gives the row: i = 11 is in row 3, so y = -510 - 315 = -825.
    const float y = -510.0f - (i / 3) * 105.0f;
    // Index 9 is Del and 11 is Guess; index 10 between them is the digit 0 and keeps the digits'
    // colour.
    const Color color = i == 9 ? Color::Rgb(240, 160, 90) : i == 11 ? Color::Rgb(90, 190, 110) : COLOR_KEY;
    engine::Button* key =
        ui::CreateControl(keys[i].name, window, keys[i].label, color, {ui::TOP, {x, y}, {160, 90}}, keys[i].picture);
    // Digits large and clear.
    if (!*keys[i].picture) key->gameObject()->FindChild("Label")->GetComponent<engine::Text>()->fontSize = 40;
    dispatcher->Listen(*key);
  }
}

// Fills the game's references while it creates the objects they point to. The two star sprites are
// shared pointers kept by the game, because SettleWin puts them on the images again at each win.
void BuildResultForm(MainBrainGame* game, DialogSet* forms, GameObject* window) {
  engine::Image* background = ui::CreateBackdrop("Panel_Brain_Game_Form_Background", window, Color::Rgb(0, 0, 0, 120));
  GameObject* form =
      ui::CreatePanel("Form_Brain_Game_Over", window, Color::Rgb(255, 250, 235), {ui::CENTER, {0, 40}, {560, 620}})
          ->gameObject();
  ui::Animate(form, ui::DIALOG_ANIMATOR);
  ui::CreateLabel("Text_Brain_Game_Form_Title", form, "You found it!", 40, {ui::TOP, {0, -60}, {500, 70}});
  game->starFull = ShapeSprite("Star_Full", Color::Rgb(250, 200, 40), shapes::Star(0.4f, 0.95f));
  game->startEmpty = ShapeSprite("Star_Empty", Color::Rgb(200, 200, 210), shapes::Star(0.4f, 0.95f));
  // Addresses of the game's three star fields, so the loop can fill them; their order is left to
  // right, the order in which SettleWin lights them.
  engine::WeakRef<engine::Image>* stars[] = {&game->imageStar1, &game->imageStar2, &game->imageStar3};
  for (int i = 0; i < 3; ++i) {
    // Names count from 1 while positions centre on i = 1: Image_Star_1 is at x = -150 and
    // Image_Star_3 at x = 150.
    engine::Image* star = ui::CreatePanel("Image_Star_" + std::to_string(i + 1), form, Color::White(),
                                          {ui::TOP, {(i - 1) * 150.0f, -180}, {130, 130}});
    star->sprite = game->startEmpty;
    star->raycastTarget = false;
    *stars[i] = star;
  }
  game->textTheNumber = ui::CreateLabel("Text_The_Number", form, "", 32, {ui::CENTER, {0, -10}, {520, 50}});
  game->textAttempts = ui::CreateLabel("Text_Attempts", form, "", 30, {ui::CENTER, {0, -70}, {520, 50}});
  engine::Text* numbers = ui::CreateLabel("Text_Your_Numbers", form, "", 26, {ui::CENTER, {0, -140}, {520, 80}});
  numbers->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  game->textYourNumbers = numbers;
  ui::CreateLabel("Text_Milk_Count_Title", form, "Coins:", 32, {ui::BOTTOM, {-50, 60}, {150, 50}});
  game->textMilkCount = ui::CreateLabel("Text_Milk_Count", form, "0", 32, {ui::BOTTOM, {60, 60}, {100, 50}});
  auto* sound = form->AddComponent<engine::AudioSource>();
  sound->clip = engine::AudioClip::Load("explosion_stars");
  game->audioGameOver = sound;
  // The form becomes dialog 0, the index that ShowGameOver passes to ShowForm.
  forms->forms = {form};
  game->gameOverForms = forms;
  forms->formBackground = background;
  // Comes last, since the form and its background must both be assigned before they can be hidden.
  forms->HideFormFast();
}

}  // namespace

// The order of the builders is also the stacking order in the window: the entry and keypad first,
// the backdrop and form over them, then the two controls on top.
GameObject* BuildBrainGame(GameObject* canvas) {
  InHubWindow tree = CreateInHubWindow("Game_Brain_Game", canvas, "Guess the Number", Color::Rgb(235, 245, 225));
  GameObject* root = tree.root;
  auto* forms = root->AddComponent<DialogSet>();
  auto* game = root->AddComponent<MainBrainGame>();
  auto* dispatcher = root->AddComponent<EventManagerBrainGame>();
  BuildEntry(tree.window);
  BuildKeypad(dispatcher, tree.window);
  BuildResultForm(game, forms, tree.window);
  // Above the result form, so a new game can always be started.
  dispatcher->Listen(*ui::CreateControl(MainPrefsBrainGame::BUTTON_BRAIN_GAME_NEW_GAME, tree.window, "New Game",
                                        Color::Rgb(90, 190, 110), {ui::BOTTOM, {-150, 70}, {260, 90}}, "🔄"));
  dispatcher->Listen(*ui::CreateControl(MainPrefsBrainGame::BUTTON_GAME_BRAIN_X, tree.window, "Close",
                                        Color::Rgb(230, 110, 100), {ui::BOTTOM, {150, 70}, {260, 90}}, "❌"));
  return root;
}

}  // namespace game
