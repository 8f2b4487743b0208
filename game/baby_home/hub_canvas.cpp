// "Canvas_Main", the hub's screen: counters, activity buttons and the other controls,
// fitted to the safe area, then the dialogs and the full-screen panels above them.
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/badge.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/hub_decorations.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/rating_manager.h"
#include "game/baby_home/screen_capture.h"
#include "game/baby_home/set_canvas_bounds.h"
#include "game/baby_home/tablet_mode.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui::BOTTOM;
using ui::BOTTOM_LEFT;
using ui::BOTTOM_RIGHT;
using ui::CENTER;
using ui::TOP;
using ui::TOP_LEFT;
using ui::TOP_RIGHT;

const Color DISABLED_COLOR = Color::Rgb(190, 190, 190);
constexpr const char* BUTTON_NOSE_ANIMATOR = "animators/button_nose";

// The layout keeps the baby's face clear, with and without the banner. Canvas units of the
// 720 x 1280 reference, from the top of the screen when the banner is up (its room is the
// top 305, taken from the safe area's top):
//   315-405   the header row: level and coins on the left, shop, help, rate and exit on
//             the right; the only part that moves with the banner (anchored to the top)
//   425-890   two columns along the sides, the five needs on the left, the name, the
//             experience and the supplies on the right; the baby stands between them, its
//             face about 450-630 (the camera in hub_room.cpp frames it there)
//   1000-1270 two rows of activities along the bottom
// The columns and rows hang from the bottom, so the banner moves only the header, which
// then still ends above the face.
constexpr float HEADER_HEIGHT = 90;
constexpr float HEADER_Y = -(ui::SPACING + HEADER_HEIGHT / 2);
const Vector2 HEADER_CONTROL_SIZE{86, HEADER_HEIGHT};
constexpr float COLUMN_WIDTH = 200;
constexpr float CARD_HEIGHT = 86;
constexpr float CARD_PITCH = CARD_HEIGHT + 8;
// The centre of a column's first card, from the bottom.
constexpr float COLUMN_FIRST_Y = 812;

ui::Place LeftColumn(int row) {
  return {BOTTOM_LEFT, {ui::SPACING + COLUMN_WIDTH / 2, COLUMN_FIRST_Y - CARD_PITCH * row}, {COLUMN_WIDTH, CARD_HEIGHT}};
}
ui::Place RightColumn(int row) {
  return {BOTTOM_RIGHT,
          {-(ui::SPACING + COLUMN_WIDTH / 2), COLUMN_FIRST_Y - CARD_PITCH * row},
          {COLUMN_WIDTH, CARD_HEIGHT}};
}
// The header's controls, counted from the right edge.
ui::Place HeaderRight(int fromRight) {
  return {TOP_RIGHT, {-(ui::SPACING + HEADER_CONTROL_SIZE.x / 2 + fromRight * (HEADER_CONTROL_SIZE.x + 6)), HEADER_Y},
          HEADER_CONTROL_SIZE};
}

// A counter's value: a number that may grow past its card rather than wrap.
engine::Text* Counter(const char* name, GameObject* parent, const char* picture, const char* caption,
                      const ui::Place& place) {
  engine::Text* value = ui::CreateCounter(name, parent, picture, caption, place);
  value->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  return value;
}

// The activity buttons' cards carry their colour (CharacterValues swaps them when a button
// is switched off).
std::shared_ptr<engine::Sprite> Picture(const Color& color, const std::string& name) {
  return ui::CardSprite(color, name);
}

struct ActivityButton {
  int index;
  const char* name;
  const char* label;
  const char* picture;
  Color color;
  // Canvas units from the bottom centre of the safe area.
  engine::Vector2 position;
};

using CV = CharacterValues;

