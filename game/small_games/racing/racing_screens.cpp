/*
 * Builds the interface of the race and stores the parts that must be reached later in the fields
 * of one UIManagerRacing. BuildRacingScreens creates that manager and the canvas, then passes both
 * to one builder for each group of controls. Most buttons are made through Control, which ties a
 * click to a method of the manager; the share panel's format and share buttons call
 * ShareUIControllerRacing instead. Only the overlays are hidden here, so choosing what else shows
 * at a given moment is left to the code that uses the stored fields. Several controls deliberately
 * occupy the same place and must be shown in turn.
 */
#include "game/small_games/racing/racing_screens.h"

#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/racing/reward_ui_controller_racing.h"
#include "game/small_games/racing/share_ui_controller_racing.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using Op = void (UIManagerRacing::*)();
using ui::Place;

// The colours carry meaning across the screens: green starts, confirms or marks a setting as on,
// orange leaves or closes, and grey marks a setting as off.
const Color GREEN = Color::Rgb(120, 210, 110);
const Color ORANGE = Color::Rgb(255, 190, 80);
const Color BLUE = Color::Rgb(130, 185, 250);
const Color PINK = Color::Rgb(250, 165, 205);
const Color PURPLE = Color::Rgb(195, 165, 250);
const Color YELLOW = Color::Rgb(255, 215, 90);
const Color GREY = Color::Rgb(200, 200, 205);
// The fourth value is the opacity: 190 of 255 lets about a quarter of the picture behind show
// through.
const Color DIM = Color::Rgb(0, 0, 0, 190);

// A control that clicks and then runs `op` of the screens.
engine::Button* Control(UIManagerRacing& screens, const std::string& name, GameObject* parent,
                        const std::string& word, const Color& color, const Place& place, const std::string& picture,
                        Op op) {
  engine::Button* button = ui::CreateControl(name, parent, word, color, place, picture);
  // The click handler outlives this call, so it keeps the manager's address by value. The manager
  // has to exist for as long as the button can be clicked.
  UIManagerRacing* self = &screens;
  button->onClick.Add(screens, [self, op](GameObject*) {
    self->ButtonClickSound();
    (self->*op)();
  });
  return button;
}

// A dimmed layer over the whole screen holding a dialog card; it starts hidden.
GameObject* Overlay(const std::string& name, GameObject* canvas) {
  engine::Image* dim = ui::CreateBackdrop(name, canvas, DIM);
  // The object is returned although it is inactive, so the builders can fill it while it stays out
  // of sight.
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size,
                    const Place& place) {
  engine::Text* label = ui::CreateLabel(name, parent, text, size, place);
  // Text that caught touches would take them away from the control beneath it.
  label->raycastTarget = false;
  return label;
}

void BuildHeader(UIManagerRacing& s, GameObject* canvas) {
  // The header groups the best score and the coins so that one switch hides both. The score board
  // and the two buttons below are children of the canvas instead, and can stay visible without it.
  GameObject* header = ui::CreateElement("Header", canvas, {ui::TOP, {0, -70}, {700, 120}});
  s.header = header;
  s.bestScore = ui::CreateCounter("Best_Score", header, "🏆", "Best", {ui::LEFT, {130, 0}, {250, 110}});
  s.coinText = ui::CreateCounter("Racing_Coins", header, "🪙", "Coins", {ui::RIGHT, {-130, 0}, {250, 110}});

  engine::Image* board = ui::CreateCard("Score_Board", canvas, ui::PANEL_COLOR, {ui::TOP, {0, -225}, {230, 120}});
  board->raycastTarget = false;
  ui::CreatePicture("Picture", board->gameObject(), "🏁", {ui::LEFT, {45, 0}, {70, 70}});
  s.score = Label("Text_Score", board->gameObject(), "0", 56, {ui::RIGHT, {-70, 0}, {130, 100}});
  ui::Animate(board->gameObject(), "animators/racing/score");
  s.scoreBoard = board->gameObject();

  s.homeBtn = Control(s, UIManagerRacing::BUTTON_CLOSE_GAME, canvas, "Home", ORANGE,
                      {ui::TOP_LEFT, {90, -225}, {150, 130}}, "🏠", &UIManagerRacing::GoHome)
                  ->gameObject();
  s.pauseBtn = Control(s, UIManagerRacing::BUTTON_PAUSE, canvas, "Pause", BLUE,
                       {ui::TOP_RIGHT, {-90, -225}, {150, 130}}, "⏸️", &UIManagerRacing::ShowPauseUI)
                   ->gameObject();
}

