// The free card's screen, the bonus-room clock and the video offers' panel templates.
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/ui/raw_image.h"
#include "game/baby_home/bonus_room_timer.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/form_components.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/full_screen_question_manager.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/hub_decorations.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using ui::CENTER;

constexpr const char* FREE_CARD_ANIMATOR = "animators/free_card";
// Alpha 225 of 255, so the hub still shows faintly through it.
const Color BACKDROP = Color::Rgb(40, 40, 80, 225);

// White text for the dark backdrops. It takes no raycasts, so a press on the words reaches the
// button behind them, which the reward panel and the free card's backdrop depend on.
engine::Text* LightLabel(const char* name, GameObject* parent, const std::string& text, int size, const ui::Place& place) {
  engine::Text* label = ui::CreateLabel(name, parent, text, size, place);
  label->color = Color::White();
  label->raycastTarget = false;
  label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  return label;
}

// A raw image for an icon texture, with a picture child for the emoji when there is none.
engine::RawImage* Icon(GameObject* parent, const ui::Place& place) {
  GameObject* object = ui::CreateElement("Icon", parent, place);
  auto* raw = object->AddComponent<engine::RawImage>();
  // Fully transparent at first: without a texture only the picture child is seen, not a blank
  // white square.
  raw->color = Color::Rgb(255, 255, 255, 0);
  raw->raycastTarget = false;
  ui::CreatePicture("Picture", object, "🎁", {CENTER, {0, 0}, place.size});
  return raw;
}

// Fills an empty panel as a video offer. The texts start blank, and FormComponents gives access to
// the parts through its lists. Their order is fixed: text 0 is the question and 1 the amount;
// button 0 plays the video and 1 declines. Code that reads them by index depends on it.
void BuildQuestion(GameObject& panel, const engine::WeakRef<EventsManager>& events) {
  engine::Image* back = ui::CreateBackdrop("Backdrop", &panel, BACKDROP);
  // Catches presses beside the two buttons, so they don't reach the controls under the offer.
  back->raycastTarget = true;
  auto* form = panel.AddComponent<FormComponents>();
  form->eventsManager = events;
  form->rawImageComponents.push_back(Icon(&panel, {CENTER, {0, 300}, {220, 220}}));
  form->textComponents.push_back(LightLabel("Text_Question", &panel, "", 40, {CENTER, {0, 60}, {620, 200}}));
  form->textComponents.push_back(LightLabel("Text_Amount", &panel, "", 64, {CENTER, {0, -90}, {400, 100}}));
  const std::pair<const char*, ui::Place> controls[] = {
      {MainPrefs::BUTTON_QUESTION_PLAY_AD, {CENTER, {0, -260}, {320, 130}}},
      {MainPrefs::BUTTON_QUESTION_X, {CENTER, {0, -430}, {260, 100}}},
  };
  for (const auto& [name, place] : controls) {
    const bool play = std::string(name) == MainPrefs::BUTTON_QUESTION_PLAY_AD;
    engine::Button* button = ui::CreateControl(name, &panel, play ? "Watch" : "No, thanks",
                                               play ? Color::Rgb(140, 215, 140) : Color::Rgb(255, 205, 205), place,
                                               play ? "📺" : "❌");
    // The reference is weak and this runs later than the setup, so the manager may be gone. The
    // button is then still built, but nobody listens to it.
    if (events) events->Listen(*button);
    form->buttonComponents.push_back(button);
  }
}

// The panel is its own control: a press anywhere takes the reward.
void BuildReward(GameObject& panel, const engine::WeakRef<EventsManager>& events) {
  engine::Image* back = ui::CreateBackdrop("Backdrop", &panel, BACKDROP);
  // The button sits on the panel itself, with the full backdrop as its graphic.
  auto* button = panel.AddComponent<engine::Button>();
  button->targetGraphic = back;
  if (events) events->Listen(*button);
  ui::Animate(&panel, ui::DIALOG_ANIMATOR);
  auto* form = panel.AddComponent<FormComponents>();
  form->eventsManager = events;
  // Has to come after ui::Animate, which gives the panel the animator fetched here.
  form->animatorForm = panel.GetComponent<engine::Animator>();
  form->rawImageComponents.push_back(Icon(&panel, {CENTER, {0, 200}, {260, 260}}));
  // The amount is text 0 here, whereas in BuildQuestion it is text 1. "Text_Take" never changes
  // and is left out of the list.
  form->textComponents.push_back(LightLabel("Text_Amount", &panel, "", 72, {CENTER, {0, -20}, {400, 110}}));
  ui::CreatePicture("Picture_Take", &panel, "👆", {CENTER, {0, -200}, {120, 120}});
  LightLabel("Text_Take", &panel, "Tap to take it!", 36, {CENTER, {0, -300}, {500, 70}});
}

}  // namespace

// Puts an empty label at the foot of the bonus room's button and hands it to the BonusRoomTimer on
// the main object. The label takes no raycasts, so it doesn't block the button under it.
void AddBonusRoomClock(const HubRefs& refs, GameObject* button) {
  engine::Text* clock = ui::CreateLabel("Text_Bonus_Room", button, "", ui::WORD_SMALL, {ui::BOTTOM, {0, -14}, {200, 28}});
  clock->raycastTarget = false;
  refs.main->GetComponent<BonusRoomTimer>()->text = clock;
}