// The activity rows along the bottom, by the CharacterValues button indices; the shop sits
// in the header.
const ActivityButton ACTIVITY_BUTTONS[] = {
    {CV::BUTTON_GAMES, MainPrefs::BUTTON_GAMES, "Games", "🎮", Color::Rgb(120, 200, 120), {-290, 75}},
    {CV::BUTTON_EAT, MainPrefs::BUTTON_FOOD, "Milk", "🍼", Color::Rgb(255, 240, 180), {-145, 75}},
    {CV::BUTTON_BATHROOM, MainPrefs::BUTTON_BATHROOM, "Bath", "🛁", Color::Rgb(150, 210, 250), {0, 75}},
    {CV::BUTTON_FUN, MainPrefs::BUTTON_FUN, "Play", "🧸", Color::Rgb(255, 200, 120), {145, 75}},
    {CV::BUTTON_SLEEP, MainPrefs::BUTTON_SLEEP, "Sleep", "🌙", Color::Rgb(175, 165, 240), {290, 75}},
    {CV::BUTTON_REC, MainPrefs::BUTTON_REC, "Talk", "🎤", Color::Rgb(250, 160, 190), {290, 215}},
    {CV::BUTTON_SHOP, MainPrefs::BUTTON_SHOP, "Shop", "🛒", Color::Rgb(250, 215, 90), {0, 0}},
};
const engine::Vector2 ACTIVITY_SIZE{130, 130};

// The counters: level and purse in the header, the five needs down the left, experience
// and the supplies down the right (under the name).
void BuildCounters(const HubRefs& refs, GameObject* area) {
  CharacterValues* values = refs.values;
  values->textLevel = Counter("Counter_Level", area, "🏆", "Level", {TOP_LEFT, {ui::SPACING + 65, HEADER_Y}, {130, 90}});
  values->textCoins =
      Counter("Counter_Coins", area, "🪙", "Coins", {TOP_LEFT, {2 * ui::SPACING + 130 + 85, HEADER_Y}, {170, 90}});
  values->textEatPercent = Counter("Counter_Eat", area, "🍼", "Food", LeftColumn(0));
  values->textBathroomPercent = Counter("Counter_Bathroom", area, "🧼", "Clean", LeftColumn(1));
  values->textDiaperPercent = Counter("Counter_Diaper", area, "🚼", "Diaper", LeftColumn(2));
  values->textFunPercent = Counter("Counter_Fun", area, "🧸", "Fun", LeftColumn(3));
  values->textSleepPercent = Counter("Counter_Sleep", area, "🌙", "Sleep", LeftColumn(4));
  values->textXP = Counter("Counter_XP", area, "✨", "Experience", RightColumn(1));
  values->textMilkCount = Counter("Counter_Milk", area, "🥛", "Milk", RightColumn(2));
  values->textDiapersCount = Counter("Counter_Diapers", area, "🧷", "Diapers", RightColumn(3));
}

// The baby's name, stored as soon as an edit ends.
void BuildNameField(const HubRefs& refs, GameObject* area) {
  const ui::Place place = RightColumn(0);
  engine::Image* box = ui::CreateCard(MainPrefs::BUTTON_NAME, area, ui::PANEL_COLOR, place);
  GameObject* object = box->gameObject();
  const float side = CARD_HEIGHT - 2 * ui::SPACING;
  ui::CreatePicture("Picture", object, "👶", {ui::LEFT, {ui::SPACING + side / 2, 0}, {side, side}});
  auto* field = object->AddComponent<engine::InputField>();
  field->characterLimit = 20;
  const float start = ui::SPACING * 1.5f + side, width = place.size.x - start - ui::SPACING;
  field->textComponent = ui::CreateLabel("Text", object, "", 26, {ui::LEFT, {start + width / 2, 0}, {width, 70}});
  CharacterValues* values = refs.values;
  values->inputCharacterName = field;
  values->textInputName = field->textComponent;
  field->onEndEdit.Add(*values, [values](const std::string&) { values->OnEndEditCharacterName(); });
}

engine::Button* Control(const HubRefs& refs, const char* name, GameObject* parent, const char* label,
                        const Color& color, const ui::Place& place, const char* picture) {
  engine::Button* button = ui::CreateControl(name, parent, label, color, place, picture);
  refs.events->Listen(*button);
  return button;
}

engine::RectTransform* RectOfButton(engine::Button* button) { return ui::RectOf(button->gameObject()); }

