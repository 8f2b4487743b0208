// The hub's dialogs 0-9, each a window with an "Open" and a "Close" state, over the shared
// dimming background.
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/font.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/games_manager.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/screen_capture.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using ui::CENTER;

// The diaper-room button's controller adds "NoseIdle", played while the diaper needs a change.
constexpr const char* BUTTON_NOSE_ANIMATOR = "animators/button_nose";

const Color CLOSE_COLOR = Color::Rgb(255, 205, 205);
const Color OK_COLOR = Color::Rgb(140, 215, 140);
// Controls that leave the app for a page.
const Color LINK_COLOR = Color::Rgb(200, 220, 250);

// Makes the parts the dialogs share. It keeps a reference to the HubRefs, not a copy, so it must
// not outlive them; BuildHubDialogs uses it as a local. forms->forms has to be sized before the
// first Window call.
class DialogBuilder {
 public:
  DialogBuilder(const HubRefs& refs, GameObject* canvas) : parts_(refs), canvas_(canvas) {}

  // A hidden window of `size`, centred, titled `title`; it becomes dialog `index`.
  GameObject* Window(int index, const char* name, const char* title, engine::Vector2 size) {
    engine::Image* window = ui::CreateCard(name, canvas_, Color::Rgb(255, 250, 240), {CENTER, {0, 0}, size});
    GameObject* object = window->gameObject();
    ui::Animate(object, ui::DIALOG_ANIMATOR);
    // The title is 40 units narrower than the window: 620 in a window of 660.
    ui::CreateLabel("Title", object, title, 40, {ui::TOP, {0, -60}, {size.x - 40, 80}});
    object->SetActive(false);
    // A plain write by index: the list doesn't grow here, and a second window with the same index
    // would replace the first in it.
    parts_.forms->forms[index] = object;
    return object;
  }
  // `y` is measured from the window's centre. The width follows the window, less 30 units on each
  // side, so a window of 560 gives lines of 500 that wrap.
  void Text(GameObject* window, const char* text, float y, float height = 120) {
    const float width = ui::RectOf(window)->sizeDelta.x - 60;
    engine::Text* label = ui::CreateLabel("Text", window, text, 28, {CENTER, {0, y}, {width, height}});
    label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  }
  // Attaches no action of its own: the button goes to the events manager through Listen, so a new
  // control also needs its `name` handled on that side.
  engine::Button* Control(GameObject* window, const char* name, const char* label, const char* picture,
                          const Color& color, engine::Vector2 position, engine::Vector2 size = {240, 90}) {
    engine::Button* button = ui::CreateControl(name, window, label, color, {CENTER, position, size}, picture);
    parts_.events->Listen(*button);
    return button;
  }

 private:
  const HubRefs& parts_;
  GameObject* canvas_;
};

// One button of the games dialog. `name` becomes the node's name and also picks out the buttons
// that get extra parts in BuildGamesDialog.
struct GameEntry {
  const char* name;
  const char* label;
  const char* picture;
  Color color;
};

// Two columns: the scene games, then the in-hub games.
const GameEntry GAME_ENTRIES[] = {
    {MainPrefs::BUTTON_GAME_KIDS_ROOM, "Kids Room", "🏠", Color::Rgb(255, 200, 150)},
    {MainPrefs::BUTTON_GAME_BONUS_ROOM, "Bonus Room", "🎁", Color::Rgb(255, 225, 110)},
    {MainPrefs::BUTTON_GAME_BASKETBALL, "Basketball", "🏀", Color::Rgb(255, 170, 110)},
    {MainPrefs::BUTTON_GAME_SNAKE, "Ball Runner", "🧱", Color::Rgb(170, 225, 140)},
    {MainPrefs::BUTTON_GAME_DOTS, "Line Puzzle", "🧩", Color::Rgb(160, 205, 255)},
    {MainPrefs::BUTTON_GAME_RACING, "Racing", "🚗", Color::Rgb(235, 160, 160)},
    {MainPrefs::BUTTON_GAME_DIAPER_ROOM, "Diaper Room", "🧷", Color::Rgb(200, 230, 255)},
    {MainPrefs::BUTTON_GAME_MATCH_3_CANDOREL, "Match 3", "🍬", Color::Rgb(235, 170, 235)},
    {MainPrefs::BUTTON_GAME_BRAIN, "Guess the Number", "🔢", Color::Rgb(180, 230, 200)},
    {MainPrefs::BUTTON_GAME_TICTACTOE, "Tic-Tac-Toe", "⭕", Color::Rgb(205, 205, 250)},
    {EventsManager::BUTTON_GAME_SLOTS, "Slots", "🎰", Color::Rgb(250, 210, 160)},
};

