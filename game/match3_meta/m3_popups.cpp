// The match-3 popups: their names, pictures, words and what each button calls.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/counter_m3.h"
#include "game/match3_meta/language_selection_game.h"
#include "game/match3_meta/level_header_m3.h"
#include "game/match3_meta/life_shop_m3.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/main_gui_components_m3.h"
#include "game/match3_meta/menu_target_icon_m3.h"
#include "game/match3_meta/map_counters_m3.h"
#include "game/match3_meta/m3_popup_parts.h"
#include "game/match3_meta/m3_reward_popups.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "game/match3_meta/reward_icon_m3.h"
#include "game/match3_meta/text_ids_m3.h"
#include "game/match3_meta/tutorial_m3.h"
#include "game/shared/ui_factory.h"

namespace ui = game::ui;
using engine::Color;
using engine::GameObject;
using Events = AnimationEventManagerM3;

namespace m3_popup {

// Builds the frame that the popup builders fill. The root covers the canvas and carries the
// events, while the visible card is its child "Image", so whatever is added to the card has a path
// starting with "Image/". The builders add their parts while the root is still hidden, which lets
// a component be attached before the objects it looks for exist.
Popup AddPopup(GameObject* canvas, const char* name, const char* picture, int titleId, const char* title,
               float height) {
  // Hidden before its events come, so building it opens nothing.
  GameObject* root = ui::CreateStretched(name, canvas);
  root->SetActive(false);
  ui::CreateBackdrop("Dim", root, Color::Rgb(0, 0, 0, 150));
  GameObject* image = ui::CreateCard("Image", root, CARD, {ui::CENTER, {0, 0}, {CARD_WIDTH, height}})->gameObject();
  ui::CreatePicture("Picture", image, picture, {ui::TOP, {0, -100}, {140, 140}});
  // Under a hidden root SetInstanceID only stores the id. The table is read when the popup is
  // shown, so the title follows the language loaded by then.
  AddLocalizedLabel("Title", image, titleId, title, 44, {ui::TOP, {0, -210}, {CARD_WIDTH - 40, 60}});
  auto* events = root->AddComponent<Events>();
  return {root, image, events};
}

// The word passed in is only the default. LocalizeWord looks for the control's "Label" child and
// gives it the text id, so the table's text replaces the word once the button is shown.
engine::Button* AddButton(GameObject* parent, const char* name, int wordId, const char* word, const Color& color,
                          const ui::Place& place, const char* picture) {
  engine::Button* button = ui::CreateControl(name, parent, word, color, place, picture);
  LocalizeWord(button->gameObject(), wordId);
  return button;
}

// The cross carries no word, so it needs no text id and is made with CreateControl directly
// instead of AddButton.
void AddClose(const Popup& p) {
  engine::Button* close = ui::CreateControl("Close", p.image, "", STOP, {ui::TOP_RIGHT, {-20, -20}, {90, 90}}, "❌");
  OnClick(close, p.events, [](Events& e, GameObject*) { e.CloseMenu(); });
}

// The name "Price" is part of a path: LifeShopM3 finds this label under its button and overwrites
// the text, so renaming it would leave the number given here.
void AddPrice(engine::Button* button, int price) {
  ui::CreateLabel("Price", button->gameObject(), std::to_string(price), 30, {ui::TOP_RIGHT, {-50, -22}, {70, 36}});
  ui::CreatePicture("Coin", button->gameObject(), "🪙", {ui::TOP_RIGHT, {-16, -22}, {34, 34}});
}

}  // namespace m3_popup

