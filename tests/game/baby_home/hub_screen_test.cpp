// What the hub shows: canvases made for portrait, labelled and animated controls, the
// counters, the activity buttons' pictures, the baby in view, the tablet and safe-area
// layouts and the interface sounds.
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/settings.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/input_field.h"
#include "platform/device/simulated_device.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/tablet_mode.h"
#include "game/shared/ui_factory.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

using HubScreenTest = HubTest;

// Every root canvas of the hub: its screen, the in-hub games and the overlay.
std::vector<GameObject*> HubCanvases(engine::TestRuntime& rt) {
  // The entries are whatever the lookups return, so a caller has to check them for null before
  // use.
  return {rt.Find(MainPrefs::CANVAS_MAIN), rt.Find("In_Hub_Games"), rt.Find("Canvas_Overlay")};
}

TEST_F(HubScreenTest, EveryControlHasALabelAColourAndAClickState) {
  StartHub();
  int controls = 0;
  for (GameObject* canvas : HubCanvases(rt())) {
    ASSERT_NE(canvas, nullptr);
    // All three canvases share one design size, which keeps sizes given in canvas units comparable
    // between them. Tablets replace the width, as the tablet cases further down check.
    EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->referenceResolution, (Vector2{720, 1280}));
    for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>(true)) {
      GameObject* control = button->gameObject();
      if (IsTouchArea(control)) continue;
      ++controls;
      GameObject* label = control->FindChild("Label");
      ASSERT_NE(label, nullptr) << control->name;
      EXPECT_FALSE(label->GetComponent<engine::Text>()->text.empty()) << control->name;
      auto* image = control->GetComponent<engine::Image>();
      ASSERT_NE(image, nullptr) << control->name;
      // A control without a sprite is still accepted if its plain colour is not fully transparent.
      EXPECT_TRUE(image->sprite || image->color.a > 0) << control->name;
      auto* animator = control->GetComponent<engine::Animator>();
      ASSERT_NE(animator, nullptr) << control->name;
      // The state is looked up by name on layer 0. This proves that a click animation exists on
      // the control, not that a press plays it.
      EXPECT_TRUE(animator->HasState(0, MainPrefs::ANIMATION_CLICK)) << control->name;
    }
  }
  EXPECT_GE(controls, 40);
}

// The controls and counters of `root` that show: each inside `frame`, none over another.
void ExpectLaidOutWithin(GameObject* root, const engine::Rect& frame) {
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  for (engine::Image* image : root->GetComponentsInChildren<engine::Image>()) {
    GameObject* g = image->gameObject();
    // The search also returns the root's own image and those nested deeper, such as a picture on a
    // button. Both would overlap their container by design, so just the direct, active children
    // are kept.
    if (g == root || g->parent() != root || !g->activeInHierarchy()) continue;
    boxes.emplace_back(g->name, ui::RectOf(g)->ScreenRect());
  }
  // An empty list would let both loops pass without a single check. The assertion ends this
  // helper, not the test that called it.
  ASSERT_FALSE(boxes.empty());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const engine::Rect& r = boxes[i].second;
    EXPECT_TRUE(r.x >= frame.x && r.y >= frame.y && r.xMax() <= frame.xMax() && r.yMax() <= frame.yMax())
        << boxes[i].first;
    // Starting after i compares each pair once and never a box with itself; four boxes give six
    // comparisons.
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(r.Overlaps(boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
  }
}

TEST_F(HubScreenTest, ControlsAndCountersLieOnScreenWithoutOverlapping) {
  StartHub();
  // The optional sleep video button is shown so that its place is checked against its neighbours
  // too.
  values().ShowSleepButtonVideoAd(true);
  ExpectLaidOutWithin(rt().Find("Panel_Safe_Area"), {0, 0, 720, 1280});
  for (int index = 0; index < 10; ++index) {
    forms().ShowForm(index);
    // The dialog gets 0.3 seconds to play its opening before its rectangles are read.
    rt().Advance(0.3);
    GameObject* dialog = forms().forms[index].get();
    // Here the frame is the dialog's own rectangle, so a control hanging over the dialog's edge
    // fails even when it is still on the screen.
    ExpectLaidOutWithin(dialog, ui::RectOf(dialog)->ScreenRect());
    // Closes the dialog at once, so the next index starts with no other form open.
    forms().HideFormFast();
  }
}

TEST_F(HubScreenTest, EveryDialogOpensAndClosesWithItsStates) {
  StartHub();
  // The size is asserted before the loop because the dialogs are reached by index from 0 to 9.
  ASSERT_EQ(forms().forms.size(), 10u);
  for (int index = 0; index < 10; ++index) {
    GameObject* dialog = forms().forms[index].get();
    ASSERT_NE(dialog, nullptr) << index;
    auto* animator = dialog->GetComponent<engine::Animator>();
    forms().ShowForm(index);
    // No frame is stepped between the call and the check, so the animator has to enter the open
    // state within ShowForm itself. The same holds for HideForm and the close state below.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(MainPrefs::ANIMATION_OPEN)) << index;
    forms().HideForm();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(MainPrefs::ANIMATION_CLOSE)) << index;
    // HideForm has just started the closing animation; the fast variant ends it without waiting,
    // so the next dialog can be shown straight away.
    forms().HideFormFast();
  }
}

