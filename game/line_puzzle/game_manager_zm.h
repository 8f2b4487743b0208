#pragma once
// The line puzzle's game manager, on the object "GameManagerZM": the bundles, the
// player's progress by pack (furthest level, level statuses, stars), the in-progress
// boards by level id, the hint stock (which the hub's rewarded video pays into), the
// level flow, and the "game" section of the save file.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/line_puzzle/content_manifest_zm.h"
#include "game/line_puzzle/framework/popup_zm.h"
#include "game/line_puzzle/framework/saveable_zm.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameGridZM;
class GameSwitcherOperations;

class GameManagerZM : public SingletonComponentZM<GameManagerZM>, public HintsRewardTarget, public ISaveableZM {
 public:
  static constexpr const char* TYPE_NAME = "GameManagerZM";
  static constexpr const char* OBJECT_NAME = "GameManagerZM";
  static constexpr const char* POPUP_LEVEL_COMPLETE = "level_complete";
  static constexpr const char* POPUP_NOT_ENOUGH_HINTS = "not_enough_hints";
  static constexpr const char* SCREEN_GAME = "game";
  enum class LevelStatus { Completed = 0, CompletedWithStar = 1 };

  BundleListZM bundleInfos;
  int startingHints = 5;
  int numLevelsForGift = 25;
  int numLevelsBetweenAds = 0;
  engine::WeakRef<GameGridZM> gameGrid;
  engine::WeakRef<engine::Text> hintAmountText;
  engine::WeakRef<engine::Button> prevLevelButton;
  engine::WeakRef<engine::Button> nextLevelButton;
  bool unlockAllPacks = false;
  bool unlockAllLevels = false;
  int startingStars = 0;
  engine::WeakRef<GameSwitcherOperations> gameSwitcherOperations;

  nlohmann::json packNumStarsEarned = nlohmann::json::array();  // kept as read
  std::map<std::string, int> packLastCompletedLevel;
  std::map<std::string, std::map<int, int>> packLevelStatuses;
  std::map<std::string, std::shared_ptr<LevelSaveDataZM>> levelSaveDatas;
  int StarAmount = 0;
  int HintAmount = 0;
  int NumLevelsTillAd = 0;
  std::shared_ptr<PackInfoZM> ActivePackInfo;
  std::shared_ptr<LevelDataZM> ActiveLevelData;

  void StartLevel(std::shared_ptr<PackInfoZM> pack, std::shared_ptr<LevelDataZM> level);
  void NextLevel();
  void LastLevel();

  bool IsLevelCompleted(const std::string& packId, int levelIndex) const;
  bool HasEarnedStar(const std::string& packId, int levelIndex) const;
  bool IsLevelLocked(const PackInfoZM& pack, int levelIndex) const { return IsLevelLocked(pack.packId, levelIndex); }
  bool IsLevelLocked(const std::string& packId, int levelIndex) const;
  bool IsPackLocked(const PackInfoZM& pack) const;
  int GetNumCompletedLevels(const PackInfoZM& pack) const;
  // Completed share of the pack, 0 for a pack without levels.
  float GetPackProgress(PackInfoZM& pack) const;

  void ShowHint();
  void ShowVideoAd();
  void GiveHints(int amount) override;
  // "+" when no hint is left, else the number.
  void UpdateHintAmountText();

  std::string SaveId() const override { return "game"; }
  nlohmann::json Save() override;
  // False when the file has no usable "game" section; then nothing is changed.
  bool LoadSave();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnActiveLevelComplete(int numMoves);
  void OnLevelCompletePopupClosed(bool cancelled, const PopupDataZM& data);
  void SetLevelComplete(const std::string& packId, int levelIndex, LevelStatus status);
  void UpdateLevelButtons();
  std::shared_ptr<LevelDataZM> LevelAt(int index) const;

  engine::Subscription levelCompleted_;
};

}  // namespace game