// The cross-promotion badge, right between the photo and the bottom rows: the other app's
// icon over the control's picture, with its word; hidden until the icon has arrived.
void BuildBadge(const HubRefs& refs, GameObject* area) {
  Badge* badge = refs.main->GetBadge();
  if (!badge) return;
  const ui::Place place{BOTTOM_RIGHT, {-(ui::SPACING + COLUMN_WIDTH / 2), 337}, {110, 100}};
  engine::Button* button = Control(refs, MainPrefs::BUTTON_BADGE_1, area, "New app", Color::Rgb(255, 225, 120), place, "🎁");
  GameObject* object = button->gameObject();
  engine::RectTransform* picture = ui::RectOf(object->FindChild("Picture"));
  auto* icon = ui::CreateElement("Badge_Icon", object, {CENTER, picture->anchoredPosition(), picture->sizeDelta})
                   ->AddComponent<engine::RawImage>();
  icon->raycastTarget = false;
  object->SetActive(false);
  badge->badgeButton1 = object;
  badge->rawBadge1 = icon;
}

void BuildControls(const HubRefs& refs, GameObject* area, TabletMode* tablet) {
  CharacterValues* values = refs.values;
  values->guiButtons.resize(std::size(ACTIVITY_BUTTONS));
  values->guiButtonsEnabled.resize(std::size(ACTIVITY_BUTTONS));
  values->guiButtonsDisabled.resize(std::size(ACTIVITY_BUTTONS));
  for (const ActivityButton& b : ACTIVITY_BUTTONS) {
    const bool shop = b.index == CV::BUTTON_SHOP;
    const ui::Place place = shop ? HeaderRight(3) : ui::Place{BOTTOM, b.position, ACTIVITY_SIZE};
    engine::Button* button = Control(refs, b.name, area, b.label, b.color, place, b.picture);
    // The card gives the colour: enabled in the button's own, disabled in grey.
    auto* image = button->GetComponent<engine::Image>();
    image->color = Color::White();
    values->guiButtonsEnabled[b.index] = Picture(b.color, std::string(b.name) + "_Enabled");
    values->guiButtonsDisabled[b.index] = Picture(DISABLED_COLOR, std::string(b.name) + "_Disabled");
    image->sprite = values->guiButtonsEnabled[b.index];
    values->guiButtons[b.index] = button;
  }
  GameObject* games = values->guiButtons[CharacterValues::BUTTON_GAMES]->gameObject();
  refs.indicators->indicatorGames = ui::CreateMarker("Indicator_Games", games);
  // The games button breathes ("NoseIdle") while the baby sleeps.
  auto* gamesAnimator = games->GetComponent<engine::Animator>();
  gamesAnimator->runtimeAnimatorController = engine::AnimatorController::Load(BUTTON_NOSE_ANIMATOR);
  refs.baby->animatorButtonGames = gamesAnimator;
  refs.baby->buttonShopObj = values->guiButtons[CharacterValues::BUTTON_SHOP]->gameObject();
  engine::Button* photo =
      Control(refs, MainPrefs::BUTTON_SHARE, area, "Photo", Color::Rgb(200, 225, 255), RightColumn(4), "📷");

  engine::Button* video = Control(refs, MainPrefs::BUTTON_FREE_COINS, area, "Free coins", Color::Rgb(255, 225, 120),
                                  {BOTTOM, {-290, 215}, ACTIVITY_SIZE}, "💰");
  engine::Button* sleepVideo = Control(refs, MainPrefs::BUTTON_SLEEP_VIDEO_AD, area, "Sleep +25",
                                       Color::Rgb(200, 190, 255), {BOTTOM, {145, 215}, ACTIVITY_SIZE}, "📺");
  sleepVideo->gameObject()->SetActive(false);
  values->sleepButtonVideoAdObj = sleepVideo->gameObject();

  engine::Image* noMilk = ui::CreateCard("Hint_No_Milk", area, Color::Rgb(255, 130, 130), {BOTTOM, {-75, 215}, {150, 70}});
  noMilk->raycastTarget = false;
  ui::CreatePicture("Picture", noMilk->gameObject(), "🍼", {ui::LEFT, {35, 0}, {50, 50}});
  ui::CreateLabel("Label", noMilk->gameObject(), "No milk!", ui::WORD_SMALL, {ui::LEFT, {105, 0}, {85, 60}});
  noMilk->gameObject()->SetActive(false);
  values->objHintNoMilk = noMilk->gameObject();

  Control(refs, MainPrefs::BUTTON_ABOUT, area, "Help", Color::Rgb(180, 220, 255), HeaderRight(2), "❓");
  refs.main->GetComponent<RatingManager>()->ratingButton =
      Control(refs, MainPrefs::BUTTON_RARING, area, "Rate", Color::Rgb(255, 230, 140), HeaderRight(1), "⭐")
          ->gameObject();
  Control(refs, MainPrefs::BUTTON_GAME_EXIT, area, "Exit", Color::Rgb(255, 175, 175), HeaderRight(0), "🚪");

  tablet->rectVideo = RectOfButton(video);
  tablet->rectGames = RectOfButton(values->guiButtons[CharacterValues::BUTTON_GAMES].get());
  tablet->rectMilk = RectOfButton(values->guiButtons[CharacterValues::BUTTON_EAT].get());
  tablet->rectFun = RectOfButton(values->guiButtons[CharacterValues::BUTTON_FUN].get());
  tablet->rectSleep = RectOfButton(values->guiButtons[CharacterValues::BUTTON_SLEEP].get());
  tablet->rectRec = RectOfButton(values->guiButtons[CharacterValues::BUTTON_REC].get());
  tablet->rectHintNoMilk = ui::RectOf(noMilk->gameObject());
  // Last, over every control.
  BuildPhotoFlash(area->parent(), area, photo->gameObject());
}

}  // namespace