// Lays out GAME_ENTRIES in table order and hands the special parts of three buttons (an animator,
// two markers and a clock) to the managers that keep them.
void BuildGamesDialog(const HubRefs& refs, DialogBuilder& d) {
  GameObject* window = d.Window(Forms::FORM_GAMES, "Form_Games", "Games", {660, 1000});
  int i = 0;
  for (const GameEntry& entry : GAME_ENTRIES) {
    // Even entries go left, odd ones right, and each pair starts a new row 120 lower. Entry 3
    // lands at (155, 190) and the last, entry 10, at (-155, -290). A twelfth entry would fill the
    // right of that row; a thirteenth would land at y = -410, on top of the Close control at -420.
    const engine::Vector2 position{i % 2 == 0 ? -155.0f : 155.0f, 310.0f - 120.0f * static_cast<float>(i / 2)};
    engine::Button* button = d.Control(window, entry.name, entry.label, entry.picture, entry.color, position, {290, 100});
    // Wrapped in std::string so that the characters are compared, not the two pointers.
    if (std::string(entry.name) == MainPrefs::BUTTON_GAME_DIAPER_ROOM) {
      // Relies on CreateControl having given the button an Animator; only its controller is
      // swapped here.
      auto* animator = button->GetComponent<engine::Animator>();
      animator->runtimeAnimatorController = engine::AnimatorController::Load(BUTTON_NOSE_ANIMATOR);
      refs.gamesManager->animatorButtonDiaper = animator;
    }
    if (std::string(entry.name) == MainPrefs::BUTTON_GAME_KIDS_ROOM)
      refs.indicators->indicatorPlayroom = ui::CreateMarker("Indicator_Playroom", button->gameObject());
    // The bonus room gets a clock besides its marker, and AddBonusRoomClock needs the
    // BonusRoomTimer to be on the main object already.
    if (std::string(entry.name) == MainPrefs::BUTTON_GAME_BONUS_ROOM) {
      refs.indicators->indicatorBonusRoom = ui::CreateMarker("Indicator_Bonus_Room", button->gameObject());
      AddBonusRoomClock(refs, button->gameObject());
    }
    ++i;
  }
  d.Control(window, MainPrefs::BUTTON_FORM_GAMES_X, "Close", "❌", CLOSE_COLOR, {0, -420});
}

// The recording dialog's blinking record light and its timer; the recorder plays the voice
// back on "Class_Object".
void BuildRecordingIndicator(const HubRefs& refs, GameObject* window) {
  // Rec has to be on the main object before the dialogs are built, since its fields are filled in
  // here.
  auto* rec = refs.main->GetComponent<Rec>();
  engine::Fonts& fonts = engine::Fonts::Current();
  // The order matters: index 0 is the white light and index 1 the red one, which is shown first.
  rec->spriteRecOnOff = {fonts.Picture("⚪"), fonts.Picture("🔴")};
  rec->recordingImage = ui::CreatePanel("Image_Recording", window, Color::White(), {CENTER, {-110, -40}, {70, 70}});
  rec->recordingImage->sprite = rec->spriteRecOnOff[1];
  rec->textRecordingTimer = ui::CreateLabel("Text_Recording_Timer", window, "Rec (0:00)", 32, {CENTER, {50, -40}, {240, 70}});
  auto* voice = refs.main->gameObject()->AddComponent<engine::AudioSource>();
  voice->pitch = Rec::PLAYBACK_SPEED;
  rec->audioSourceMic = voice;
}

}  // namespace