namespace {

using m3_popup::AddButton;
using m3_popup::AddClose;
using m3_popup::AddPopup;
using m3_popup::AddPrice;
using m3_popup::BUTTON;
using m3_popup::CALM;
using m3_popup::CARD;
using m3_popup::CARD_WIDTH;
using m3_popup::GO;
using m3_popup::OnClick;
using m3_popup::Popup;
using m3_popup::SHOP;
using m3_popup::STOP;

// Builds one switch for sound or music. `group` names both the holder and the button inside it,
// and the off mark adds "Off", so "Sound" gives the path "Sound/Sound/SoundOff". `sound` picks
// which of the two event methods a press calls.
void AddSwitch(GameObject* parent, const char* group, const char* picture, const char* offPicture, int wordId,
               const char* word, float x, Events* events, bool sound) {
  GameObject* holder = ui::CreateElement(group, parent, {ui::CENTER, {x, 20}, {200, 220}});
  engine::Button* icon = ui::CreateControl(group, holder, word, CALM, {ui::CENTER, {0, 0}, {200, 200}}, picture);
  LocalizeWord(icon->gameObject(), wordId);
  GameObject* marker = ui::CreatePicture(std::string(group) + "Off", icon->gameObject(), offPicture,
                                         {ui::TOP_RIGHT, {-36, -36}, {64, 64}})
                           ->gameObject();
  // The off mark travels with the handler, so the event method receives the object without
  // searching for it. The mark is a child of the button that holds this handler, so both belong to
  // the same popup.
  icon->onClick.Add(*events, [events, marker, sound](GameObject*) {
    sound ? events->SoundOff(marker) : events->MusicOff(marker);
  });
}

void BuildMenuPlay(GameObject* canvas, MenuReferenceM3& menus) {
  Popup p = AddPopup(canvas, "MenuPlay", "🍬", text_id_m3::LEVEL, "Level", 800);
  // Relies on AddPopup naming its title "Title", as the lookup's result is used unchecked. The
  // label then carries this component beside its LocalizeText.
  p.image->FindChild("Title")->AddComponent<LevelNumberM3>();
  // What the level asks for, in pictures, with its words under them.
  GameObject* targets = ui::CreateElement("Targets", p.image, {ui::CENTER, {0, 100}, {CARD_WIDTH, 110}});
  // The row stays off until its pictures exist and its description is assigned, so
  // MenuTargetIconM3 is not enabled half built.
  targets->SetActive(false);
  // Subtracting 1.5 centres the four slots: Target1 to Target4 lie at -1.5, -0.5, 0.5 and 1.5
  // times SLOT_SPACING.
  for (int i = 0; i < 4; ++i)
    ui::CreatePicture("Target" + std::to_string(i + 1), targets, "",
                      {ui::CENTER, {(i - 1.5f) * MenuTargetIconM3::SLOT_SPACING, 0}, {100, 100}});
  auto* icons = targets->AddComponent<MenuTargetIconM3>();
  // The words hang on the card, outside the row, so the component is handed the label by
  // reference.
  icons->description = ui::CreateLabel("Description", p.image, "", 28, {ui::CENTER, {0, 25}, {CARD_WIDTH - 40, 40}});
  icons->description->alignment = engine::TextAnchor::MiddleCenter;
  // This only marks the row as ready. The popup's root is still hidden, so the row comes on
  // together with the popup.
  targets->SetActive(true);
  AddPreLevelBoosts(ui::CreateElement("Boosters", p.image, {ui::CENTER, {0, -95}, {CARD_WIDTH, 140}}));
  // The Play buttons of MenuPlay, MenuPause and MenuPreGameOver all call Events::Play without an
  // argument, so a change to that method has to suit all three popups.
  OnClick(AddButton(p.image, "Play", text_id_m3::PLAY, "Play", GO, {ui::BOTTOM, {0, 110}, BUTTON}, "▶️"), p.events,
          [](Events& e, GameObject*) { e.Play(); });
  AddClose(p);
  menus.MenuPlay = p.root;
}

void BuildMenuPause(GameObject* canvas, MenuReferenceM3& menus) {
  Popup p = AddPopup(canvas, "MenuPause", "⏸️", text_id_m3::PAUSE, "Pause");
  // The switches hang on the root and not on the card, so their paths have no "Image/" in front.
  // Holders 200 wide, centred at -120 and 120, leave 40 units between them.
  AddSwitch(p.root, "Sound", "🔊", "🔇", text_id_m3::SOUND, "Sound", -120, p.events, true);
  AddSwitch(p.root, "Music", "🎵", "🚫", text_id_m3::MUSIC, "Music", 120, p.events, false);
  OnClick(AddButton(p.image, "Play", text_id_m3::GO_ON, "Go on", GO, {ui::BOTTOM, {0, 110}, BUTTON}, "▶️"), p.events,
          [](Events& e, GameObject*) { e.Play(); });
  // The help pages, for a child who wonders what to do.
  OnClick(AddButton(p.image, "Info", text_id_m3::HELP, "Help", CALM, {ui::TOP_LEFT, {80, -80}, {120, 120}}, "❓"),
          p.events, [](Events& e, GameObject*) { e.Info(); });
  menus.MenuPause = p.root;
}

void BuildSettings(GameObject* canvas, MenuReferenceM3& menus) {
  Popup p = AddPopup(canvas, "Settings", "🔧", text_id_m3::SETTINGS, "Settings");
  AddSwitch(p.root, "Sound", "🔊", "🔇", text_id_m3::SOUND, "Sound", -120, p.events, true);
  AddSwitch(p.root, "Music", "🎵", "🚫", text_id_m3::MUSIC, "Music", 120, p.events, false);
  // CloseMenu gets no argument, so nothing in the call tells Leave from a press on a close cross.
  // The same holds for Map in MenuFailed and Ok in Reward.
  OnClick(AddButton(p.image, "Leave", text_id_m3::LEAVE, "Leave", SHOP, {ui::BOTTOM, {0, 110}, BUTTON}, "🚪"),
          p.events, [](Events& e, GameObject*) { e.CloseMenu(); });
  // The language, for the grown-ups: a small list in the corner.
  ui::CreatePicture("LanguagePicture", p.image, "🌐", {ui::TOP_RIGHT, {-190, -60}, {60, 60}});
  GameObject* language = ui::CreateCard("Language", p.image, CALM, {ui::TOP_RIGHT, {-95, -60}, {120, 70}})->gameObject();
  auto* list = language->AddComponent<engine::Dropdown>();
  // The caption is a plain label without LocalizeText, so no table text is written over the
  // dropdown's choice. It is assigned before LanguageSelectionGame is added, which therefore joins
  // a dropdown that already has its caption.
  list->captionText = ui::CreateLabel("Label", language, "", 30, {ui::CENTER, {0, 0}, {110, 60}});
  language->AddComponent<LanguageSelectionGame>();
  menus.Settings = p.root;
}

void BuildMenuComplete(GameObject* canvas, MenuReferenceM3& menus) {
  Popup p = AddPopup(canvas, "MenuComplete", "🎉", text_id_m3::WELL_DONE, "Well done!");
  // For i = 1, 2, 3 the x offsets are -150, 0 and 150, and the middle star sits at 60 against 30
  // for its neighbours, which makes a shallow arch.
  for (int i = 1; i <= 3; ++i)
    ui::CreatePicture("Star" + std::to_string(i), p.image, "⭐",
                      {ui::CENTER, {(static_cast<float>(i) - 2) * 150, i == 2 ? 60.0f : 30.0f}, {130, 130}});
  // No component is attached to the score, so it reads "0" until something writes to the label.
  ui::CreateLabel("Score", p.image, "0", 40, {ui::CENTER, {0, -90}, {400, 60}});
  OnClick(AddButton(p.image, "Next", text_id_m3::NEXT, "Next", GO, {ui::BOTTOM, {0, 110}, BUTTON}, "➡️"), p.events,
          [](Events& e, GameObject*) { e.Next(); });
  menus.MenuComplete = p.root;
}

void BuildMenuFailed(GameObject* canvas, MenuReferenceM3& menus) {
  Popup p = AddPopup(canvas, "MenuFailed", "🥺", text_id_m3::OH_NO, "Oh no!");
  // Both marks take the same place and both start active, so they overlap until one of them is
  // switched off.
  ui::CreatePicture("TargetCheck2", p.image, "✅", {ui::CENTER, {0, 20}, {110, 110}});
  ui::CreatePicture("TargetUnCheck2", p.image, "⭕", {ui::CENTER, {0, 20}, {110, 110}});
  // Two buttons 250 wide, centred at -140 and 140, leave 30 units between them. PreFailed places
  // Buy and GiveUp the same way.
  OnClick(AddButton(p.image, "Again", text_id_m3::AGAIN, "Again", GO, {ui::BOTTOM, {-140, 110}, BUTTON}, "🔄"),
          p.events, [](Events& e, GameObject*) { e.Again(); });
  OnClick(AddButton(p.image, "Map", text_id_m3::MAP, "Map", CALM, {ui::BOTTOM, {140, 110}, BUTTON}, "🗺️"), p.events,
          [](Events& e, GameObject*) { e.CloseMenu(); });
  menus.MenuFailed = p.root;
}

// Counter_M3 is added without settings, so the object's name is what sets one counter apart from
// another. Treat `name` as more than a label when changing it.
void AddCounter(const char* name, GameObject* parent, int size, const ui::Place& place) {
  engine::Text* label = ui::CreateLabel(name, parent, "", size, place);
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->gameObject()->AddComponent<Counter_M3>();
}

// The offer is laid out in "Banner", a child of the root as large as the card, so its buttons have
// paths such as "Banner/Buttons/Buy". The picture and title stay on the card from AddPopup.
// `failedCost` is used only for the printed price.
void BuildPreFailed(GameObject* canvas, MenuReferenceM3& menus, int failedCost) {
  Popup p = AddPopup(canvas, "PreFailed", "⏳", text_id_m3::KEEP_PLAYING, "Keep playing?");
  GameObject* banner = ui::CreateElement("Banner", p.root, {ui::CENTER, {0, 0}, {CARD_WIDTH, 760}});
  auto* offer = p.root->AddComponent<PreFailedM3>();
  GameObject* failed = ui::CreateElement("Failed", banner, {ui::CENTER, {0, 40}, {CARD_WIDTH, 200}});
  ui::CreatePicture("Picture", failed, "👣", {ui::LEFT, {110, 0}, {120, 120}});
  AddLocalizedLabel("Text", failed, text_id_m3::OUT_OF_MOVES, "Out of moves", 36, {ui::CENTER, {60, 0}, {300, 80}});
  GameObject* bomb = ui::CreateElement("Bomb", banner, {ui::CENTER, {0, 40}, {CARD_WIDTH, 200}});
  ui::CreatePicture("Picture", bomb, "💣", {ui::CENTER, {0, 0}, {150, 150}});
  // The position in the list tells the two groups apart: 0 is the out-of-moves group and 1 the
  // bomb. They fill the same rectangle, so showing both would draw one over the other. The list is
  // set while the root is hidden, before PreFailedM3 can be enabled.
  offer->objects = {failed, bomb};
  // What is still to do, and what going on gives.
  AddTargetRow(banner, {ui::CENTER, {0, -60}, {CARD_WIDTH - 40, 130}}, 4);
  // What going on gives, beside the feet or the clock.
  AddCounter("FailedCount", banner, 40, {ui::CENTER, {-120, 90}, {110, 50}});
  AddCounter("FailedDescription", banner, 28, {ui::CENTER, {0, -150}, {520, 40}});
  GameObject* buttons = ui::CreateStretched("Buttons", banner);
  engine::Button* buy =
      AddButton(buttons, "Buy", text_id_m3::GO_ON, "Go on", GO, {ui::BOTTOM, {-140, 110}, BUTTON}, "▶️");
  AddPrice(buy, failedCost);
  // BuyFailed receives the pressed button, whose "Price" child is the label just added, while the
  // other two buttons call their methods without it.
  OnClick(buy, p.events, [](Events& e, GameObject* pressed) { e.BuyFailed(pressed); });
  OnClick(AddButton(buttons, "Video", text_id_m3::WATCH_VIDEO, "Video", SHOP, {ui::BOTTOM, {0, 290}, {250, 120}}, "🎬"),
          p.events, [](Events& e, GameObject*) { e.ShowAds(); });
  OnClick(AddButton(buttons, "GiveUp", text_id_m3::STOP, "Stop", STOP, {ui::BOTTOM, {140, 110}, BUTTON}, "🏳️"),
          p.events, [](Events& e, GameObject*) { e.GiveUp(); });
  menus.PreFailed = p.root;
}

// This popup gets no role in MenuReferenceM3, so code that opens it has to find it by its name
// under the canvas. Renaming it would break such a lookup.
void BuildMenuPreGameOver(GameObject* canvas) {
  Popup p = AddPopup(canvas, "MenuPreGameOver", "⏳", text_id_m3::KEEP_PLAYING, "Keep playing?");
  engine::Button* play =
      AddButton(p.image, "Play", text_id_m3::GO_ON, "Go on", GO, {ui::BOTTOM, {0, 110}, BUTTON}, "▶️");
  // The printed price comes from the constant in the events class, so changing it there changes
  // this label too.
  AddPrice(play, Events::PRE_GAME_OVER_COST);
  OnClick(play, p.events, [](Events& e, GameObject*) { e.Play(); });
  AddClose(p);
}

// A shop's "Image/Video" button and the note shown while no video is there.
void AddVideo(const Popup& p, MainGUIComponentsM3* looks) {
  engine::Button* video =
      AddButton(p.image, "Video", text_id_m3::WATCH_VIDEO, "Video", SHOP, {ui::BOTTOM, {0, 110}, BUTTON}, "🎬");
  OnClick(video, p.events, [](Events& e, GameObject*) { e.ShowAds(); });
  // Only the first picture found is kept. BuildShops makes the gem shop first, so its picture is
  // recorded and the call for the lives shop leaves it alone. With `looks` null the button still
  // works and nothing is recorded.
  if (looks && !looks->imageVideoAd) {
    GameObject* picture = video->gameObject()->FindChild("Picture");
    looks->imageVideoAd = picture ? picture->GetComponent<engine::Image>() : nullptr;
  }
}

// `looks` must not be null here, although AddVideo accepts that: the gem shop's note is stored
// through it directly.
void BuildShops(GameObject* canvas, MenuReferenceM3& menus, MainGUIComponentsM3* looks) {
  Popup gems = AddPopup(canvas, "GemsShop", "🪙", text_id_m3::MORE_COINS, "More coins");
  AddVideo(gems, looks);
  // The note belongs to the gem shop alone; the lives shop has the video button without one.
  looks->textFreeCoinsNoVideoAvailable =
      AddLocalizedLabel("NoVideo", gems.image, text_id_m3::NO_VIDEO, "No video now", 30, {ui::CENTER, {0, -40}, {500, 50}})
          ->gameObject();
  AddClose(gems);
  menus.GemsShop = gems.root;

  Popup lives = AddPopup(canvas, "LiveShop", "💖", text_id_m3::MORE_LIVES, "More lives");
  // Added before the objects it looks up exist. That works because the root is hidden: OnEnable
  // waits until the shop is shown, and by then "Image/Buttons/BuyLife/Price" has been built.
  lives.root->AddComponent<LifeShopM3>();
  // This holder supplies the "Buttons" step of LifeShopM3's path. With another name both lookups
  // would find nothing, and the refill would stay visible with a price of 0.
  GameObject* buttons = ui::CreateElement("Buttons", lives.image, {ui::CENTER, {0, -40}, {CARD_WIDTH, 160}});
  engine::Button* refill =
      AddButton(buttons, "BuyLife", text_id_m3::REFILL, "Refill", GO, {ui::CENTER, {0, 0}, BUTTON}, "💖");
  // LifeShopM3 writes CostIfRefill over this 0 each time the shop is enabled, so a new price
  // belongs there.
  AddPrice(refill, 0);
  OnClick(refill, lives.events, [](Events& e, GameObject* pressed) { e.BuyLife(pressed); });
  AddVideo(lives, looks);
  AddClose(lives);
  menus.LiveShop = lives.root;
}

void BuildReward(GameObject* canvas, MenuReferenceM3& menus) {
  Popup p = AddPopup(canvas, "Reward", "🎁", text_id_m3::GREAT, "Great!");
  p.root->AddComponent<RewardIconM3>();
  // The coin is only the starting picture, and the two labels below start empty, so a reward has
  // to be filled in before the popup says what was won.
  ui::CreatePicture("Icon", p.image, "🪙", {ui::CENTER, {0, 40}, {160, 160}});
  ui::CreateLabel("Description", p.image, "", 34, {ui::CENTER, {0, -80}, {540, 50}});
  ui::CreateLabel("Name", p.image, "", 30, {ui::CENTER, {0, -130}, {540, 44}});
  OnClick(AddButton(p.image, "Ok", text_id_m3::OK, "OK", GO, {ui::BOTTOM, {0, 110}, BUTTON}, "👍"), p.events,
          [](Events& e, GameObject*) { e.CloseMenu(); });
  menus.Reward = p.root;
}

// A banner over the level that closes itself when its animation ends.
void AddBanner(GameObject* canvas, MenuReferenceM3& menus, const char* name,
               engine::WeakRef<GameObject> MenuReferenceM3::*role, const char* picture, int wordId, const char* word) {
  // Hidden first, as in AddPopup, but without a dimmed backdrop. The picture and title are
  // siblings of the card, so the title's path is "Title" and not "Image/Title".
  GameObject* root = ui::CreateStretched(name, canvas);
  root->SetActive(false);
  ui::CreateCard("Image", root, CARD, {ui::CENTER, {0, 0}, {CARD_WIDTH, 260}});
  ui::CreatePicture("Picture", root, picture, {ui::CENTER, {-180, 0}, {140, 140}});
  AddLocalizedLabel("Title", root, wordId, word, 48, {ui::CENTER, {80, 0}, {380, 80}});
  root->AddComponent<Events>();
  // `role` is a pointer to a member, which lets one function fill either PrePlay or
  // PreCompleteBanner, as the call chooses.
  menus.*role = root;
}

}  // namespace