void BuildHubCanvas(HubRefs& refs, GameObject* mainGame) {
  GameObject* canvas = ui::CreateCanvas(MainPrefs::CANVAS_MAIN, mainGame, 0);
  auto* tablet = canvas->AddComponent<TabletMode>();
  tablet->scallers.push_back(canvas->GetComponent<engine::CanvasScaler>());
  refs.tablet = tablet;

  BuildBabyTouchAreas(refs, canvas);
  // The controls keep clear of notches and rounded corners.
  GameObject* area = ui::CreateStretched("Panel_Safe_Area", canvas);
  refs.main->GetComponent<ScreenCapture>()->canvasButtons = area;
  // The banner's room is taken from the top: the area shrinks towards its bottom edge.
  ui::RectOf(area)->pivot = {0.5f, 0};
  if (AdMobBannerAd* banner = refs.main->banner.get()) {
    banner->rectHeaders.push_back(ui::RectOf(area));
    const float room = -AdMobBannerAd::OFFCET_MAX_Y;
    // Across the whole width, however wide the screen.
    engine::Image* bar = ui::CreatePanel("Banner_Placeholder", canvas, engine::Color::Rgb(225, 228, 235),
                                         {ui::TOP, {0, -room / 2}, {0, room}});
    ui::RectOf(bar->gameObject())->anchorMin = {0, 1};
    ui::RectOf(bar->gameObject())->anchorMax = {1, 1};
    bar->raycastTarget = false;
    ui::CreateLabel("Text_Banner_Placeholder", bar->gameObject(), "Advertisement", 30, {ui::CENTER, {0, 0}, {700, 60}})
        ->raycastTarget = false;
    bar->gameObject()->SetActive(false);
    banner->bannerPlaceholder = bar->gameObject();
  }
  canvas->AddComponent<SetCanvasBounds>()->panels.push_back(ui::RectOf(area));
  BuildCounters(refs, area);
  BuildNameField(refs, area);
  BuildControls(refs, area, tablet);
  BuildBadge(refs, area);

  BuildHubDialogs(refs, canvas);
  BuildOfferPanels(refs, canvas);
  BuildFreeCardScreen(refs, mainGame, canvas);
}

}  // namespace game
