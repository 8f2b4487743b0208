// "Canvas_Main", the hub's screen: counters, activity buttons and the other controls,
// fitted to the safe area, then the dialogs and the full-screen panels above them.
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/form_components.h"
#include "game/baby_home/full_screen_question_manager.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/set_canvas_bounds.h"
#include "game/baby_home/tablet_mode.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using ui::BOTTOM;
using ui::CENTER;
using ui::TOP;

const Color PANEL_COLOR = Color::Rgb(255, 248, 235, 160);
const Color DISABLED_COLOR = Color::Rgb(170, 170, 170);

// A counter: a caption over a value; returns the value's text.
engine::Text* Counter(const char* name, GameObject* parent, const char* caption, const ui::Place& place) {
  GameObject* panel = ui::CreatePanel(name, parent, PANEL_COLOR, place)->gameObject();
  panel->GetComponent<engine::Image>()->raycastTarget = false;
  const float half = place.size.y / 2;
  ui::CreateLabel("Caption", panel, caption, 20, {CENTER, {0, half / 2}, {place.size.x, half}});
  return ui::CreateLabel("Value", panel, "", 30, {CENTER, {0, -half / 2}, {place.size.x, half}});
}

std::shared_ptr<engine::Sprite> Picture(const Color& color, const std::string& name) {
  auto sprite = engine::Sprite::FromTexture(engine::Texture2D::Solid(color, 4, 4, name));
  sprite->name = name;
  return sprite;
}

struct ActivityButton {
  int index;
  const char* name;
  const char* label;
  Color color;
  // Canvas units from the bottom centre of the safe area.
  engine::Vector2 position;
};

using CV = CharacterValues;

// The activity rows along the bottom, by the CharacterValues button indices.
const ActivityButton ACTIVITY_BUTTONS[] = {
    {CV::BUTTON_GAMES, MainPrefs::BUTTON_GAMES, "Games", Color::Rgb(120, 200, 120), {-290, 80}},
    {CV::BUTTON_EAT, MainPrefs::BUTTON_FOOD, "Milk", Color::Rgb(255, 245, 200), {-145, 80}},
    {CV::BUTTON_BATHROOM, MainPrefs::BUTTON_BATHROOM, "Bath", Color::Rgb(150, 210, 250), {0, 80}},
    {CV::BUTTON_FUN, MainPrefs::BUTTON_FUN, "Play", Color::Rgb(255, 200, 120), {145, 80}},
    {CV::BUTTON_SLEEP, MainPrefs::BUTTON_SLEEP, "Sleep", Color::Rgb(170, 160, 240), {290, 80}},
    {CV::BUTTON_REC, MainPrefs::BUTTON_REC, "Talk", Color::Rgb(250, 160, 190), {290, 210}},
    {CV::BUTTON_SHOP, MainPrefs::BUTTON_SHOP, "Shop", Color::Rgb(250, 215, 90), {290, 340}},
};
const engine::Vector2 ACTIVITY_SIZE{130, 110};

// Counters across the top: level, experience and purse, the five needs, the supplies.
void BuildCounters(const HubRefs& parts, GameObject* area) {
  CharacterValues* values = parts.values;
  values->textLevel = Counter("Counter_Level", area, "Level", {TOP, {-275, -60}, {150, 90}});
  values->textXP = Counter("Counter_XP", area, "Experience", {TOP, {-120, -60}, {140, 90}});
  values->textCoins = Counter("Counter_Coins", area, "Coins", {TOP, {45, -60}, {170, 90}});
  values->textEatPercent = Counter("Counter_Eat", area, "Food", {TOP, {-280, -170}, {130, 90}});
  values->textBathroomPercent = Counter("Counter_Bathroom", area, "Clean", {TOP, {-140, -170}, {130, 90}});
  values->textDiaperPercent = Counter("Counter_Diaper", area, "Diaper", {TOP, {0, -170}, {130, 90}});
  values->textFunPercent = Counter("Counter_Fun", area, "Fun", {TOP, {140, -170}, {130, 90}});
  values->textSleepPercent = Counter("Counter_Sleep", area, "Sleep", {TOP, {280, -170}, {130, 90}});
  values->textMilkCount = Counter("Counter_Milk", area, "Milk", {TOP, {-280, -275}, {130, 90}});
  values->textDiapersCount = Counter("Counter_Diapers", area, "Diapers", {TOP, {-140, -275}, {130, 90}});
}

