// Scene 6 on its own: the framework's managers in place, the settings popup showing the
// stored switches without changing them, the back key closing it, and the way home.
#include "game/line_puzzle/line_puzzle_scene.h"

#include <gtest/gtest.h>

#include "game/baby_home/game_switcher.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/framework/settings_popup_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "app/scene_table.h"
#include "tests/game/line_puzzle/saveable_fixture.h"

namespace game {
namespace {

using Names = LinePuzzleNames;

// Opens the puzzle scene without the hub and works it with clicks, taps and keys. Open builds a
// runtime on the save folder, loads the scene and runs one frame; the sound manager and popup
// state are then compared with the save file. A stored setting has to be written before Open, and
// the final save can be read once the runtime is gone.
class LinePuzzleSceneTest : public ::testing::Test, public SaveFolder {
 protected:
  void Open() {
    rt = std::make_unique<engine::TestRuntime>(Options());
    app::RegisterScenes();
    rt->LoadScene(GameSwitcher::SCENE_DOTS);
    rt->Step();
  }
  SoundManagerZM* Sounds() const { return SoundManagerZM::Instance(); }
  ToggleSliderZM* Switch(const char* name) const { return rt->Find(name)->GetComponent<ToggleSliderZM>(); }
  // Relies on the settings popup being the first one registered with the popup manager.
  PopupZM::State SettingsState() const { return PopupManagerZM::Instance()->popupInfos.at(0).popup->state; }

  std::unique_ptr<engine::TestRuntime> rt;
};

TEST_F(LinePuzzleSceneTest, OpensOnItsHomeScreenWithTheWayBack) {
  Open();
  EXPECT_EQ(ScreenManagerZM::Instance()->CurrentScreenId(), Names::SCREEN_MAIN);
  EXPECT_TRUE(Sounds()->IsMusicOn);
  EXPECT_NE(rt->Find("Button_Close_Game"), nullptr);
  EXPECT_TRUE(rt->Click("Button_Close_Game")) << "without the hub the way back does nothing";
  // With no popup open on the home screen, the key has nothing to go back to and the screen stays.
  rt->PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(ScreenManagerZM::Instance()->CurrentScreenId(), Names::SCREEN_MAIN);
}

TEST_F(LinePuzzleSceneTest, TheFirstShowingOfSettingsShowsTheStoredSwitchesAndKeepsThem) {
  // Music is stored as off, the opposite of the first-run default, so a switch that wrote its own
  // initial state back would be noticed.
  WriteSave(R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
  Open();
  ASSERT_TRUE(rt->Click(Names::BUTTON_SETTINGS));
  EXPECT_NE(Sounds()->gameObject()->FindChild("sound_click"), nullptr) << "the button's click sound";
  // Enough frames for the opening to finish; until then the state would not yet be Shown.
  rt->Step(30);
  EXPECT_EQ(SettingsState(), PopupZM::State::Shown);
  EXPECT_FALSE(Switch(Names::TOGGLE_MUSIC)->IsOn);
  EXPECT_TRUE(Switch(Names::TOGGLE_SOUNDS)->IsOn);
  EXPECT_FALSE(Sounds()->IsMusicOn) << "the switch's own first frame does not overwrite the stored setting";

  const engine::Vector2 track = *rt->ScreenPointOf(Names::TOGGLE_SOUNDS);
  // Left of the track's centre is the off side, so this tap turns the sounds off.
  rt->Tap({track.x - 60, track.y});
  EXPECT_FALSE(Sounds()->IsSoundEffectsOn);
  rt->PressKey(engine::KeyCode::Escape);
  rt->Step(30);
  EXPECT_EQ(SettingsState(), PopupZM::State::Hidden);
  // Destroying the runtime takes the scene down and writes the file, so the read must follow it.
  rt.reset();
  EXPECT_EQ(ReadSave()["sound_manager"], (nlohmann::json{{"is_music_on", false}, {"is_sound_effects_on", false}}));
}

}  // namespace
}  // namespace game
