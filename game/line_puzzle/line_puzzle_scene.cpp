#include "game/line_puzzle/line_puzzle_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "game/ads_services/game_switcher_operations.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/save_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/framework/settings_popup_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "game/line_puzzle/game_manager_zm.h"
#include "game/line_puzzle/line_puzzle_builders.h"
#include "game/line_puzzle/main_dots.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {


void AddSounds(SoundManagerZM& sounds) {
  const std::pair<const char*, const char*> table[] = {{LinePuzzleNames::SOUND_CLICK, "ui_click"},
                                                       {"tile-placed", "racing_tick"},
                                                       {"level-completed", "explosion_stars"},
                                                       {"gift-awarded", "full_screen_reward"}};
  for (const auto& [id, clip] : table)
    sounds.soundInfos.push_back({id, engine::AudioClip::Load(clip), SoundManagerZM::SoundType::SoundEffect, false, 1});
}

}  // namespace

// The order of creation is the order the managers need each other in: the bus, the save
// file and the sounds first; the top bar before the screens start (it hears the first
// bundle); the game manager with its board before the screens that ask it.
void BuildLinePuzzleScene(engine::Scene&) {
  engine::GameObject::Create("GameEventManagerZM")->AddComponent<GameEventManagerZM>();
  engine::GameObject::Create("SaveManagerZM")->AddComponent<SaveManagerZM>();
  engine::GameObject* soundObject = engine::GameObject::Create("SoundManagerZM");
  soundObject->SetActive(false);
  AddSounds(*soundObject->AddComponent<SoundManagerZM>());
  soundObject->SetActive(true);
  engine::GameObject::Create(MainPrefsZM::VALUES_DOTS)->AddComponent<ValuesDots>();
  engine::GameObject::Create(MainPrefsZM::CLASS_OBJECT_DOTS);

  engine::GameObject* canvas = ui::CreateCanvas("Canvas_Dots", nullptr, 0);
  engine::GameObject* screenArea = BuildTopBar(canvas);
  engine::Image* background = ui::CreateBackdrop("Background", canvas, engine::Color::Rgb(95, 120, 190));
  background->raycastTarget = false;
  background->transform()->SetAsFirstSibling();

  engine::GameObject* managerObject = engine::GameObject::Create(GameManagerZM::OBJECT_NAME);
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<GameManagerZM>();
  manager->bundleInfos = LoadLinePuzzleContent();
  manager->gameSwitcherOperations = managerObject->AddComponent<GameSwitcherOperations>();

  ScreenZM* mainScreen = BuildMainScreen(screenArea);
  ScreenZM* bundles = BuildBundleScreen(screenArea);
  ScreenZM* levels = BuildLevelListScreen(screenArea);
  ScreenZM* gameScreen = BuildGameScreen(screenArea, *manager);
  managerObject->SetActive(true);

  // Settings stay the first popup: its switches are made before it and read by it.
  SettingsPopupZM* settings = BuildSettingsPopup(canvas);
  PopupZM* complete = BuildLevelCompletePopup(canvas);
  PopupZM* noHints = BuildNotEnoughHintsPopup(canvas);
  PopupZM* locked = BuildPackLockedPopup(canvas);

  // The managers read their lists when they wake, so the lists are set first.
  engine::GameObject* managers = engine::GameObject::Create("InterfaceManagersZM");
  managers->SetActive(false);
  auto* popups = managers->AddComponent<PopupManagerZM>();
  popups->popupInfos = {{LinePuzzleNames::POPUP_SETTINGS, settings},
                        {LinePuzzleNames::POPUP_LEVEL_COMPLETE, complete},
                        {LinePuzzleNames::POPUP_NOT_ENOUGH_HINTS, noHints},
                        {LinePuzzleNames::POPUP_PACK_LOCKED, locked}};
  auto* screens = managers->AddComponent<ScreenManagerZM>();
  for (ScreenZM* screen : {mainScreen, bundles, levels, gameScreen}) screens->screens.emplace_back(screen);
  managers->SetActive(true);
}

}  // namespace game
