// The hub's canvases above its screen: the in-hub games, and the toast and loading screen
// above everything.
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/raw_image.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/tablet_mode.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/number_guess/brain_game_scene.h"
#include "game/small_games/slots/slots_scene.h"
#include "game/small_games/tic_tac_toe/tic_tac_toe_scene.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

// Above the hub's screen and dialogs; the toast and loading screen go above the games.
constexpr int IN_HUB_GAMES_SORTING_ORDER = 10;
constexpr int OVERLAY_SORTING_ORDER = 100;

// A toast's picture; a flat colour if the picture font is missing.
Hint::Icon Icon(const char* name, const char* picture, const Color& color) {
  Hint::Icon icon = engine::Fonts::Current().PictureTexture(picture);
  if (!icon) return engine::Texture2D::Solid(color, 8, 8, name);
  icon->name = name;
  return icon;
}

GameObject* Canvas(const HubRefs& refs, const char* name, int sortingOrder) {
  GameObject* canvas = ui::CreateCanvas(name, nullptr, sortingOrder);
  refs.tablet->scallers.push_back(canvas->GetComponent<engine::CanvasScaler>());
  return canvas;
}

void BuildToast(Hint* hint, GameObject* canvas) {
  // Low on the screen, over the baby's legs: the face stays in view while it tells.
  engine::Image* panel =
      ui::CreateCard("Hint", canvas, Color::Rgb(255, 255, 255, 245), {ui::BOTTOM, {0, 395}, {640, 130}});
  GameObject* toast = panel->gameObject();
  // The toast only tells; presses go through to the controls below it.
  panel->raycastTarget = false;
  ui::Animate(toast, ui::DIALOG_ANIMATOR);
  hint->hint = toast;
  auto* icon =
      ui::CreateElement("Hint_Icon", toast, {ui::CENTER, {-255, 0}, {90, 90}})->AddComponent<engine::RawImage>();
  icon->raycastTarget = false;
  hint->hintIcon = icon;
  engine::Text* text = ui::CreateLabel("Hint_Text", toast, "", 26, {ui::CENTER, {50, 0}, {500, 120}});
  text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  hint->hintText = text;
  toast->SetActive(false);

  hint->iconCoin = Icon("Icon_Coin", "🪙", Color::Rgb(250, 200, 40));
  hint->iconVideo = Icon("Icon_Video", "📺", Color::Rgb(90, 140, 250));
  hint->iconNoMilk = Icon("Icon_No_Milk", "🍼", Color::Rgb(250, 250, 250));
  hint->iconSleep = Icon("Icon_Sleep", "😴", Color::Rgb(120, 110, 220));
  hint->emoticonCry = Icon("Emoticon_Cry", "😢", Color::Rgb(100, 180, 250));
  hint->iconDirty = Icon("Icon_Dirty", "🛁", Color::Rgb(140, 110, 70));
  hint->iconRec = Icon("Icon_Rec", "🎤", Color::Rgb(240, 70, 90));
  hint->iconNoDiaper = Icon("Icon_No_Diaper", "🧷", Color::Rgb(230, 230, 255));
  hint->iconCoinsM3 = Icon("Icon_Coins_M3", "🪙", Color::Rgb(250, 170, 40));
}

void BuildLoading(GameSwitcher* switcher, GameObject* canvas) {
  // The loading screen takes every press while it is up.
  engine::Image* loading = ui::CreateBackdrop("Loading", canvas, Color::Rgb(70, 110, 170));
  ui::CreateLabel("Label", loading->gameObject(), "Loading...", 48, {ui::CENTER, {0, 0}, {600, 120}});
  loading->gameObject()->SetActive(false);
  switcher->loading = loading->gameObject();
}

}  // namespace

void BuildInHubGames(const HubRefs& refs) {
  GameObject* canvas = Canvas(refs, "In_Hub_Games", IN_HUB_GAMES_SORTING_ORDER);
  // In GameSwitcher's game order: number guessing, tic-tac-toe, the slot machine.
  for (GameObject* tree : {BuildBrainGame(canvas), BuildTicTacToeGame(canvas), BuildSlotsGame(canvas)})
    refs.switcher->games.push_back(tree);
}

void BuildHubOverlay(const HubRefs& refs) {
  GameObject* canvas = Canvas(refs, "Canvas_Overlay", OVERLAY_SORTING_ORDER);
  BuildToast(refs.hint, canvas);
  BuildLoading(refs.switcher, canvas);
}

}  // namespace game
