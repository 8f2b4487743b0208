// The line puzzle's popups: settings, level complete, no hints left, pack locked.
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/progress_bar_zm.h"
#include "game/line_puzzle/framework/settings_popup_zm.h"
#include "game/line_puzzle/framework/toggle_slider_zm.h"
#include "game/line_puzzle/game_manager_zm.h"
#include "game/line_puzzle/level_complete_popup_zm.h"
#include "game/line_puzzle/line_puzzle_builders.h"
#include "game/line_puzzle/line_puzzle_scene.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {


// Builds the settings, level-complete, no-hints and pack-locked popups as object trees under the
// canvas and returns the popup component of each, which the scene builder registers by id.
// CreatePopup makes the shared shell, then each builder fills the box and stores pointers to the
// parts its popup works with later. Buttons come from PopupButton, so they click audibly, and
// their handlers close the popup they sit in. Nothing here opens a popup.
const engine::Color BOX_COLOR = engine::Color::Rgb(255, 245, 225);
const engine::Color BUTTON_COLOR = engine::Color::Rgb(255, 200, 90);
const engine::Color ON_COLOR = engine::Color::Rgb(110, 200, 120);
const engine::Color OFF_COLOR = engine::Color::Rgb(200, 200, 200);

// The dimmed layer and the box of a popup; the popup zooms its box in.
template <class P>
P* CreatePopup(const std::string& name, engine::GameObject* canvas, engine::Vector2 boxSize, engine::GameObject** box) {
  // P must be PopupZM or derive from it, because the animation fields are set through it. The
  // component sits on the full-canvas object, with the dim layer and the box as its children.
  engine::GameObject* object = ui::CreateStretched(name, canvas);
  // Made before the box so that it lies beneath it. Alpha 150 of 255 is roughly 59% black, so the
  // screen behind still shows through.
  ui::CreateBackdrop("Dim", object, engine::Color::Rgb(0, 0, 0, 150));
  *box = ui::CreateCard(name + "_Container", object, BOX_COLOR, {ui::CENTER, {0, 0}, boxSize})->gameObject();
  auto* popup = object->AddComponent<P>();
  popup->animType = PopupZM::AnimType::Zoom;
  popup->animDuration = 0.3f;
  popup->animCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Only the box is the animated container; the dim layer stays outside it and keeps covering the
  // whole canvas during the zoom.
  popup->animContainer = ui::RectOf(*box);
  return popup;
}

// Popup buttons are made through here so that none misses the click sound. The button comes back
// without an action; the caller adds one to onClick.
engine::Button* PopupButton(const char* name, engine::GameObject* box, const std::string& word, const std::string& picture,
                            const ui::Place& place) {
  return WithClickSound(ui::CreateControl(name, box, word, BUTTON_COLOR, place, picture));
}

// A labelled on/off switch: a track the finger taps or drags, a knob, "On" and "Off".
ToggleSliderZM* CreateSwitch(const char* name, const std::string& label, engine::GameObject* parent, float y) {
  // Label and track share a row at height y: the label spans x -220 to 0 and the track 20 to 200,
  // which fits a box 560 wide (-280 to 280).
  ui::CreateLabel(std::string(name) + "_Label", parent, label, 30, {ui::CENTER, {-110, y}, {220, 70}});
  engine::Image* track = ui::CreatePanel(name, parent, engine::Color::Rgb(90, 90, 110), {ui::CENTER, {110, y}, {180, 70}});
  engine::Text* on = ui::CreateLabel("On", track->gameObject(), "On", 24, {ui::CENTER, {-45, 0}, {80, 60}});
  engine::Text* off = ui::CreateLabel("Off", track->gameObject(), "Off", 24, {ui::CENTER, {45, 0}, {80, 60}});
  // The words, and the knob below, let the pointer through, so a tap or drag anywhere on the
  // switch lands on the track, the object that holds the ToggleSliderZM.
  on->raycastTarget = off->raycastTarget = false;
  on->color = off->color = engine::Color::White();
  // Added after the words so that it covers them where they overlap. A 70 wide knob in a 180 wide
  // track can move its centre 55 to each side before it sticks out. It starts in the same grey as
  // handleOffColor.
  engine::Image* knob = ui::CreatePanel("Handle", track->gameObject(), OFF_COLOR, {ui::CENTER, {0, 0}, {70, 70}});
  knob->raycastTarget = false;
  auto* toggle = track->gameObject()->AddComponent<ToggleSliderZM>();
  toggle->handle = ui::RectOf(knob->gameObject());
  toggle->handleSlideArea = ui::RectOf(track->gameObject());
  toggle->handleAnimSpeed = 0.2f;
  toggle->handleColorGraphic = knob;
  toggle->handleOnColor = ON_COLOR;
  toggle->handleOffColor = OFF_COLOR;
  toggle->onText = on;
  toggle->offText = off;
  return toggle;
}

}  // namespace

