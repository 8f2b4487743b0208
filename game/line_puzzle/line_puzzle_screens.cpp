// The line puzzle's screens and its top bar.
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/bundle_screen_zm.h"
#include "game/line_puzzle/disc_sprite.h"
#include "game/line_puzzle/framework/button_sound_zm.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/progress_bar_zm.h"
#include "game/line_puzzle/framework/screen_back_button_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/game_grid_zm.h"
#include "game/line_puzzle/game_manager_zm.h"
#include "game/line_puzzle/grid_cell_zm.h"
#include "game/line_puzzle/level_list_screen_zm.h"
#include "game/line_puzzle/line_puzzle_builders.h"
#include "game/line_puzzle/line_puzzle_scene.h"
#include "game/line_puzzle/main_dots.h"
#include "game/line_puzzle/main_screen_zm.h"
#include "game/line_puzzle/top_bar_zm.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {


// Builds the top bar and the four screens as object trees and sets the fields of their components
// by hand. BuildTopBar has to run first, since it returns the area that the screen builders take
// as parent. The pack entry, level row and board cell are built once as inactive templates and
// handed to their screen or grid for copying. AsScreen gives each screen its id and fades, and
// Control gives buttons the click sound. BuildGameScreen also fills fields of the game manager,
// which the scene builder keeps inactive until then.
constexpr float TOP_BAR_HEIGHT = 120;
constexpr float BOARD_SIDE = 690;
constexpr float CELL_VIEW = 100;  // the cell template's side; cells are scaled to the board
constexpr float BAR_WIDTH = 40;   // of a line, in cell-template units

const engine::Color BUTTON_COLOR = engine::Color::Rgb(255, 200, 90);
const engine::Color ENTRY_COLOR = engine::Color::Rgb(255, 250, 240);
const engine::Color BOARD_COLOR = engine::Color::Rgb(70, 80, 110);
const engine::Color TILE_COLOR = engine::Color::Rgb(35, 40, 60);

// Bright colours that stay apart for a child's eye, dark tiles under them.
const std::vector<engine::Color>& LineColors() {
  // Built on the first call and kept, so the list does not depend on the order in which globals of
  // different files are initialised.
  static const std::vector<engine::Color> colors = {
      engine::Color::Rgb(235, 50, 50),   engine::Color::Rgb(40, 120, 240), engine::Color::Rgb(40, 190, 70),
      engine::Color::Rgb(250, 220, 30),  engine::Color::Rgb(245, 140, 20), engine::Color::Rgb(0, 210, 220),
      engine::Color::Rgb(230, 80, 200),  engine::Color::Rgb(150, 90, 40),  engine::Color::Rgb(150, 110, 250),
      engine::Color::Rgb(255, 255, 255), engine::Color::Rgb(140, 140, 150), engine::Color::Rgb(130, 230, 140),
      engine::Color::Rgb(120, 10, 40),   engine::Color::Rgb(255, 170, 190), engine::Color::Rgb(20, 90, 80)};
  return colors;
}

// Makes one drawn part of a cell, also used for the board's cursor. It is white so that a colour
// set later shows unchanged, a disc or a plain rectangle, and ignores the pointer. Only the image
// is disabled, not its object, so enabling the image is enough to show it.
engine::Image* Piece(const std::string& name, engine::GameObject* parent, const ui::Place& place, bool disc) {
  engine::Image* image = ui::CreatePanel(name, parent, engine::Color::White(), place);
  if (disc) image->sprite = DiscSprite();
  image->raycastTarget = false;
  image->SetEnabled(false);
  return image;
}