// Puts every menu on one canvas and returns the reference component attached to it, so the canvas
// owns the result and the caller must not delete it. The order of the calls is also the stacking
// order, later menus lying above earlier ones, so a popup opened from another has to be built
// after it.
MenuReferenceM3* CreateMenus() {
  GameObject* canvas = ui::CreateCanvas("CanvasGlobal", nullptr, 10);
  // Both components are added before any builder runs, because the builders write their roots and
  // pictures into them.
  auto* looks = canvas->AddComponent<MainGUIComponentsM3>();
  auto* menus = canvas->AddComponent<MenuReferenceM3>();
  AddBanner(canvas, *menus, "PrePlay", &MenuReferenceM3::PrePlay, "🎯", text_id_m3::READY, "Ready? Go!");
  AddBanner(canvas, *menus, "PreCompleteBanner", &MenuReferenceM3::PreCompleteBanner, "🌟", text_id_m3::WELL_DONE,
            "Well done!");
  BuildMenuPlay(canvas, *menus);
  BuildMenuComplete(canvas, *menus);
  BuildMenuFailed(canvas, *menus);
  BuildPreFailed(canvas, *menus, 12);
  BuildMenuPreGameOver(canvas);
  BuildMenuPause(canvas, *menus);
  // Under the gem shop and the reward popup, which they open.
  BuildRewardPopups(canvas, *menus);
  BuildShops(canvas, *menus, looks);
  BuildReward(canvas, *menus);
  BuildSettings(canvas, *menus);
  // Built last, so the tutorials lie above the popups made before them.
  BuildTutorials(canvas, *menus);
  return menus;
}
