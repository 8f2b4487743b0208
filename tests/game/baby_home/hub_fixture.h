#pragma once
// The real hub scene in a headless runtime, with short ways to its components.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "engine/audio/audio_system.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/clock.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/games_manager.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/shared/game_scenes.h"

namespace game::testing {

// The clear areas over the baby, whose picture is the baby itself.
inline bool IsTouchArea(const engine::GameObject* control) {
  return control->parent() && control->parent()->name == "Touch_Areas";
}

class HubTest : public ::testing::Test {
 protected:
  HubTest() {
    std::error_code ec;
    static int made = 0;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("bimbly-hub-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(dataDir_, ec);
    app::RegisterScenes();
  }
  ~HubTest() override {
    rt_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // Starts (or restarts) the runtime on the same data folder and loads the hub. With a
  // clock, the wall clock is set there before the hub loads.
  engine::TestRuntime& StartHub(std::optional<engine::DateTime> clock = std::nullopt) {
    StartRuntime(clock);
    return LoadHub();
  }
  // The two halves of StartHub, for tests that change settings before the hub loads.
  engine::TestRuntime& StartRuntime(std::optional<engine::DateTime> clock = std::nullopt) {
    rt_.reset();
    rt_ = std::make_unique<engine::TestRuntime>(engine::TestRuntime::Options{.dataDir = dataDir_});
    if (clock) engine::Clock::SetFixed(*clock);
    return *rt_;
  }
  engine::TestRuntime& LoadHub() {
    if (!launchDialogs) {
      // As on a launch past the first, with the rate prompt not due.
      if (!engine::Prefs::HasKey(MainPrefs::PREF_FIRST_TIME_HOW_TO_PLAY))
        engine::Prefs::SetInt(MainPrefs::PREF_FIRST_TIME_HOW_TO_PLAY, 1);
      engine::Prefs::SetInt(MainPrefs::PREF_LEVEL_RATING_COUNT, 1);
    }
    rt_->LoadScene(GameScenes::SCENE_MAIN);
    return *rt_;
  }
  // Closes the runtime as the player quitting would.
  void QuitHub() { rt_.reset(); }

  engine::TestRuntime& rt() { return *rt_; }
  Main& main() { return *rt_->Find(MainPrefs::CLASS_OBJECT)->GetComponent<Main>(); }
  CharacterValues& values() { return *main().m_CharacterValues; }
  GameSwitcher& switcher() { return *main().m_GameSwitcher; }
  Forms& forms() { return *main().m_Forms; }
  Hint& hint() { return *main().m_Hint; }
  GamesManager& gamesManager() { return *main().m_GamesManager; }
  bool FormShown(int index) { return forms().forms[index] && forms().forms[index]->activeSelf(); }
  // What the toast shows.
  std::string& ToastText() { return hint().hintText->text; }
  bool ToastShown() { return hint().hint->activeSelf(); }
  bool LoadingShown() { return switcher().loading->activeSelf(); }

  // Clicks a control as a finger would and runs frames until `until` holds (at most 3 s);
  // false when the control cannot be clicked or `until` never holds.
  bool ClickUntil(const std::string& name, const std::function<bool()>& until) {
    return rt_->Click(name) && rt_->RunUntil(until, 3);
  }
  // Opens the games dialog by its button and waits until it has grown to its size.
  bool OpenGamesDialog() {
    if (!ClickUntil(MainPrefs::BUTTON_GAMES, [this] { return FormShown(Forms::FORM_GAMES); })) return false;
    rt_->Advance(0.3);
    return true;
  }
  // How often a clip has played on "Audio_Player".
  long Played(const std::string& clip) {
    const auto& plays = engine::AudioSystem::Current().plays();
    return std::count_if(plays.begin(), plays.end(), [&](const engine::AudioPlay& p) {
      return p.clip == clip && p.source == MainPrefs::AUDIO_PLAYER;
    });
  }

  // The how-to-play and rate dialogs a launch may open cover the hub; only their own tests
  // let them come.
  bool launchDialogs = false;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::TestRuntime> rt_;
};

}  // namespace game::testing