// A board cell: its pieces under a GridCellZM, all letting the pointer through to the board.
GridCellZM* BuildCell(engine::GameObject* parent) {
  engine::GameObject& root = *ui::CreateElement("Cell", parent, {ui::CENTER, {0, 0}, {CELL_VIEW, CELL_VIEW}});
  // The order of creation below is the order of drawing: tile, block, tint, bars, joint, dot, and
  // the hint on top. Reordering these lines changes what hides what.
  auto* cell = root.AddComponent<GridCellZM>();
  const float half = CELL_VIEW / 2;
  // The tile is 96 in a cell of 100, so neighbouring tiles are parted by a gap of 4.
  cell->background = ui::CreatePanel("Background", &root, TILE_COLOR, {ui::CENTER, {0, 0}, {CELL_VIEW - 4, CELL_VIEW - 4}});
  cell->background->raycastTarget = false;
  // Painted in the colour of the board itself. Unlike the parts made by Piece, the background and
  // the block are left enabled here.
  cell->block = ui::CreateCard("Block", &root, BOARD_COLOR, {ui::CENTER, {0, 0}, {CELL_VIEW - 16, CELL_VIEW - 16}});
  cell->block->raycastTarget = false;
  cell->placedTint = Piece("Tint", &root, {ui::CENTER, {0, 0}, {CELL_VIEW - 4, CELL_VIEW - 4}}, false);
  // Half bars reach a little past the edge so neighbours' bars meet without a seam.
  cell->barUp = Piece("Up", &root, {ui::CENTER, {0, half / 2 + 1}, {BAR_WIDTH, half + 2}}, false);
  // With half = 50 the centre is at -26 and the length 52, so the bar runs from the cell's centre
  // at 0 to -52, which is 2 past the edge at -50. The other three bars mirror this, and bars of
  // two neighbours overlap by 4.
  cell->barDown = Piece("Down", &root, {ui::CENTER, {0, -half / 2 - 1}, {BAR_WIDTH, half + 2}}, false);
  cell->barLeft = Piece("Left", &root, {ui::CENTER, {-half / 2 - 1, 0}, {half + 2, BAR_WIDTH}}, false);
  cell->barRight = Piece("Right", &root, {ui::CENTER, {half / 2 + 1, 0}, {half + 2, BAR_WIDTH}}, false);
  // As wide as a bar, to round off line ends and bends at the centre. With Up and Right shown, for
  // example, the bars leave the lower left corner of the bend empty, a 20 by 20 square, and the
  // disc fills it with a curve.
  cell->joint = Piece("Joint", &root, {ui::CENTER, {0, 0}, {BAR_WIDTH, BAR_WIDTH}}, true);
  // At 70 the dot is wider than a bar (40), so an end point stands out from the line leaving it;
  // the hint at 22 is narrower and fits within a bar.
  cell->dot = Piece("Dot", &root, {ui::CENTER, {0, 0}, {70, 70}}, true);
  cell->hint = Piece("Hint", &root, {ui::CENTER, {0, 0}, {22, 22}}, true);
  // The template itself must not show; copies of it have to be active to be seen.
  root.SetActive(false);
  return cell;
}

