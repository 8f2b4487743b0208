#include "game/line_puzzle/line_puzzle_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/baby_home/placeholder_game.h"
#include "game/line_puzzle/framework/button_sound_zm.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/save_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/framework/settings_popup_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "game/line_puzzle/main_screen_zm.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using Names = LinePuzzleNames;

const engine::Color ON_COLOR = engine::Color::Rgb(110, 200, 120);
const engine::Color OFF_COLOR = engine::Color::Rgb(200, 200, 200);

engine::Button* WithClickSound(engine::Button* button) {
  button->gameObject()->AddComponent<ButtonSoundZM>()->soundId = Names::SOUND_CLICK;
  return button;
}

// A labelled on/off switch: a track the finger taps or drags, a knob, "On" and "Off".
ToggleSliderZM* CreateSwitch(const char* name, const std::string& label, engine::GameObject* parent, float y) {
  ui::CreateLabel(std::string(name) + "_Label", parent, label, 30, {ui::CENTER, {-110, y}, {220, 70}});
  engine::Image* track =
      ui::CreatePanel(name, parent, engine::Color::Rgb(90, 90, 110), {ui::CENTER, {110, y}, {180, 70}});
  engine::Text* on = ui::CreateLabel("On", track->gameObject(), "On", 24, {ui::CENTER, {-45, 0}, {80, 60}});
  engine::Text* off = ui::CreateLabel("Off", track->gameObject(), "Off", 24, {ui::CENTER, {45, 0}, {80, 60}});
  on->raycastTarget = off->raycastTarget = false;
  on->color = off->color = engine::Color::White();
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

SettingsPopupZM* CreateSettingsPopup(engine::GameObject* canvas) {
  engine::GameObject* object = ui::CreateStretched("Popup_Settings", canvas);
  ui::CreateBackdrop("Dim", object, engine::Color::Rgb(0, 0, 0, 150));
  engine::GameObject* box =
      ui::CreatePanel("Settings_Container", object, engine::Color::Rgb(255, 245, 225), {ui::CENTER, {0, 0}, {560, 520}})
          ->gameObject();
  ui::CreateLabel("Title", box, "Settings", 40, {ui::CENTER, {0, 190}, {400, 80}});
  auto* popup = object->AddComponent<SettingsPopupZM>();
  popup->animType = PopupZM::AnimType::Zoom;
  popup->animDuration = 0.3f;
  popup->animCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  popup->animContainer = ui::RectOf(box);
  popup->musicToggle = CreateSwitch(Names::TOGGLE_MUSIC, "Music", box, 70);
  popup->soundToggle = CreateSwitch(Names::TOGGLE_SOUNDS, "Sounds", box, -40);
  engine::Button* close = WithClickSound(ui::CreateControl(
      Names::BUTTON_CLOSE_SETTINGS, box, "OK", engine::Color::Rgb(255, 190, 80), {ui::CENTER, {0, -180}, {220, 90}}));
  close->onClick.Add(*popup, [popup](engine::GameObject*) { popup->Hide(false); });
  return popup;
}

}  // namespace

void BuildLinePuzzleScene(engine::Scene&) {
  engine::GameObject::Create("GameEventManagerZM")->AddComponent<GameEventManagerZM>();
  engine::GameObject::Create("SaveManagerZM")->AddComponent<SaveManagerZM>();
  auto* sounds = engine::GameObject::Create("SoundManagerZM")->AddComponent<SoundManagerZM>();
  sounds->soundInfos.push_back(
      {Names::SOUND_CLICK, engine::AudioClip::Load("ui_click"), SoundManagerZM::SoundType::SoundEffect, false, 1});

  engine::GameObject* canvas = ui::CreateCanvas("Canvas_Dots", nullptr, 0);
  // The home screen is still the placeholder's, with its way back to the hub.
  engine::GameObject* home = ui::CreateStretched(Names::SCENE_NAME, canvas);
  BuildPlaceholderScreen(home, Names::SCENE_NAME);
  auto* mainScreen = home->AddComponent<MainScreenZM>();
  mainScreen->id = Names::SCREEN_MAIN;
  engine::Button* settings =
      WithClickSound(ui::CreateControl(Names::BUTTON_SETTINGS, home, "Settings", engine::Color::Rgb(150, 200, 255),
                                       {ui::CENTER, {0, -320}, {300, 100}}));
  SettingsPopupZM* settingsPopup = CreateSettingsPopup(canvas);

  // The managers read their lists when they wake, so the lists are set first.
  engine::GameObject* managers = engine::GameObject::Create("InterfaceManagersZM");
  managers->SetActive(false);
  auto* popups = managers->AddComponent<PopupManagerZM>();
  popups->popupInfos.push_back({Names::POPUP_SETTINGS, settingsPopup});
  managers->AddComponent<ScreenManagerZM>()->screens.emplace_back(mainScreen);
  managers->SetActive(true);
  settings->onClick.Add(*popups, [](engine::GameObject*) {
    if (PopupManagerZM* p = PopupManagerZM::Instance()) p->Show(Names::POPUP_SETTINGS);
  });
}

}  // namespace game