TEST_F(HubScreenTest, CountersShowTheBabyOfAFirstRun) {
  StartHub();
  CharacterValues& v = values();
  // Pairs each text with exactly what a new player reads, units included. The percentages, the xp
  // suffix and the bare counts are compared as strings, so a change of format fails as well as a
  // change of value.
  const std::pair<engine::Text*, const char*> counters[] = {
      {v.textEatPercent.get(), "30%"}, {v.textBathroomPercent.get(), "40%"}, {v.textDiaperPercent.get(), "40%"},
      {v.textFunPercent.get(), "30%"}, {v.textSleepPercent.get(), "50%"},    {v.textLevel.get(), "1"},
      {v.textXP.get(), "0 xp"},        {v.textMilkCount.get(), "4"},         {v.textDiapersCount.get(), "2"},
      {v.textCoins.get(), "30"}};
  for (const auto& [text, shown] : counters) {
    // The pointers come from references wired up by the hub. A missing one ends the test here with
    // the expected value as its hint, before it is used.
    ASSERT_NE(text, nullptr) << shown;
    EXPECT_EQ(text->text, shown);
  }
  EXPECT_EQ(v.inputCharacterName->text(), "Bimbly");
}

TEST_F(HubScreenTest, TheNameIsStoredWhenAnEditEnds) {
  StartHub();
  engine::InputField* field = values().inputCharacterName.get();
  field->ActivateInputField();
  field->SetText("Lulu");
  // The default passed in is an empty string, so this holds while no name has been written.
  // SetText changes the field alone; ending the edit is what stores the name.
  EXPECT_EQ(engine::Prefs::GetString(MainPrefs::PREF_CHARACTER_NAME, ""), "") << "not while typing";
  field->DeactivateInputField();
  EXPECT_EQ(engine::Prefs::GetString(MainPrefs::PREF_CHARACTER_NAME), "Lulu");
  // A second start of the hub has to read the name back from the preferences, which shows that it
  // outlives the runtime that wrote it.
  QuitHub();
  StartHub();
  EXPECT_EQ(values().inputCharacterName->text(), "Lulu");
}

TEST_F(HubScreenTest, ActivityButtonsShowTheirPictureAndTakePressesOnlyWhenEnabled) {
  StartHub();
  CharacterValues& v = values();
  ASSERT_EQ(v.guiButtons.size(), 7u);
  // The second argument names the exception: with false every button is disabled apart from the
  // games button.
  v.EnableGUIButtons(false, CharacterValues::BUTTON_GAMES);
  for (int i = 0; i < 7; ++i) {
    const bool enabled = i == CharacterValues::BUTTON_GAMES;
    // The button list and the two sprite lists share one index, so entry i of each belongs to the
    // same activity.
    EXPECT_EQ(v.guiButtons[i]->interactable, enabled) << i;
    EXPECT_EQ(v.guiButtons[i]->GetComponent<engine::Image>()->sprite,
              enabled ? v.guiButtonsEnabled[i] : v.guiButtonsDisabled[i])
        << i;
  }
  // Passing BUTTON_NO_BUTTON leaves no exception, so all seven buttons must return to their
  // enabled pictures. This also shows that disabling them can be undone.
  v.EnableGUIButtons(true, CharacterValues::BUTTON_NO_BUTTON);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(v.guiButtons[i]->GetComponent<engine::Image>()->sprite, v.guiButtonsEnabled[i]);
}