// A pack of the bundle screen: its name and words on the left, progress or lock on the right.
PackListItemZM* BuildPackEntry(engine::GameObject* parent) {
  // The whole entry is one button, so a tap anywhere on it counts. Its centre lies 60 below the
  // top of its parent, half its height, which puts its upper edge on the parent's.
  engine::Button* button = ui::CreateControl("Pack_Entry", parent, "", ENTRY_COLOR, {ui::TOP, {0, -60}, {680, 120}}, "📦");
  auto* item = button->gameObject()->AddComponent<PackListItemZM>();
  engine::GameObject* card = button->gameObject();
  // The entry has its own name and description texts, so the control's built-in label is switched
  // off, if there is one.
  if (engine::GameObject* word = card->FindChild("Label")) word->SetActive(false);
  item->nameText = ui::CreateLabel("Name", card, "", 30, {ui::LEFT, {300, 22}, {400, 50}});
  item->descriptionText = ui::CreateLabel("Description", card, "", ui::WORD_SMALL, {ui::LEFT, {300, -26}, {400, 40}});
  item->nameText->alignment = item->descriptionText->alignment = engine::TextAnchor::MiddleLeft;
  // Progress and Locked, below, fill the same area at the right end, so only one of the two panels
  // should show. The item gets both as progressPanel and lockedPanel.
  engine::GameObject* progress = ui::CreateElement("Progress", card, {ui::RIGHT, {-110, 0}, {200, 100}});
  engine::Image* area = ui::CreateCard("Bar_Area", progress, engine::Color::Rgb(220, 215, 200), {ui::CENTER, {0, 18}, {190, 30}});
  area->raycastTarget = false;
  engine::Image* fill = ui::CreateCard("Bar", area->gameObject(), engine::Color::Rgb(90, 200, 110), {ui::LEFT, {0, 0}, {60, 30}});
  fill->raycastTarget = false;
  // Pinned by its left edge, so the bar fills from left to right.
  ui::RectOf(fill->gameObject())->pivot = {0, 0.5f};
  auto* bar = progress->AddComponent<ProgressBarZM>();
  bar->barFillArea = ui::RectOf(area->gameObject());
  bar->bar = ui::RectOf(fill->gameObject());
  bar->minSize = 30;
  item->progressBar = bar;
  item->progressText = ui::CreateLabel("Progress_Text", progress, "", ui::WORD_SMALL, {ui::CENTER, {0, -24}, {190, 36}});
  item->progressPanel = ui::RectOf(progress);
  engine::GameObject* locked = ui::CreateElement("Locked", card, {ui::RIGHT, {-110, 0}, {200, 100}});
  ui::CreatePicture("Lock", locked, "🔒", {ui::LEFT, {30, 0}, {56, 56}});
  item->lockedPanel = ui::RectOf(locked);
  // The stars are a child of the locked panel: hiding that panel hides them too, while starsPanel
  // allows them to be hidden alone with the lock still showing.
  engine::GameObject* stars = ui::CreateElement("Stars", locked, {ui::RIGHT, {-70, 0}, {140, 100}});
  item->starsText = ui::CreateLabel("Stars_Text", stars, "", ui::WORD_SMALL, {ui::CENTER, {-16, 0}, {110, 60}});
  ui::CreatePicture("Star", stars, "⭐", {ui::RIGHT, {-14, 0}, {30, 30}});
  item->starsPanel = ui::RectOf(stars);
  // Kept inactive as a template, like the cell and the level row.
  card->SetActive(false);
  return item;
}

// A level row: its number and its one mark.
LevelListItemZM* BuildLevelRow(engine::GameObject* parent) {
  // The width of 600 matches the Content element in BuildLevelListScreen; change both together.
  engine::Button* button = ui::CreateControl("Level_Row", parent, "", ENTRY_COLOR, {ui::CENTER, {0, 0}, {600, 100}});
  engine::GameObject* card = button->gameObject();
  auto* item = card->AddComponent<LevelListItemZM>();
  // The row uses the control's own label for its number, so CreateControl must provide a child
  // named "Label" even for an empty word.
  item->levelText = card->FindChild("Label")->GetComponent<engine::Text>();
  item->levelText->fontSize = 40;
  // The play mark is only the starting picture; the mark of a real row depends on its level.
  item->icon = ui::CreatePicture("Icon", card, LevelListItemZM::ICON_PLAY, {ui::RIGHT, {-60, 0}, {64, 64}});
  card->SetActive(false);
  return item;
}

// A template so that the caller gets its own screen type back and can go on to set fields that
// ScreenZM lacks, such as bundleNameText. The id must be the one passed to ScreenManagerZM::Show.
template <class S>
S* AsScreen(S* screen, const char* id) {
  screen->id = id;
  // One loop sets both transitions, so that showing and hiding stay the same: a fade of 0.25.
  for (TransitionInfo* t : {&screen->showTransition, &screen->hideTransition}) {
    t->animate = true;
    t->animationType = TransitionInfo::Type::Fade;
    t->animationDuration = 0.25f;
  }
  return screen;
}

// The counterpart of PopupButton for screens; a caller that needs an action adds it to onClick of
// the returned button.
engine::Button* Control(const char* name, engine::GameObject* parent, const std::string& word, const std::string& picture,
                        const ui::Place& place) {
  return WithClickSound(ui::CreateControl(name, parent, word, BUTTON_COLOR, place, picture));
}

}  // namespace