void BuildStartAndGameOver(UIManagerRacing& s, GameObject* canvas) {
  // The cards and buttons of this builder form one column with narrow gaps. The title ends at 235
  // and the best score card starts at 225; that card ends at 145 and the hint starts at 135.
  // Making one of them taller means moving its neighbours.
  engine::Image* title = ui::CreateCard("Title", canvas, ui::DARK_PANEL_COLOR, {ui::CENTER, {0, 285}, {380, 100}});
  title->raycastTarget = false;
  ui::CreatePicture("Picture", title->gameObject(), "🏎️", {ui::LEFT, {60, 0}, {90, 90}});
  engine::Text* word = Label("Label", title->gameObject(), "RACING", 46, {ui::RIGHT, {-130, 0}, {240, 100}});
  word->color = Color::Rgb(255, 214, 0);
  s.title = title->gameObject();

  engine::Image* best = ui::CreateCard("New_Best_Score", canvas, YELLOW, {ui::CENTER, {0, 185}, {340, 80}});
  best->raycastTarget = false;
  ui::CreatePicture("Picture", best->gameObject(), "⭐", {ui::LEFT, {50, 0}, {70, 70}});
  Label("Label", best->gameObject(), "New best!", 36, {ui::RIGHT, {-130, 0}, {240, 80}});
  s.newBestScore = best->gameObject();

  engine::Image* hint = ui::CreateCard("Press_Play", canvas, ui::PANEL_COLOR, {ui::CENTER, {0, 90}, {320, 90}});
  hint->raycastTarget = false;
  ui::CreatePicture("Picture", hint->gameObject(), "👇", {ui::LEFT, {50, 0}, {70, 70}});
  Label("Label", hint->gameObject(), "Tap Play!", 34, {ui::RIGHT, {-120, 0}, {210, 80}});
  s.pressPlay = hint->gameObject();

  s.milkCountText = ui::CreateCounter("Milk_Panel", canvas, "👶", "Coins for baby", {ui::CENTER, {0, 85}, {330, 100}});
  // CreateCounter returns the number's text, not the panel around it, so the panel is found as the
  // text's parent. This holds only while the text is a direct child of its panel; the speed
  // counter below depends on the same layout.
  s.milkPanel = s.milkCountText->gameObject()->transform()->parent()->gameObject();

  // Play and Again have the same place and size, and the hint overlaps the baby's coin panel in
  // the same way. One of each pair belongs to the start and the other to the end of a race, so
  // they should not be shown together.
  s.playBtn = Control(s, UIManagerRacing::BUTTON_PLAY, canvas, "Play", GREEN, {ui::CENTER, {0, -50}, {380, 150}}, "▶️",
                      &UIManagerRacing::StartGame)
                  ->gameObject();
  s.restartBtn = Control(s, UIManagerRacing::BUTTON_RESTART, canvas, "Again", GREEN, {ui::CENTER, {0, -50}, {380, 150}},
                         "🔄", &UIManagerRacing::RestartGame)
                     ->gameObject();

  engine::Button* reward = Control(s, UIManagerRacing::BUTTON_DAILY_REWARD, canvas, "GRAB YOUR REWARD!", YELLOW,
                                   {ui::CENTER, {0, -190}, {580, 100}}, "🎁", &UIManagerRacing::GrabDailyReward);
  s.dailyRewardBtn = reward->gameObject();
  // The lookup goes by name: it needs CreateControl to keep calling the word's child "Label". The
  // text is stored so that the button's wording can change later.
  s.dailyRewardBtnText = reward->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
  // CreateControl has to have put an Animator on the button already; this line only replaces its
  // controller with the reward button's own.
  reward->GetComponent<engine::Animator>()->runtimeAnimatorController =
      engine::AnimatorController::Load("animators/racing/reward_button");

  // The three buttons are 200 wide in a strip of 660: they cover 5 to 205, 230 to 430 and 455 to
  // 655. As children of one object they are shown and hidden together.
  GameObject* menu = ui::CreateElement("Menu_Buttons", canvas, {ui::BOTTOM, {0, 100}, {660, 180}});
  s.menuButtons = menu;
  Control(s, UIManagerRacing::BUTTON_SETTINGS, menu, "Settings", BLUE, {ui::LEFT, {105, 0}, {200, 170}}, "⚙️",
          &UIManagerRacing::ShowSettingsUI);
  Control(s, UIManagerRacing::BUTTON_CARS, menu, "Cars", PINK, {ui::CENTER, {0, 0}, {200, 170}}, "🚗",
          &UIManagerRacing::ShowCharacterSelectionScene);
  Control(s, UIManagerRacing::BUTTON_SHARE, menu, "Share", PURPLE, {ui::RIGHT, {-105, 0}, {200, 170}}, "📷",
          &UIManagerRacing::ShowShareUI);

  // The board is at the header's height but fits between its counters. It covers -85 to 85 around
  // the centre, while the counters leave -95 to 95 free, so a width above 190 would overlap them.
  s.velocityText = ui::CreateCounter("Velocity_Board", canvas, "💨", "Speed", {ui::TOP, {0, -70}, {170, 110}});
  s.velocityBoard = s.velocityText->gameObject()->transform()->parent()->gameObject();
  // Being 40 high and centred 25 below the board's lower edge, the note hangs just under it. As a
  // child it disappears with the board, and it can also be hidden alone.
  engine::Image* note = ui::CreateCard("Velocity_Note", s.velocityBoard.get(), YELLOW, {ui::BOTTOM, {0, -25}, {170, 40}});
  note->raycastTarget = false;
  Label("Label", note->gameObject(), "Top speed", ui::WORD_SMALL, {ui::CENTER, {0, 0}, {160, 36}});
  s.velocityNote = note->gameObject();
}