// The popup component exists before its switches do, so musicToggle and soundToggle are unset
// until the two CreateSwitch calls return. Nothing may use them earlier.
SettingsPopupZM* BuildSettingsPopup(engine::GameObject* canvas) {
  engine::GameObject* box = nullptr;
  auto* popup = CreatePopup<SettingsPopupZM>("Popup_Settings", canvas, {560, 520}, &box);
  ui::CreateLabel("Title", box, "Settings", 40, {ui::CENTER, {0, 190}, {400, 80}});
  // The rows are 110 apart (70 and -40) and 70 high, which leaves 40 between them.
  popup->musicToggle = CreateSwitch(LinePuzzleNames::TOGGLE_MUSIC, "Music", box, 70);
  popup->soundToggle = CreateSwitch(LinePuzzleNames::TOGGLE_SOUNDS, "Sounds", box, -40);
  PopupButton(LinePuzzleNames::BUTTON_CLOSE_SETTINGS, box, "OK", "👍", {ui::CENTER, {0, -180}, {220, 90}})
      ->onClick.Add(*popup, [popup](engine::GameObject*) { popup->Hide(false); });
  return popup;
}

// The texts, star, progress bar and gift layer are handed to the popup through its fields; those
// texts start empty and get their words later.
PopupZM* BuildLevelCompletePopup(engine::GameObject* canvas) {
  engine::GameObject* box = nullptr;
  auto* popup = CreatePopup<LevelCompletePopupZM>("Popup_Level_Complete", canvas, {640, 900}, &box);
  // The back key would leave a solved board behind it: only its buttons close it.
  popup->canAndroidBackClosePopup = false;
  ui::CreatePicture("Party", box, "🎉", {ui::TOP, {0, -80}, {110, 110}});
  ui::CreateLabel("Title", box, "Well done!", 46, {ui::TOP, {0, -180}, {560, 70}});
  // The star is a wrapper with the picture inside, so that one CanvasGroup governs all that is
  // drawn for it.
  engine::GameObject* star = ui::CreateElement("Star", box, {ui::TOP, {0, -290}, {130, 130}});
  ui::CreatePicture("Star_Picture", star, "⭐", {ui::CENTER, {0, 0}, {130, 130}});
  popup->starContainer = star->AddComponent<engine::CanvasGroup>();
  popup->starText = ui::CreateLabel("Star_Text", box, "", 26, {ui::TOP, {0, -395}, {580, 70}});
  popup->numMovesText = ui::CreateLabel("Moves_Text", box, "", 26, {ui::TOP, {0, -455}, {580, 50}});
  popup->numMovesColor = engine::Color::Rgb(230, 80, 40);
  ui::CreatePicture("Gift_Icon", box, "🎁", {ui::TOP, {-250, -535}, {60, 60}});
  engine::Image* area = ui::CreateCard("Gift_Bar_Area", box, engine::Color::Rgb(220, 215, 200), {ui::TOP, {30, -535}, {440, 36}});
  area->raycastTarget = false;
  engine::Image* fill = ui::CreateCard("Gift_Bar", area->gameObject(), engine::Color::Rgb(250, 170, 40), {ui::LEFT, {0, 0}, {36, 36}});
  fill->raycastTarget = false;
  // With the pivot on the left edge and the LEFT anchor at offset 0, the fill starts at the left
  // end of its area, and a change of width moves only its right end. A centred pivot would make it
  // grow both ways.
  ui::RectOf(fill->gameObject())->pivot = {0, 0.5f};
  auto* bar = area->gameObject()->AddComponent<ProgressBarZM>();
  bar->barFillArea = ui::RectOf(area->gameObject());
  bar->bar = ui::RectOf(fill->gameObject());
  // Equal to the bar's height, so the shortest fill is as wide as it is high.
  bar->minSize = 36;
  popup->giftProgressBar = bar;
  popup->giftProgressText = ui::CreateLabel("Gift_Text", area->gameObject(), "", ui::WORD_SMALL, {ui::CENTER, {0, 0}, {200, 36}});
  // Makes a click handler that closes the popup with a named action. The handler keeps only the
  // pointer to the name, so pass string literals, which live as long as the program. The names are
  // plain strings: a misspelt one still compiles.
  auto action = [popup](const char* name) {
    return [popup, name](engine::GameObject*) { popup->HideWithAction(name); };
  };
  // Next and Packs have the same place and size, so only one of them should be visible at a time.
  // Both objects are given to the popup below for that choice.
  engine::Button* next = PopupButton(LinePuzzleNames::BUTTON_POPUP_NEXT, box, "Next", "➡️", {ui::BOTTOM, {0, 220}, {400, 110}});
  next->onClick.Add(*popup, action("next_level"));
  engine::Button* packs = PopupButton(LinePuzzleNames::BUTTON_POPUP_PACKS, box, "Packs", "📦", {ui::BOTTOM, {0, 220}, {400, 110}});
  packs->onClick.Add(*popup, action("back_to_bundle_list"));
  // Again spans x -290 to -10 and Levels 10 to 290, one row below the shared Next/Packs place.
  PopupButton(LinePuzzleNames::BUTTON_POPUP_REPLAY, box, "Again", "🔄", {ui::BOTTOM, {-150, 90}, {280, 110}})
      ->onClick.Add(*popup, action("replay"));
  PopupButton(LinePuzzleNames::BUTTON_POPUP_LEVELS, box, "Levels", "🔢", {ui::BOTTOM, {150, 90}, {280, 110}})
      ->onClick.Add(*popup, action("back_to_level_list"));
  popup->nextLevelButton = next->gameObject();
  popup->backToMenuButton = packs->gameObject();

  // Exactly as large as the box and added last, so while active it covers everything else in it,
  // buttons included. Parts added to the box after this would show on top of the present.
  engine::GameObject* gift = ui::CreateCard("Gift_Layer", box, engine::Color::Rgb(255, 235, 180), {ui::CENTER, {0, 0}, {640, 900}})->gameObject();
  ui::CreatePicture("Gift_Box", gift, "🎁", {ui::CENTER, {0, 80}, {300, 300}});
  ui::CreateLabel("Gift_Words", gift, "A present: +1 hint!", 40, {ui::CENTER, {0, -160}, {560, 80}});
  popup->giftLayer = gift->AddComponent<engine::CanvasGroup>();
  // Starts hidden, so the popup opens on the result; the layer must be activated through giftLayer
  // when a present is due.
  gift->SetActive(false);
  return popup;
}