// The baby's name, stored as soon as an edit ends.
void BuildNameField(const HubRefs& parts, GameObject* area) {
  engine::Image* box = ui::CreatePanel(MainPrefs::BUTTON_NAME, area, PANEL_COLOR, {TOP, {140, -275}, {280, 90}});
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  field->characterLimit = 20;
  field->textComponent = ui::CreateLabel("Text", box->gameObject(), "", 30, {CENTER, {0, 0}, {260, 80}});
  CharacterValues* values = parts.values;
  values->inputCharacterName = field;
  values->textInputName = field->textComponent;
  field->onEndEdit.Add(*values, [values](const std::string&) { values->OnEndEditCharacterName(); });
}

engine::Button* Control(const HubRefs& parts, const char* name, GameObject* parent, const char* label,
                        const Color& color, const ui::Place& place) {
  engine::Button* button = ui::CreateControl(name, parent, label, color, place);
  parts.events->Listen(*button);
  return button;
}

engine::RectTransform* RectOfButton(engine::Button* button) { return ui::RectOf(button->gameObject()); }

void BuildControls(const HubRefs& parts, GameObject* area, TabletMode* tablet) {
  CharacterValues* values = parts.values;
  values->guiButtons.resize(std::size(ACTIVITY_BUTTONS));
  values->guiButtonsEnabled.resize(std::size(ACTIVITY_BUTTONS));
  values->guiButtonsDisabled.resize(std::size(ACTIVITY_BUTTONS));
  for (const ActivityButton& b : ACTIVITY_BUTTONS) {
    engine::Button* button = Control(parts, b.name, area, b.label, b.color, {BOTTOM, b.position, ACTIVITY_SIZE});
    // The picture gives the colour: enabled in the button's own, disabled in grey.
    auto* image = button->GetComponent<engine::Image>();
    image->color = Color::White();
    values->guiButtonsEnabled[b.index] = Picture(b.color, std::string(b.name) + "_Enabled");
    values->guiButtonsDisabled[b.index] = Picture(DISABLED_COLOR, std::string(b.name) + "_Disabled");
    image->sprite = values->guiButtonsEnabled[b.index];
    values->guiButtons[b.index] = button;
  }
  GameObject* games = values->guiButtons[CharacterValues::BUTTON_GAMES]->gameObject();
  parts.indicators->indicatorGames = ui::CreateMarker("Indicator_Games", games);

  engine::Button* video = Control(parts, MainPrefs::BUTTON_FREE_COINS, area, "Free coins", Color::Rgb(255, 225, 120),
                                  {BOTTOM, {-290, 210}, {130, 110}});
  engine::Button* sleepVideo = Control(parts, MainPrefs::BUTTON_SLEEP_VIDEO_AD, area, "Sleep +25",
                                       Color::Rgb(200, 190, 255), {BOTTOM, {150, 210}, {140, 110}});
  sleepVideo->gameObject()->SetActive(false);
  values->sleepButtonVideoAdObj = sleepVideo->gameObject();

  engine::Image* noMilk =
      ui::CreatePanel("Hint_No_Milk", area, Color::Rgb(255, 120, 120), {BOTTOM, {-75, 200}, {130, 60}});
  noMilk->raycastTarget = false;
  ui::CreateLabel("Label", noMilk->gameObject(), "No milk!", 22, {CENTER, {0, 0}, {130, 60}});
  noMilk->gameObject()->SetActive(false);
  values->objHintNoMilk = noMilk->gameObject();

  Control(parts, MainPrefs::BUTTON_ABOUT, area, "?", Color::Rgb(180, 220, 255), {TOP, {200, -40}, {60, 60}});
  Control(parts, MainPrefs::BUTTON_RARING, area, "Rate", Color::Rgb(255, 230, 140), {TOP, {265, -40}, {60, 60}});
  Control(parts, MainPrefs::BUTTON_GAME_EXIT, area, "Exit", Color::Rgb(255, 170, 170), {TOP, {330, -40}, {60, 60}});

  tablet->rectVideo = RectOfButton(video);
  tablet->rectGames = RectOfButton(values->guiButtons[CharacterValues::BUTTON_GAMES].get());
  tablet->rectMilk = RectOfButton(values->guiButtons[CharacterValues::BUTTON_EAT].get());
  tablet->rectFun = RectOfButton(values->guiButtons[CharacterValues::BUTTON_FUN].get());
  tablet->rectSleep = RectOfButton(values->guiButtons[CharacterValues::BUTTON_SLEEP].get());
  tablet->rectRec = RectOfButton(values->guiButtons[CharacterValues::BUTTON_REC].get());
  tablet->rectHintNoMilk = ui::RectOf(noMilk->gameObject());
}