// Builds every dialog hidden and leaves each in forms->forms under its own index. The managers in
// `refs` must exist already, because the builders store images, labels and markers in them as they
// go.
void BuildHubDialogs(const HubRefs& refs, GameObject* canvas) {
  Forms* forms = refs.forms;
  // Created before the windows on the same canvas, so that they lie over it.
  engine::Image* background = ui::CreateBackdrop(MainPrefs::PANEL_FORM_BACKGROUND, canvas, forms->colorAllForms);
  background->gameObject()->SetActive(false);
  forms->formBackground = background;
  // FORM_BATH_STYLE is the highest index used below. A dialog with a higher one needs a larger
  // size here, or Window would write past the end.
  forms->forms.resize(Forms::FORM_BATH_STYLE + 1);

  DialogBuilder d(refs, canvas);
  BuildGamesDialog(refs, d);

  GameObject* rec = d.Window(Forms::FORM_REC, "Form_Rec", "Talk to the baby", {560, 460});
  d.Text(rec, "Say something and the baby repeats it.", 60, 90);
  BuildRecordingIndicator(refs, rec);
  d.Control(rec, MainPrefs::FORM_REC_X, "Stop", "⏹️", CLOSE_COLOR, {0, -150});

  GameObject* levelUp = d.Window(Forms::FORM_LEVEL_UP, MainPrefs::FORM_LEVEL, "Level up!", {560, 460});
  d.Text(levelUp, "Your baby is growing up!", 20);
  // The reward button is this dialog's only control. Its "+100 coins" is just a label, so it has
  // to be kept in step with the amount paid where the press is handled.
  d.Control(levelUp, MainPrefs::BUTTON_LEVEL_UP_FORM_X, "+100 coins", "🪙", OK_COLOR, {0, -150});

  GameObject* about = d.Window(Forms::FORM_ABOUT, "Form_About", "Bimbly", {600, 820});
  d.Text(about, "A baby to feed, wash, play with and put to bed.", 230, 100);
  // At x = -142 and 142, a width of 265 leaves 19 units between the columns and about 25 to each
  // side of the 600 window.
  const engine::Vector2 aboutControl{265, 100};
  d.Control(about, MainPrefs::BUTTON_HOW_TO_PLAY, "How to play", "📖", OK_COLOR, {-142, 100}, aboutControl);
  d.Control(about, MainPrefs::BUTTON_PROFILE_PICTURE, "Best scores", "🏆", Color::Rgb(255, 225, 120), {142, 100},
            aboutControl);
  d.Control(about, MainPrefs::BUTTON_MORE_GAMES, "More apps", "📱", LINK_COLOR, {-142, -15}, aboutControl);
  d.Control(about, MainPrefs::BUTTON_INSTAGRAM, "Our photos", "📸", LINK_COLOR, {142, -15}, aboutControl);
  d.Control(about, MainPrefs::BUTTON_PRIVACY_POLICY, "Privacy", "🔒", LINK_COLOR, {0, -130}, aboutControl);
  // Four dialogs (about, rate, exit and how to play) use BUTTON_FORM_X, so the name alone doesn't
  // tell which of them was closed.
  d.Control(about, MainPrefs::BUTTON_FORM_X, "Close", "❌", CLOSE_COLOR, {0, -300});

  GameObject* rate = d.Window(Forms::FORM_RATE, "Form_Rate", "Do you like Bimbly?", {560, 460});
  d.Control(rate, MainPrefs::BUTTON_RATE_OK, "Rate", "⭐", OK_COLOR, {-130, -120}, {220, 90});
  d.Control(rate, MainPrefs::BUTTON_FORM_X, "Later", "⏰", CLOSE_COLOR, {130, -120}, {220, 90});

  GameObject* exit = d.Window(Forms::FORM_EXIT, "Form_Exit", "Leave Bimbly?", {560, 460});
  // The colours follow the choice, not the side: leaving has the closing colour and staying the
  // green one, although "Stay" is the control that merely closes the dialog.
  d.Control(exit, MainPrefs::BUTTON_EXIT_OK, "Leave", "🚪", CLOSE_COLOR, {-130, -120}, {220, 90});
  d.Control(exit, MainPrefs::BUTTON_FORM_X, "Stay", "🏠", OK_COLOR, {130, -120}, {220, 90});

  GameObject* shop = d.Window(Forms::FORM_SHOP, "Form_Shop", "Shop", {660, 1000});
  // Only the empty window comes from here; the shop's builder fills it and gets the canvas as
  // well.
  BuildShopDialog(refs, shop, canvas);

  GameObject* share = d.Window(Forms::FORM_SHARE, "Form_Share", "Share a photo", {560, 760});
  auto* capture = refs.main->GetComponent<ScreenCapture>();
  // The preview is 9:16, like an upright phone screen. It reaches down to y = -210, clear of the
  // buttons, whose tops are at -245.
  capture->imageScreenshot = ui::CreatePanel("Image_Screenshot", share, Color::White(), {CENTER, {0, 30}, {270, 480}});
  d.Control(share, MainPrefs::BUTTON_SHARE_PHOTO, "Share", "📤", OK_COLOR, {-130, -290}, {220, 90});
  // Closing drops the photo.
  engine::Button* closeShare = ui::CreateControl(ScreenCapture::BUTTON_CLOSE_SHARE, share, "Close", CLOSE_COLOR,
                                                 {CENTER, {130, -290}, {220, 90}}, "❌");
  // This button has two listeners: HideShareForm directly, and the events manager below as for the
  // other controls. That is why it isn't made with d.Control, which returns a button with the
  // second one only.
  closeShare->onClick.Add(*capture, [capture](GameObject*) { capture->HideShareForm(); });
  refs.events->Listen(*closeShare);

  GameObject* howTo = d.Window(Forms::FORM_HOW_TO_PLAY, "Form_How_To_Play", "How to play", {620, 700});
  // This text covers y from 200 down to 0 and the next from 0 down to -120, so they meet without
  // overlapping. A longer first text needs more height and a lower second one.
  d.Text(howTo, "Watch the counters at the top. Give milk, a bath, play and sleep when they run low.", 100, 200);
  d.Text(howTo, "Play games to earn coins and spend them in the shop.", -60);
  d.Control(howTo, MainPrefs::BUTTON_FORM_X, "Got it", "👍", OK_COLOR, {0, -260});

  GameObject* bathStyle = d.Window(Forms::FORM_BATH_STYLE, "Form_Bath_Style", "Bathroom style", {660, 800});
  BuildBathStyleDialog(refs, bathStyle);
}

}  // namespace game