// Sets up the two managers without building a panel: each gets a function that fills a panel when
// called, and its own stretched node as the parent for panels.
void BuildOfferPanels(const HubRefs& refs, GameObject* canvas) {
  // The functions below outlive this call, so they hold their own weak reference instead of a
  // reference to `refs`.
  engine::WeakRef<EventsManager> events = refs.events;
  GameObject* questions = ui::CreateStretched("Full_Screen_Questions", canvas);
  auto* questionManager = questions->AddComponent<FullScreenQuestionManager>();
  refs.main->fullScreenQuestionManager = questionManager;
  questionManager->prefabFullScreenQuestion = [events](GameObject& panel) { BuildQuestion(panel, events); };
  questionManager->parentQuestion = questions;

  GameObject* rewards = ui::CreateStretched("Full_Screen_Rewards", canvas);
  auto* received = rewards->AddComponent<FullScreenRewardReceived>();
  refs.main->fullScreenRewardReceived = received;
  received->prefabFullScreenRewardReceived = [events](GameObject& panel) { BuildReward(panel, events); };
  received->parentRewardReceived = rewards;
}

// Builds the whole screen once, hands its parts to the FreeCardManager on the main object and
// leaves it hidden. The shop button must already be in guiButtons, since its marker is added here.
void BuildFreeCardScreen(const HubRefs& refs, GameObject* mainGame, GameObject* canvasMain) {
  auto* card = refs.main->GetComponent<FreeCardManager>();
  card->canvasMain = canvasMain;
  GameObject* shopButton = refs.values->guiButtons[CharacterValues::BUTTON_SHOP]->gameObject();
  refs.indicators->indicatorShop = ui::CreateMarker("Indicator_Shop", shopButton);
  GameObject* canvas = ui::CreateCanvas("Canvas_Free_Card", mainGame, 5);
  card->freeCardGUI = canvas;
  engine::Image* back = ui::CreateBackdrop(MainPrefs::BUTTON_CARD_BACKGROUND, canvas, Color::Rgb(60, 40, 110, 235));
  // The whole backdrop is a button, so a press beside the card counts as a press on it.
  auto* close = back->gameObject()->AddComponent<engine::Button>();
  close->targetGraphic = back;
  refs.events->Listen(*close);
  LightLabel("Text_Title", canvas, "Your free card!", 48, {ui::TOP, {0, -180}, {640, 90}});
  // Added before the card and with the same centre, so the rays lie behind it. Their radius of 450
  // reaches past the card's corners, which are about 366 from the centre.
  AddRewardRays(canvas, {0, 40}, 900);

  engine::Image* face = ui::CreateCard("Free_Card", canvas, Color::White(), {CENTER, {0, 40}, {420, 600}});
  face->raycastTarget = false;
  card->rendererFreeCard = face;
  ui::CreatePicture("Picture_Gift", face->gameObject(), "🎁", {CENTER, {0, 0}, {220, 220}});
  ui::Animate(face->gameObject(), FREE_CARD_ANIMATOR);
  card->animatorFreeCard = face->gameObject()->GetComponent<engine::Animator>();
  // A child of the face, so it moves along when the face is animated. It is 40 units smaller each
  // way, which leaves a rim of 20, and it stays hidden at first so that the gift shows.
  engine::Image* item = ui::CreateCard("Card_Item", face->gameObject(), Color::White(), {CENTER, {0, 0}, {380, 560}});
  item->raycastTarget = false;
  card->rendererFreeCardItem = item;
  card->pictureFreeCardItem = ui::CreatePicture("Picture", item->gameObject(), "🪙", {CENTER, {0, 0}, {260, 260}});
  item->gameObject()->SetActive(false);

  engine::Button* open = ui::CreateControl(MainPrefs::BUTTON_OPEN_FREE_CARD, canvas, "Turn it!", Color::Rgb(255, 225, 110),
                                           {CENTER, {0, -380}, {300, 120}}, "👆");
  refs.events->Listen(*open);
  card->buttonOpenFreeCardObj = open->gameObject();
  // Takes the same place as the "Turn it!" button, so the two are not meant to be seen together
  // and this one starts hidden. The 15 is part of the text and has to be changed along with the
  // amount paid.
  engine::Text* duplicate = LightLabel("Text_Duplicate", canvas, "You have it already: 🪙 15 instead!", 36,
                                       {CENTER, {0, -380}, {640, 120}});
  card->duplicateObj = duplicate->gameObject();
  duplicate->gameObject()->SetActive(false);
  GameObject* stars = ui::CreateElement("Particle_Stars", canvas, {CENTER, {0, 40}, {640, 760}});
  // Measured from the centre of the stars node, which is also the card's. The card reaches 210
  // sideways and 300 up and down, so each sparkle is centred outside it.
  const engine::Vector2 places[] = {{-260, 300}, {250, 320}, {-280, -250}, {270, -230}, {0, 320}};
  AddSparkles(stars, {std::begin(places), std::end(places)}, 90);
  stars->SetActive(false);
  card->particleStars = stars;
  // Hides everything built above at once; the manager keeps the canvas in freeCardGUI. The button,
  // stars, item and message have their own active states inside it.
  canvas->SetActive(false);
}

}  // namespace game