// The full-screen offer and reward panels; their content comes with the reward panels.
void BuildFullScreenPanels(const HubRefs& parts, GameObject* canvas) {
  auto panel = [&](const char* name) {
    engine::Image* image = ui::CreateBackdrop(name, canvas, Color::Rgb(40, 40, 80, 220));
    GameObject* object = image->gameObject();
    ui::Animate(object, ui::DIALOG_ANIMATOR);
    auto* form = object->AddComponent<FormComponents>();
    form->eventsManager = parts.events;
    form->animatorForm = object->GetComponent<engine::Animator>();
    object->SetActive(false);
    return object;
  };
  parts.main->fullScreenQuestionManager = panel("Full_Screen_Question")->AddComponent<FullScreenQuestionManager>();
  GameObject* reward = panel(MainPrefs::FULL_SCREEN_REWARD_RECEIVED);
  auto* received = reward->AddComponent<FullScreenRewardReceived>();
  parts.main->fullScreenRewardReceived = received;
  // The reward panel's least form: the amount and one control that takes it.
  received->textReward = ui::CreateLabel("Text_Reward", reward, "", 48, {CENTER, {0, 80}, {600, 120}});
  received->textReward->color = Color::White();
  engine::Button* take = ui::CreateControl(FullScreenRewardReceived::BUTTON_TAKE_REWARD, reward, "Take",
                                           Color::Rgb(250, 210, 60), {CENTER, {0, -120}, {300, 110}});
  take->onClick.Add(*received, [received](GameObject*) { received->ReceivedReward(); });
}

}  // namespace

void BuildHubCanvas(HubRefs& parts, GameObject* mainGame) {
  GameObject* canvas = ui::CreateCanvas(MainPrefs::CANVAS_MAIN, mainGame, 0);
  auto* tablet = canvas->AddComponent<TabletMode>();
  tablet->scallers.push_back(canvas->GetComponent<engine::CanvasScaler>());
  parts.tablet = tablet;

  // The controls keep clear of notches and rounded corners.
  GameObject* area = ui::CreateStretched("Panel_Safe_Area", canvas);
  // The banner's room is taken from the top: the area shrinks towards its bottom edge.
  ui::RectOf(area)->pivot = {0.5f, 0};
  if (AdMobBannerAd* banner = parts.main->banner.get()) {
    banner->rectHeaders.push_back(ui::RectOf(area));
    const float room = -AdMobBannerAd::OFFCET_MAX_Y;
    engine::Image* bar = ui::CreatePanel("Banner_Placeholder", canvas, engine::Color::Rgb(225, 228, 235),
                                         {ui::TOP, {0, -room / 2}, {720, room}});
    bar->raycastTarget = false;
    ui::CreateLabel("Text_Banner_Placeholder", bar->gameObject(), "Advertisement", 30, {ui::CENTER, {0, 0}, {700, 60}})
        ->raycastTarget = false;
    bar->gameObject()->SetActive(false);
    banner->bannerPlaceholder = bar->gameObject();
  }
  canvas->AddComponent<SetCanvasBounds>()->panels.push_back(ui::RectOf(area));
  BuildCounters(parts, area);
  BuildNameField(parts, area);
  BuildControls(parts, area, tablet);

  BuildHubDialogs(parts, canvas);
  BuildFullScreenPanels(parts, canvas);
}

}  // namespace game
