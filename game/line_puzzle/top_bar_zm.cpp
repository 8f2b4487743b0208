/*
 * Keeps the title and star labels in step with the puzzle by listening to the event bus and to
 * screen switches. The last bundle announced is remembered so that the level list can carry its
 * name. The last title set is remembered too, for screens that have no title of their own.
 */
#include "game/line_puzzle/top_bar_zm.h"

#include "engine/ui/text.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"
#include "game/line_puzzle/game_manager_zm.h"

namespace game {

void TopBarZM::Awake() {
  GameEventManagerZM* bus = GameEventManagerZM::Instance();
  if (!bus) return;
  bundleSelected_ = bus->RegisterEventHandler(GameEventManagerZM::EventId_BundleSelected,
                                              [this](const std::string&, const EventArgsZM& data) {
                                                // The sender must put a
                                                // std::shared_ptr<BundleInfoZM> first in the
                                                // arguments: any_cast throws on any other type.
                                                selectedBundle_ = std::any_cast<std::shared_ptr<BundleInfoZM>>(data[0]);
                                              });
  levelStarted_ = bus->RegisterEventHandler(GameEventManagerZM::EventId_LevelStarted, [this](const std::string&,
                                                                                              const EventArgsZM&) {
    GameManagerZM* manager = GameManagerZM::Instance();
    if (!manager || !manager->ActiveLevelData) return;
    ScreenManagerZM* screens = ScreenManagerZM::Instance();
    const bool onGame = screens && screens->CurrentScreenId() == GameManagerZM::SCREEN_GAME;
    // Level indexes count from 0, so index 4 reads "LEVEL 5". With the game screen already up the
    // title changes at once; otherwise it is animated.
    SetHeader("LEVEL " + std::to_string(manager->ActiveLevelData->LevelIndex() + 1), !onGame);
  });
  starsIncreased_ = bus->RegisterEventHandler(GameEventManagerZM::EventId_StarsIncreased,
                                              [this](const std::string&, const EventArgsZM&) { SetStarAmount(); });
}

void TopBarZM::Start() {
  if (ScreenManagerZM* screens = ScreenManagerZM::Instance()) {
    switching_ = screens->OnSwitchingScreens.Add(
        [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
  SetStarAmount();
}

void TopBarZM::SetStarAmount() {
  GameManagerZM* manager = GameManagerZM::Instance();
  if (engine::Text* t = starAmountText.get()) t->text = std::to_string(manager ? manager->StarAmount : 0);
}

std::string TopBarZM::HeaderFor(const std::string& screenId) const {
  if (screenId == "main") return "";
  if (screenId == "bundles") return "BUNDLES";
  if (screenId == "pack_levels") return selectedBundle_ ? selectedBundle_->bundleName : "";
  // Any other screen keeps the title last set, so a "LEVEL 5" set by a level start survives the
  // switch.
  return header_;
}

void TopBarZM::OnSwitchingScreens(const std::string&, const std::string& to) {
  SetHeader(HeaderFor(to), true);
  SetStarAmount();
}

void TopBarZM::SetHeader(const std::string& text, bool animate) {
  header_ = text;
  engine::Text* label = headerText.get();
  // The title is stored before this return, so HeaderFor knows it even without a label. An
  // unchanged text is not animated again.
  if (!label || label->text == text) return;
  if (animate)
    UIAnimationZM::SwapText(label, text, 0.5f);
  else
    label->text = text;
}

}  // namespace game