void BuildPause(UIManagerRacing& s, GameObject* canvas) {
  GameObject* dim = Overlay("Exit_UI", canvas);
  s.exitUI = dim;
  engine::Image* card = ui::CreateCard("Dialog", dim, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {600, 480}});
  ui::CreatePicture("Picture", card->gameObject(), "⏸️", {ui::TOP, {0, -80}, {110, 110}});
  // Created empty, because the sentence depends on the score reached by the time the race is
  // paused.
  s.milkCountTextExit = Label("Text_Coins", card->gameObject(), "", 32, {ui::CENTER, {0, 20}, {560, 70}});
  Control(s, UIManagerRacing::BUTTON_CONTINUE, card->gameObject(), "Go on", GREEN,
          {ui::BOTTOM_LEFT, {155, 105}, {260, 170}}, "▶️", &UIManagerRacing::HidePauseUI);
  // Leaving from here runs GoHomeFromExit, not the GoHome of the header's button, so a change to
  // one way out does not reach the other.
  Control(s, UIManagerRacing::BUTTON_LEAVE, card->gameObject(), "Leave", ORANGE,
          {ui::BOTTOM_RIGHT, {-155, 105}, {260, 170}}, "🏠", &UIManagerRacing::GoHomeFromExit);
}

void BuildSettings(UIManagerRacing& s, GameObject* canvas) {
  GameObject* dim = Overlay("Settings_UI", canvas);
  s.settingsUI = dim;
  engine::Image* card = ui::CreateCard("Dialog", dim, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {620, 640}});
  GameObject* c = card->gameObject();
  // One place serves both the on and the off button of a setting. Both run the same toggle, so the
  // pair acts as a single switch as long as exactly one of them is visible.
  const Place sound{ui::TOP_LEFT, {160, -130}, {260, 190}};
  const Place music{ui::TOP_RIGHT, {-160, -130}, {260, 190}};
  s.soundOnBtn =
      Control(s, UIManagerRacing::BUTTON_SOUND_ON, c, "Sound", GREEN, sound, "🔊", &UIManagerRacing::ToggleSound)
          ->gameObject();
  s.soundOffBtn =
      Control(s, UIManagerRacing::BUTTON_SOUND_OFF, c, "Sound", GREY, sound, "🔇", &UIManagerRacing::ToggleSound)
          ->gameObject();
  s.musicOnBtn =
      Control(s, UIManagerRacing::BUTTON_MUSIC_ON, c, "Music", GREEN, music, "🎵", &UIManagerRacing::ToggleMusic)
          ->gameObject();
  s.musicOffBtn =
      Control(s, UIManagerRacing::BUTTON_MUSIC_OFF, c, "Music", GREY, music, "🔕", &UIManagerRacing::ToggleMusic)
          ->gameObject();
  Control(s, UIManagerRacing::BUTTON_RATE, c, "Rate us", YELLOW, {ui::CENTER, {-195, -30}, {180, 150}}, "⭐",
          &UIManagerRacing::RateApp);
  Control(s, UIManagerRacing::BUTTON_FACEBOOK, c, "Our page", BLUE, {ui::CENTER, {0, -30}, {180, 150}}, "👍",
          &UIManagerRacing::OpenFacebookPage);
  Control(s, UIManagerRacing::BUTTON_TWITTER, c, "News", BLUE, {ui::CENTER, {195, -30}, {180, 150}}, "🐦",
          &UIManagerRacing::OpenTwitterPage);
  Control(s, UIManagerRacing::BUTTON_SETTINGS_CLOSE, c, "Close", ORANGE, {ui::BOTTOM, {0, 100}, {240, 150}}, "❌",
          &UIManagerRacing::HideSettingsUI);
}