// Plain PopupZM is enough here: the words are fixed and no part needs to be reached after
// building.
PopupZM* BuildNotEnoughHintsPopup(engine::GameObject* canvas) {
  engine::GameObject* box = nullptr;
  auto* popup = CreatePopup<PopupZM>("Popup_Not_Enough_Hints", canvas, {560, 560}, &box);
  ui::CreatePicture("Bulb", box, "💡", {ui::TOP, {0, -90}, {120, 120}});
  ui::CreateLabel("Title", box, "No hints left", 40, {ui::TOP, {0, -200}, {500, 70}});
  PopupButton(LinePuzzleNames::BUTTON_WATCH_VIDEO, box, "Watch for a hint", "📺", {ui::BOTTOM, {0, 190}, {420, 110}})
      ->onClick.Add(*popup, [popup](engine::GameObject*) {
        // The popup is closed before the video is asked for, so it is not left waiting behind it.
        // The manager is looked up at the click; if there is none, the click just closes the
        // popup.
        popup->Hide(false);
        if (GameManagerZM* manager = GameManagerZM::Instance()) manager->ShowVideoAd();
      });
  // Closes with true, where the video button passes false, so the two ways out stay
  // distinguishable to PopupZM.
  PopupButton(LinePuzzleNames::BUTTON_CLOSE_POPUP, box, "Close", "❌", {ui::BOTTOM, {0, 65}, {300, 100}})
      ->onClick.Add(*popup, [popup](engine::GameObject*) { popup->Hide(true); });
  return popup;
}

PopupZM* BuildPackLockedPopup(engine::GameObject* canvas) {
  engine::GameObject* box = nullptr;
  auto* popup = CreatePopup<PopupZM>("Popup_Pack_Locked", canvas, {560, 480}, &box);
  ui::CreatePicture("Lock", box, "🔒", {ui::TOP, {0, -90}, {110, 110}});
  ui::CreateLabel("Title", box, "Win more stars to open it", 32, {ui::TOP, {0, -200}, {520, 70}});
  // This name is a literal and not one of LinePuzzleNames, so code that looks the button up must
  // repeat it exactly.
  PopupButton("Button_Close_Locked", box, "OK", "👍", {ui::BOTTOM, {0, 80}, {260, 100}})
      ->onClick.Add(*popup, [popup](engine::GameObject*) { popup->Hide(true); });
  return popup;
}

}  // namespace game