TEST_F(HubScreenTest, TheBabyStandsInViewOfTheCameraUnderALight) {
  StartHub();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject()->name, MainPrefs::MAIN_CAMERA);
  EXPECT_FALSE(engine::FindObjectsOfType<engine::Light>().empty());
  GameObject* baby = rt().Find(MainPrefs::BABY_FBX);
  auto parts = baby->GetComponentsInChildren<engine::MeshRenderer>();
  EXPECT_GE(parts.size(), 8u);
  for (engine::MeshRenderer* part : parts) {
    ASSERT_NE(part->sharedMaterial(), nullptr) << part->gameObject()->name;
    EXPECT_NE(part->GetComponent<engine::MeshFilter>()->sharedMesh, nullptr) << part->gameObject()->name;
    // Viewport coordinates run from 0 to 1 across the screen, and a positive z lies in front of
    // the camera. The point tested is each part's position, not its outline, so a large part may
    // reach beyond the limits.
    const engine::Vector3 seen = camera->WorldToViewportPoint(part->transform()->position());
    EXPECT_GT(seen.z, 0) << part->gameObject()->name;
    // Clear of the counters above and of the activity rows below.
    EXPECT_TRUE(seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.3f && seen.y < 0.76f)
        << part->gameObject()->name << " at " << seen.x << ", " << seen.y;
  }
  // While a scene game runs the hub's camera is hidden with the rest of the hub.
  switcher().OpenTheGame(GameSwitcher::SCENE_DOTS, true);
  rt().Step(2);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

// One device model as the platform reports it, and whether the layout has to treat it as a tablet.
struct TabletCase {
  const char* name;
  const char* model;
  bool tablet;
};

class TabletModeTest : public HubTest, public ::testing::WithParamInterface<TabletCase> {};

TEST_P(TabletModeTest, TabletModelsWidenTheLayout) {
  const TabletCase& c = GetParam();
  StartRuntime();
  // The order matters: the simulated device exists once the runtime has started, and the name must
  // be in place before the hub loads, since the layout is chosen from it.
  platform::SimulatedDevice::Current().SetModelName(c.model);
  LoadHub();
  TabletMode* tablet = rt().Find(MainPrefs::CANVAS_MAIN)->GetComponent<TabletMode>();
  ASSERT_EQ(tablet->scallers.size(), 3u);
  for (auto& scaler : tablet->scallers)
    EXPECT_EQ(scaler->referenceResolution, (Vector2{c.tablet ? 1100.0f : 720.0f, 1280}));
  // The x positions the wide layout gives to the activity buttons and the milk hint. Video and
  // games share -445 because they stand in different rows, and sleep and rec mirror them at 445.
  const std::pair<engine::RectTransform*, float> moved[] = {
      {tablet->rectVideo.get(), -445}, {tablet->rectGames.get(), -445}, {tablet->rectMilk.get(), -224},
      {tablet->rectFun.get(), 224},    {tablet->rectSleep.get(), 445},  {tablet->rectRec.get(), 445},
      {tablet->rectHintNoMilk.get(), -111}};
  for (const auto& [rect, x] : moved) {
    ASSERT_NE(rect, nullptr);
    // One comparison serves both outcomes. On a tablet x must equal the listed value; on a phone
    // it must differ, so a phone layout already sitting at -445 would fail.
    EXPECT_EQ(rect->localPosition.x == x, c.tablet) << rect->gameObject()->name;
    EXPECT_FLOAT_EQ(rect->localPosition.z, 0);
  }
  // The rows keep their heights: games and milk stay level.
  EXPECT_FLOAT_EQ(tablet->rectGames->localPosition.y, tablet->rectMilk->localPosition.y);
}