void BuildReward(UIManagerRacing& s, GameObject* canvas) {
  GameObject* dim = Overlay("Reward_UI", canvas);
  s.rewardUI = dim;
  // The controller is placed on the overlay itself and receives the pieces it works with below; a
  // piece that is added here but not assigned to it stays out of its reach.
  auto* box = dim->AddComponent<Kestrum::RewardUIControllerRacing>();
  box->sunburst = ui::CreatePicture("Sunburst", dim, "🌟", {ui::CENTER, {0, 60}, {520, 520}})->gameObject();
  box->animatedGiftBox = ui::CreatePicture("Gift_Box", dim, "🎁", {ui::CENTER, {0, 60}, {220, 220}})->gameObject();
  // The sunburst, the gift box and this card share one centre. Later children are drawn over
  // earlier ones, so this order puts the amount in front of the box and the box in front of the
  // rays.
  engine::Image* reward = ui::CreateCard("Reward", dim, ui::PANEL_COLOR, {ui::CENTER, {0, 60}, {300, 150}});
  ui::CreatePicture("Picture", reward->gameObject(), "🪙", {ui::LEFT, {70, 0}, {110, 110}});
  box->rewardText = Label("Text_Reward", reward->gameObject(), "0", 72, {ui::RIGHT, {-85, 0}, {160, 130}});
  box->reward = reward->gameObject();
  engine::Image* congrats = ui::CreateCard("Congrats", dim, YELLOW, {ui::CENTER, {0, 300}, {420, 100}});
  Label("Label", congrats->gameObject(), "Well done!", 48, {ui::CENTER, {0, 0}, {400, 90}});
  box->congratsText = congrats->gameObject();
  Control(s, UIManagerRacing::BUTTON_REWARD_CLOSE, dim, "Close", ORANGE, {ui::CENTER, {0, -300}, {260, 160}}, "❌",
          &UIManagerRacing::HideRewardUI);
}