// Shared with the popups. The id must match an entry in the scene's sound table. Each call adds
// another ButtonSoundZM, so wrap a button only once.
engine::Button* WithClickSound(engine::Button* button) {
  button->gameObject()->AddComponent<ButtonSoundZM>()->soundId = LinePuzzleNames::SOUND_CLICK;
  return button;
}

// The buttons, header and counters are children of the canvas and not of the bar, so that their
// corner places mean the corners of the canvas and not the ends of the 2000 wide bar. They are
// created after the bar and so lie over it.
engine::GameObject* BuildTopBar(engine::GameObject* canvas) {
  engine::GameObject* bar =
      ui::CreatePanel("Top_Bar", canvas, ui::DARK_PANEL_COLOR, {ui::TOP, {0, -TOP_BAR_HEIGHT / 2}, {2000, TOP_BAR_HEIGHT}})
          ->gameObject();
  auto* topBar = bar->AddComponent<TopBarZM>();
  engine::Button* back = Control(LinePuzzleNames::BUTTON_BACK, canvas, "Back", "⬅️", {ui::TOP_LEFT, {90, -60}, {160, 100}});
  back->gameObject()->AddComponent<ScreenBackButtonZM>()->fadeDuration = 0.35f;
  topBar->headerText = ui::CreateLabel("Header", canvas, "", 32, {ui::TOP, {-68, -60}, {220, 100}});
  topBar->headerText->color = engine::Color::White();
  topBar->starAmountText = ui::CreateCounter("Stars", canvas, "⭐", "Stars", {ui::TOP_RIGHT, {-235, -60}, {140, 100}});
  engine::Text* coins = ui::CreateCounter("Coins", canvas, "🪙", "Coins", {ui::TOP_RIGHT, {-80, -60}, {140, 100}});
  // No field keeps this text, so its name is the handle by which other code can find it. It shows
  // "0" until something writes to it.
  coins->gameObject()->name = MainPrefsZM::TEXT_ZM_COINS;
  coins->text = "0";
  engine::GameObject* screens = ui::CreateStretched("Screens", canvas);
  // Pulls the upper edge of the stretched area down by the bar's height, so screens begin where
  // the bar ends.
  ui::RectOf(screens)->SetOffsetMax({0, -TOP_BAR_HEIGHT});
  // Moved to the back so that the bar and its controls stay above the screens. The scene builder
  // later puts the background behind this in the same way.
  screens->transform()->SetAsFirstSibling();
  return screens;
}

// The object carries two components: MainScreenZM, which is the screen, and MainDots, which the
// "Back to the baby" button calls to quit.
ScreenZM* BuildMainScreen(engine::GameObject* screens) {
  engine::GameObject* home = ui::CreateStretched("Screen_Main", screens);
  auto* screen = AsScreen(home->AddComponent<MainScreenZM>(), LinePuzzleNames::SCREEN_MAIN);
  auto* main = home->AddComponent<MainDots>();
  ui::CreatePicture("Logo", home, "🔴", {ui::CENTER, {-90, 330}, {120, 120}});
  ui::CreatePicture("Logo_Line", home, "➖", {ui::CENTER, {0, 330}, {90, 90}});
  ui::CreatePicture("Logo_End", home, "🔴", {ui::CENTER, {90, 330}, {120, 120}});
  engine::Text* title = ui::CreateLabel("Title", home, "Join the dots", 48, {ui::CENTER, {0, 200}, {640, 100}});
  title->color = engine::Color::White();
  Control(LinePuzzleNames::BUTTON_PLAY, home, "Play", "▶️", {ui::CENTER, {0, 0}, {300, 220}});
  // The popup manager is looked up at the click because it does not exist yet when this screen is
  // built. Without one the click does nothing but sound. The Play button finds the screen manager
  // in the same way.
  Control(LinePuzzleNames::BUTTON_SETTINGS, home, "Settings", "⚙️", {ui::CENTER, {0, -220}, {300, 100}})
      ->onClick.Add(*screen, [](engine::GameObject*) {
        if (PopupManagerZM* p = PopupManagerZM::Instance()) p->Show(LinePuzzleNames::POPUP_SETTINGS);
      });
  Control(LinePuzzleNames::BUTTON_CLOSE_GAME, home, "Back to the baby", "🏠", {ui::CENTER, {0, -350}, {360, 110}})
      ->onClick.Add(*main, [main](engine::GameObject*) { main->QuitGame(); });
  // The button is fetched again by name, so it must stay a child of home under BUTTON_PLAY.
  home->FindChild(LinePuzzleNames::BUTTON_PLAY)->GetComponent<engine::Button>()->onClick.Add(*screen, [](engine::GameObject*) {
    if (ScreenManagerZM* s = ScreenManagerZM::Instance()) s->Show(LinePuzzleNames::SCREEN_BUNDLES);
  });
  return screen;
}