// The cases cover the Amazon name in mixed and in capital letters, an iPad identifier, a phone,
// and an empty model name, which has to keep the phone layout.
INSTANTIATE_TEST_SUITE_P(Hub, TabletModeTest,
                         ::testing::Values(TabletCase{"Amazon", "Amazon KFTRWI", true},
                                           TabletCase{"AmazonInCapitals", "AMAZON FIRE HD 10", true},
                                           TabletCase{"IPad", "iPad13,1", true},
                                           TabletCase{"Phone", "Pixel 7", false},
                                           TabletCase{"NoModel", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds a TabletMode by hand with one scaler and the games button, leaving the video control
// unset. The scaler must widen to 1100 while the button stays put.
TEST_F(HubScreenTest, WithoutAVideoControlOnlyTheScalersWiden) {
  StartRuntime();
  platform::SimulatedDevice::Current().SetModelName("Amazon KFTRWI");
  GameObject* object = GameObject::Create("Tablet");
  auto* scaler = ui::CreateCanvas("Canvas", nullptr, 0)->GetComponent<engine::CanvasScaler>();
  auto* games = ui::CreateElement("Games", scaler->gameObject(), {ui::BOTTOM, {-290, 80}, {130, 110}});
  auto* tablet = object->AddComponent<TabletMode>();
  tablet->scallers.push_back(scaler);
  tablet->rectGames = ui::RectOf(games);
  // The position is recorded before the check runs, so the comparison does not depend on how the
  // anchor turns {-290, 80} into a local position.
  const float x = tablet->rectGames->localPosition.x;
  tablet->CheckForTablet();
  EXPECT_EQ(scaler->referenceResolution, (Vector2{1100, 1280}));
  EXPECT_FLOAT_EQ(tablet->rectGames->localPosition.x, x);
}

TEST_F(HubScreenTest, TheControlsKeepToTheSafeArea) {
  StartHub();
  auto* area = static_cast<engine::RectTransform*>(rt().Find("Panel_Safe_Area")->transform());
  EXPECT_EQ(area->anchorMin, (Vector2{0, 0})) << "the first frame applies the whole screen";
  EXPECT_EQ(area->anchorMax, (Vector2{1, 1}));
  // On the 720 by 1280 screen this leaves 64 pixels free at both ends. The anchors become
  // fractions of the height: 64 / 1280 = 0.05 at the bottom and (64 + 1152) / 1280 = 0.95 at the
  // top.
  engine::Screen::SetSafeArea({0, 64, 720, 1152});
  // One frame has to pass, because the panel picks up the changed safe area during its update.
  rt().Step();
  EXPECT_EQ(area->anchorMin, (Vector2{0, 0.05f}));
  EXPECT_EQ(area->anchorMax, (Vector2{1, 0.95f}));
  // The games button moved up with the bottom edge and can still be pressed.
  EXPECT_TRUE(OpenGamesDialog());
}

TEST_F(HubScreenTest, EachInterfaceSoundPlaysItsClipOnce) {
  StartHub();
  AudioPlayer* player = main().audioPlayer.get();
  // Pairs each play method, as a member pointer, with the name of the clip it must start, so a
  // method wired to a neighbour's clip is caught.
  const std::pair<void (AudioPlayer::*)(), const char*> sounds[] = {
      {&AudioPlayer::PlayAudioClick, "ui_click"},
      {&AudioPlayer::PlayAudioFormX, "ui_form_close"},
      {&AudioPlayer::PlayAudioCamera, "camera_shutter"},
      {&AudioPlayer::PlayAudioCardFlip, "card_flip"},
      {&AudioPlayer::PlayAudioExplosionStars, "explosion_stars"},
      {&AudioPlayer::PlayAudioFullScreenReward, "full_screen_reward"}};
  for (const auto& [play, clip] : sounds) {
    (player->*play)();
    (player->*play)();
    // Both calls are made without a frame in between. A count of 2 means that the second call
    // neither was swallowed by the first nor went to another clip.
    EXPECT_EQ(Played(clip), 2) << clip << ": one-shots overlap";
  }
  EXPECT_FALSE(rt().LogContains("AudioClip")) << "every clip is shipped";
}

TEST_F(HubScreenTest, AMissingClipPlaysNothing) {
  StartHub();
  AudioPlayer* player = main().audioPlayer.get();
  // Overwrites the click sound with the result of a failed load. The failure is logged under the
  // clip's name, which the next check relies on.
  player->audioClick = engine::AudioClip::Load("no_such_clip");
  EXPECT_TRUE(rt().LogContains("no_such_clip"));
  player->PlayAudioClick();
  EXPECT_EQ(Played("ui_click"), 0);
  EXPECT_TRUE(OpenGamesDialog()) << "the control still works";
}

}  // namespace
}  // namespace game::testing