void BuildShare(UIManagerRacing& s, GameObject* canvas) {
  GameObject* dim = Overlay("Share_UI", canvas);
  s.shareUI = dim;
  engine::Image* card = ui::CreateCard("Dialog", dim, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {620, 760}});
  GameObject* c = card->gameObject();
  GameObject* frame = ui::CreatePanel("Container", c, GREY, {ui::TOP, {0, -230}, {540, 380}})->gameObject();
  auto* share = dim->AddComponent<ShareUIControllerRacing>();
  share->container = frame;
  // The picture, the clip player and the two messages all lie in the middle of the frame, so what
  // the user sees depends on which of them is active.
  share->staticImage = ui::CreatePanel("Static_Image", frame, Color::White(), {ui::CENTER, {0, 0}, {540, 380}});
  share->clipPlayer = ui::CreatePanel("Clip_Player", frame, Color::Rgb(60, 60, 70), {ui::CENTER, {0, 0}, {540, 380}})
                          ->gameObject();
  // Captures the frame by value, and builds both "nothing here" cards with the same layout inside
  // it.
  auto message = [frame](const char* name, const char* picture, const char* text) {
    engine::Image* m = ui::CreateCard(name, frame, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {420, 200}});
    ui::CreatePicture("Picture", m->gameObject(), picture, {ui::TOP, {0, -60}, {90, 90}});
    Label("Label", m->gameObject(), text, 30, {ui::BOTTOM, {0, 45}, {400, 60}});
    return m->gameObject();
  };
  share->noImageMsg = message("No_Image_Msg", "🖼️", "No picture yet");
  share->noClipMsg = message("No_Clip_Msg", "🎬", "No clip yet");
  GameObject* toolbar = ui::CreateElement("Toolbar", c, {ui::BOTTOM, {0, 240}, {580, 160}});
  share->toolbar = toolbar;
  // Made without Control, because these clicks go to the share panel, while Control can only call
  // methods of UIManagerRacing. The handlers below therefore have to play the click sound
  // themselves.
  share->pngButton = ui::CreateControl("Button_Png", toolbar, "Picture", Color::White(),
                                       {ui::LEFT, {95, 0}, {180, 150}}, "🖼️");
  share->gifButton =
      ui::CreateControl("Button_Gif", toolbar, "Clip", Color::White(), {ui::CENTER, {0, 0}, {180, 150}}, "🎬");
  ShareUIControllerRacing* panel = share;
  // Each format's button switches to its format; the chosen one stays as it is.
  for (const auto& [button, format] : {std::pair{share->pngButton.get(), ImageFormat::PNG},
                                       std::pair{share->gifButton.get(), ImageFormat::GIF}})
    button->onClick.Add(*share, [self = &s, panel, format = format](GameObject*) {
      self->ButtonClickSound();
      // SwitchFormat takes no target format, so the check is what makes each button mean one
      // format. With PNG chosen, a first click on Clip switches to GIF; a second finds GIF already
      // chosen and does nothing, where an unchecked call would switch again.
      if (panel->ImageType() != format) panel->SwitchFormat();
    });
  ui::CreateControl("Button_Share_Now", toolbar, "Share", PURPLE, {ui::RIGHT, {-95, 0}, {180, 150}}, "📤")
      ->onClick.Add(*share, [self = &s, panel](GameObject*) {
        self->ButtonClickSound();
        panel->Share();
      });
  // The manager keeps the panel's controller as well as the overlay in shareUI, so it can reach
  // the panel's methods and not just show or hide it.
  s.shareUIController = share;
  Control(s, UIManagerRacing::BUTTON_SHARE_CLOSE, c, "Close", ORANGE, {ui::BOTTOM, {0, 85}, {240, 140}}, "❌",
          &UIManagerRacing::HideShareUI);
}

void BuildTutorial(UIManagerRacing& s, GameObject* canvas) {
  GameObject* dim = Overlay("Tutorial", canvas);
  s.tutorial = dim;
  // The two steps differ only in their texts, pictures and button, so one lambda builds both in
  // the same place. OK on the first runs ShowSwipeup to move on, and OK on the second runs
  // HideTutorial; a further step would need its own method to link it into this chain.
  auto step = [&](const char* name, const char* picture, const char* text, const char* button, Op op) {
    engine::Image* card = ui::CreateCard(name, dim, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {600, 560}});
    ui::CreatePicture("Picture", card->gameObject(), picture, {ui::TOP, {0, -120}, {180, 180}});
    Label("Label", card->gameObject(), text, 34, {ui::CENTER, {0, -20}, {560, 110}});
    Control(s, button, card->gameObject(), "OK", GREEN, {ui::BOTTOM, {0, 100}, {240, 150}}, "👍", op);
    return card->gameObject();
  };
  s.swipeLR = step("Swipe_LR", "👉", "Swipe left or right\nto change lanes", UIManagerRacing::BUTTON_TUTORIAL_NEXT,
                   &UIManagerRacing::ShowSwipeup);
  s.swipeUp = step("Swipe_Up", "☝️", "Swipe up\nto go faster", UIManagerRacing::BUTTON_TUTORIAL_DONE,
                   &UIManagerRacing::HideTutorial);
}

}  // namespace

UIManagerRacing* BuildRacingScreens() {
  // The manager comes before the canvas and its contents, because the builders write into its
  // fields and bind their buttons to it.
  auto* screens = GameObject::Create("UI_Manager_Racing")->AddComponent<UIManagerRacing>();
  GameObject* canvas = ui::CreateCanvas("Racing_Canvas", nullptr, 0);
  screens->mainCanvas = canvas;
  BuildHeader(*screens, canvas);
  BuildStartAndGameOver(*screens, canvas);
  // The overlays are added after the header and the start controls, so they are drawn above them
  // and their dimmed layer covers those buttons while a dialog is open.
  BuildPause(*screens, canvas);
  BuildSettings(*screens, canvas);
  BuildReward(*screens, canvas);
  BuildShare(*screens, canvas);
  BuildTutorial(*screens, canvas);
  // Car selection gets the manager but not this canvas, and only its returned object is stored
  // here.
  screens->characterSelectionUI = BuildCharacterSelection(*screens);
  return screens;
}

}  // namespace game