// The arrows have a picture and no word. The bundle's name starts empty and is reached through
// bundleNameText.
ScreenZM* BuildBundleScreen(engine::GameObject* screens) {
  engine::GameObject* root = ui::CreateStretched("Screen_Bundles", screens);
  auto* screen = AsScreen(root->AddComponent<BundleScreenZM>(), LinePuzzleNames::SCREEN_BUNDLES);
  screen->prevBundleButton = Control(LinePuzzleNames::BUTTON_PREV_BUNDLE, root, "", "◀️", {ui::TOP_LEFT, {70, -70}, {110, 110}});
  screen->nextBundleButton = Control(LinePuzzleNames::BUTTON_NEXT_BUNDLE, root, "", "▶️", {ui::TOP_RIGHT, {-70, -70}, {110, 110}});
  screen->bundleNameText = ui::CreateLabel("Bundle_Name", root, "", 44, {ui::TOP, {0, -70}, {420, 100}});
  screen->bundleNameText->color = engine::Color::White();
  engine::GameObject* list = ui::CreateElement("Pack_List", root, {ui::TOP, {0, -150}, {680, 1000}});
  // The pivot at the top middle makes -150 the place of the upper edge, just below the arrows,
  // which end at -125. The list extends downwards from there.
  ui::RectOf(list)->pivot = {0.5f, 1};
  screen->packListContainer = ui::RectOf(list);
  // The template hangs under the screen's root and not in the list, so the container holds no
  // entry that is not a real pack.
  screen->packListItemPrefab = BuildPackEntry(root);
  return screen;
}

// The nesting matters: the view masks and scrolls, Content inside it holds the rows and moves, and
// the row template stays outside both.
ScreenZM* BuildLevelListScreen(engine::GameObject* screens) {
  engine::GameObject* root = ui::CreateStretched("Screen_Pack_Levels", screens);
  auto* screen = AsScreen(root->AddComponent<LevelListScreenZM>(), LinePuzzleNames::SCREEN_PACK_LEVELS);
  engine::GameObject* view = ui::CreateStretched("Level_List", root);
  // Together with the next line this leaves a margin of 20 above and below the view.
  ui::RectOf(view)->SetOffsetMax({0, -20});
  ui::RectOf(view)->SetOffsetMin({0, 20});
  // Cuts off rows that reach beyond the view while scrolling; without it they would be drawn over
  // the margins.
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  // The list moves only up and down, and Clamped stops it at its ends without overshoot.
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  // Content starts with no height and has to be given one to suit its rows. Pivoted at its upper
  // edge, it then grows downwards and the first row stays at the top.
  engine::GameObject* content = ui::CreateElement("Content", view, {ui::TOP, {0, 0}, {600, 0}});
  ui::RectOf(content)->pivot = {0.5f, 1};
  scroll->content = ui::RectOf(content);
  screen->levelListContainer = ui::RectOf(content);
  screen->levelListScrollRect = scroll;
  screen->levelListItemPrefab = BuildLevelRow(root);
  return screen;
}

// A plain ScreenZM suffices, because play is handled by the GameGridZM on the board and by the
// manager. The manager must already exist, as its fields are filled here, and the scene builder
// activates it only afterwards.
ScreenZM* BuildGameScreen(engine::GameObject* screens, GameManagerZM& manager) {
  engine::GameObject* root = ui::CreateStretched("Screen_Game", screens);
  auto* screen = AsScreen(root->AddComponent<ScreenZM>(), LinePuzzleNames::SCREEN_GAME);
  engine::Text* moves = ui::CreateCounter("Moves", root, "👣", "Moves", {ui::TOP, {-230, -65}, {210, 100}});
  engine::Text* lines = ui::CreateCounter("Lines", root, "🔗", "Lines", {ui::TOP, {0, -65}, {210, 100}});
  engine::Text* fill = ui::CreateCounter("Filled", root, "🟩", "Filled", {ui::TOP, {230, -65}, {210, 100}});
  engine::Image* board = ui::CreatePanel(LinePuzzleNames::BOARD, root, BOARD_COLOR, {ui::CENTER, {0, 30}, {BOARD_SIDE, BOARD_SIDE}});
  auto* grid = board->gameObject()->AddComponent<GameGridZM>();
  grid->lineColors = LineColors();
  grid->gridContainer = ui::RectOf(board->gameObject());
  grid->numMovesText = moves;
  grid->numLinesText = lines;
  grid->fillText = fill;
  // Placed under the screen's root so that the board, which is the grid's container, does not hold
  // the template as if it were a cell.
  grid->gridCellPrefab = BuildCell(root);
  // A disc slightly larger than a cell template's side (110 against 100). It is a Piece, so it is
  // invisible until enabled and never takes the pointer from the board.
  engine::Image* cursor = Piece("Cursor", board->gameObject(), {ui::CENTER, {0, 0}, {110, 110}}, true);
  grid->cursor = cursor;
  manager.gameGrid = grid;

  // Shared height of the five buttons. Their centres are 142 apart and each is 128 wide, so the
  // gaps are 14 and the row spans -348 to 348; a sixth button would need new spacing.
  const float y = 95;
  engine::Button* prev = Control(LinePuzzleNames::BUTTON_PREV_LEVEL, root, "Before", "⬅️", {ui::BOTTOM, {-284, y}, {128, 150}});
  engine::Button* undo = Control(LinePuzzleNames::BUTTON_UNDO, root, "Undo", "↩️", {ui::BOTTOM, {-142, y}, {128, 150}});
  engine::Button* hint = Control(LinePuzzleNames::BUTTON_HINT, root, "Hint", "💡", {ui::BOTTOM, {0, y}, {128, 150}});
  engine::Button* reset = Control(LinePuzzleNames::BUTTON_RESET, root, "Again", "🔄", {ui::BOTTOM, {142, y}, {128, 150}});
  engine::Button* next = Control(LinePuzzleNames::BUTTON_NEXT_LEVEL, root, "Next", "➡️", {ui::BOTTOM, {284, y}, {128, 150}});
  // Anchored to the upper right corner of the hint button with its centre 12 inside. Half its size
  // is 24, so it sticks out by 12 on both sides. It ignores the pointer, so a tap on it still
  // reaches the button.
  engine::Image* badge = ui::CreateCard("Hint_Badge", hint->gameObject(), engine::Color::Rgb(235, 60, 60), {{1, 1}, {-12, -12}, {48, 48}});
  badge->raycastTarget = false;
  engine::Text* amount = ui::CreateLabel("Hint_Amount", badge->gameObject(), "", 26, {ui::CENTER, {0, 0}, {48, 48}});
  amount->color = engine::Color::White();
  grid->undoButton = undo;
  manager.hintAmountText = amount;
  manager.prevLevelButton = prev;
  manager.nextLevelButton = next;
  GameManagerZM* m = &manager;
  // Changing level and asking for a hint go to the manager, while Undo and Reset go straight to
  // the grid since they concern only the current board. The handlers hold bare pointers, so
  // manager and grid must live as long as these buttons can be clicked.
  prev->onClick.Add(manager, [m](engine::GameObject*) { m->LastLevel(); });
  next->onClick.Add(manager, [m](engine::GameObject*) { m->NextLevel(); });
  hint->onClick.Add(manager, [m](engine::GameObject*) { m->ShowHint(); });
  undo->onClick.Add(*grid, [grid](engine::GameObject*) { grid->Undo(); });
  reset->onClick.Add(*grid, [grid](engine::GameObject*) { grid->Reset(); });
  return screen;
}

}  // namespace game
