/*
 * Keeps the player's progress (completed levels, stars, hints, half-played boards and the
 * countdown to the next ad) and moves between levels. StartLevel makes a pack and level active and
 * hands the grid a save record; when the grid reports the board solved, OnActiveLevelComplete
 * awards stars and gifts, records the result, saves and opens the popup, whose answer picks the
 * next step. Awake restores the saved section or falls back to starting amounts. Completion state
 * is kept by pack id and level index, board records by level id.
 */
#include "game/line_puzzle/game_manager_zm.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads_services/game_switcher_operations.h"
#include "game/ads_services/video_ad.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/save_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "game/line_puzzle/game_grid_zm.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using nlohmann::json;

// Each piece a decimal number; "idx_status_idx_status...". Empty on a bad text.
std::optional<std::map<int, int>> ParseStatuses(const std::string& text) {
  std::map<int, int> statuses;
  // An empty text is valid and means no levels, unlike nullopt, which makes LoadSave reject the
  // whole section.
  if (text.empty()) return statuses;
  std::vector<int> pieces;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, '_')) {
    // Nine digits at most keeps std::stoi in range, since 999999999 fits a 32-bit int and ten
    // digits may not. Signs, spaces and the empty piece in "1__2" are refused too.
    if (piece.empty() || piece.size() > 9 || !std::all_of(piece.begin(), piece.end(), ::isdigit)) return std::nullopt;
    pieces.push_back(std::stoi(piece));
  }
  if (pieces.size() % 2 != 0) return std::nullopt;
  // "0_2_1_1" becomes {0: 2, 1: 1}; if an index appears twice, the later status wins.
  for (std::size_t i = 0; i < pieces.size(); i += 2) statuses[pieces[i]] = pieces[i + 1];
  return statuses;
}

// The inverse of ParseStatuses, in ascending index order: {1: 1, 3: 2} becomes "1_1_3_2".
std::string WriteStatuses(const std::map<int, int>& statuses) {
  std::string text;
  for (const auto& [index, status] : statuses) {
    if (!text.empty()) text += "_";
    text += std::to_string(index) + "_" + std::to_string(status);
  }
  return text;
}

// A present value of another kind makes the section unreadable.
struct BadSection {};
const json* Member(const json& object, const char* key, json::value_t kind) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  // The JSON library stores parsed non-negative integers under a separate unsigned kind, so
  // comparing kinds alone would reject an ordinary 5. Fractions such as 5.0 are still refused.
  if (it->type() != kind && !(kind == json::value_t::number_integer && it->is_number_integer())) throw BadSection{};
  return &*it;
}
std::string StringMember(const json& object, const char* key) {
  const json* v = Member(object, key, json::value_t::string);
  return v ? v->get<std::string>() : std::string();
}
// A missing number reads as 0, just as a missing string reads as empty and a missing array as
// having no elements; only a wrong kind throws.
int IntMember(const json& object, const char* key) {
  const json* v = Member(object, key, json::value_t::number_integer);
  return v ? v->get<int>() : 0;
}
const json& ArrayMember(const json& object, const char* key) {
  // Static, because the function returns a reference that must outlive the call.
  static const json empty = json::array();
  const json* v = Member(object, key, json::value_t::array);
  return v ? *v : empty;
}

}  // namespace

void GameManagerZM::Awake() {
  SingletonComponentZM<GameManagerZM>::Awake();
  // At least 1, because OnActiveLevelComplete uses it as a divisor.
  numLevelsForGift = std::max(1, numLevelsForGift);
  if (GameEventManagerZM* bus = GameEventManagerZM::Instance()) {
    // The handler captures this, so the registration held in levelCompleted_ must not outlive the
    // manager. The any_cast throws unless the first argument is exactly an int.
    levelCompleted_ = bus->RegisterEventHandler(GameEventManagerZM::EventId_ActiveLevelCompleted,
                                                [this](const std::string&, const EventArgsZM& data) {
                                                  OnActiveLevelComplete(std::any_cast<int>(data[0]));
                                                });
  }
  if (SaveManagerZM* saves = SaveManagerZM::Instance()) saves->Register(engine::WeakRef<ISaveableZM>(this));
  // Starting amounts apply only when nothing could be loaded; a player who has saved with 0 hints
  // keeps 0.
  if (!LoadSave()) {
    HintAmount = startingHints;
    NumLevelsTillAd = numLevelsBetweenAds;
  }
  if (GameGridZM* grid = gameGrid.get()) grid->Initialize();
  // A positive startingStars replaces the loaded star count as well.
  if (startingStars > 0) StarAmount = startingStars;
  UpdateHintAmountText();
}

void GameManagerZM::OnDestroy() {
  if (SaveManagerZM::Exists()) SaveManagerZM::Instance()->Keep(*this);
}

// Null for an index outside the active pack, so callers can ask for a neighbour at either end
// without checking first.
std::shared_ptr<LevelDataZM> GameManagerZM::LevelAt(int index) const {
  if (!ActivePackInfo || index < 0) return nullptr;
  const auto& levels = ActivePackInfo->LevelDatas();
  return index < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(index)] : nullptr;
}

void GameManagerZM::StartLevel(std::shared_ptr<PackInfoZM> pack, std::shared_ptr<LevelDataZM> level) {
  if (!pack || !level) return;
  // The parameters are the method's own copies, so callers may pass the active members themselves,
  // as a replay does.
  ActivePackInfo = std::move(pack);
  ActiveLevelData = std::move(level);
  // A reference into the map: a new record put here is both given to the grid and written by the
  // next Save. An existing record belongs to a board begun earlier.
  std::shared_ptr<LevelSaveDataZM>& record = levelSaveDatas[ActiveLevelData->Id()];
  if (!record) record = std::make_shared<LevelSaveDataZM>();
  if (GameGridZM* grid = gameGrid.get()) grid->SetupLevel(ActiveLevelData, record);
  UpdateHintAmountText();
  UpdateLevelButtons();
  if (GameEventManagerZM* bus = GameEventManagerZM::Instance()) bus->SendEvent(GameEventManagerZM::EventId_LevelStarted);
  if (ScreenManagerZM* screens = ScreenManagerZM::Instance()) screens->Show(SCREEN_GAME);
  // The countdown falls by one per completed level and is refilled here once it has run out.
  if (NumLevelsTillAd <= 0) NumLevelsTillAd = numLevelsBetweenAds;
}

void GameManagerZM::NextLevel() {
  if (!ActiveLevelData) return;
  const int next = ActiveLevelData->LevelIndex() + 1;
  if (auto level = LevelAt(next); level && !IsLevelLocked(*ActivePackInfo, next)) StartLevel(ActivePackInfo, level);
}

// Needs no lock check, since IsLevelLocked opens every level below an open one.
void GameManagerZM::LastLevel() {
  if (!ActiveLevelData) return;
  if (auto level = LevelAt(ActiveLevelData->LevelIndex() - 1)) StartLevel(ActivePackInfo, level);
}

void GameManagerZM::UpdateLevelButtons() {
  if (!ActiveLevelData) return;
  const int index = ActiveLevelData->LevelIndex();
  // Level 0 has no predecessor; the next button additionally needs the following level to be
  // unlocked.
  if (engine::Button* prev = prevLevelButton.get()) prev->interactable = index > 0;
  if (engine::Button* next = nextLevelButton.get())
    next->interactable = LevelAt(index + 1) != nullptr && !IsLevelLocked(*ActivePackInfo, index + 1);
}

// Any stored status counts as completed, with or without a star.
bool GameManagerZM::IsLevelCompleted(const std::string& packId, int levelIndex) const {
  auto pack = packLevelStatuses.find(packId);
  return pack != packLevelStatuses.end() && pack->second.count(levelIndex) > 0;
}

bool GameManagerZM::HasEarnedStar(const std::string& packId, int levelIndex) const {
  auto pack = packLevelStatuses.find(packId);
  if (pack == packLevelStatuses.end()) return false;
  auto status = pack->second.find(levelIndex);
  return status != pack->second.end() && status->second == static_cast<int>(LevelStatus::CompletedWithStar);
}

// Levels open one past the furthest completed: if that is index 4, level 5 is open and 6 is
// locked. In a pack with nothing completed only level 0 is open.
bool GameManagerZM::IsLevelLocked(const std::string& packId, int levelIndex) const {
  if (unlockAllLevels || levelIndex <= 0) return false;
  auto last = packLastCompletedLevel.find(packId);
  return last == packLastCompletedLevel.end() || last->second + 1 < levelIndex;
}

// Only packs of the Stars kind can be locked, and having exactly the required number of stars
// opens them.
bool GameManagerZM::IsPackLocked(const PackInfoZM& pack) const {
  return !unlockAllPacks && pack.unlockType == PackInfoZM::UnlockType::Stars && StarAmount < pack.unlockStarsAmount;
}

// Taken from the furthest completed index rather than by counting statuses: a last index of 4
// gives 5.
int GameManagerZM::GetNumCompletedLevels(const PackInfoZM& pack) const {
  auto last = packLastCompletedLevel.find(pack.packId);
  return last == packLastCompletedLevel.end() ? 0 : last->second + 1;
}

float GameManagerZM::GetPackProgress(PackInfoZM& pack) const {
  const std::size_t total = pack.LevelDatas().size();
  return total == 0 ? 0.0f : static_cast<float>(GetNumCompletedLevels(pack)) / static_cast<float>(total);
}

void GameManagerZM::ShowHint() {
  GameGridZM* grid = gameGrid.get();
  // Checked before the stock, so no popup opens in the middle of a stroke.
  if (!grid || grid->IsDrawing()) return;
  if (HintAmount <= 0) {
    if (PopupManagerZM* popups = PopupManagerZM::Instance()) popups->Show(POPUP_NOT_ENOUGH_HINTS);
    return;
  }
  // The grid refuses on a solved board, and a refused hint costs nothing.
  if (!grid->ShowHint()) return;
  // The hint may have solved the board, and the completion already saved; the stock is
  // spent either way.
  --HintAmount;
  UpdateHintAmountText();
}

void GameManagerZM::ShowVideoAd() {
  engine::GameObject* ads = engine::GameObject::Find(MainPrefs::ADS);
  VideoAd* video = ads ? ads->GetComponent<VideoAd>() : nullptr;
  if (!video) {
    engine::Log::Info("Ads object not available, giving the hint anyway");
    GiveHints(1);
    return;
  }
  // With an ads object present but no video ready, nothing happens and no hint is given.
  if (video->IsAdMobVideoAvailable() || video->IsOrrinAdsLoaded) video->PlayVideoAd(1);
}

void GameManagerZM::GiveHints(int amount) {
  HintAmount += amount;
  UpdateHintAmountText();
}

void GameManagerZM::UpdateHintAmountText() {
  // With no hints left the label turns into a plus sign instead of showing 0.
  if (engine::Text* label = hintAmountText.get()) label->text = HintAmount <= 0 ? "+" : std::to_string(HintAmount);
}

void GameManagerZM::SetLevelComplete(const std::string& packId, int levelIndex, LevelStatus status) {
  auto& statuses = packLevelStatuses[packId];
  auto it = statuses.find(levelIndex);
  // A status is only ever raised, so replaying a starred level with too many moves does not take
  // its star away.
  if (it == statuses.end() || it->second < static_cast<int>(status)) statuses[levelIndex] = static_cast<int>(status);
  auto last = packLastCompletedLevel.find(packId);
  // The furthest index never moves back, so replaying an early level cannot lock later ones.
  if (last == packLastCompletedLevel.end() || last->second < levelIndex) packLastCompletedLevel[packId] = levelIndex;
}

void GameManagerZM::OnActiveLevelComplete(int numMoves) {
  if (!ActiveLevelData || !ActivePackInfo) return;
  const std::string& packId = ActivePackInfo->packId;
  const int index = ActiveLevelData->LevelIndex();
  const int numLines = static_cast<int>(ActiveLevelData->LinePaths().size());
  // The star allows one move per line: with 5 lines, 5 moves earn it and 6 do not.
  const bool withinLimit = numMoves <= numLines;
  // Read before SetLevelComplete stores the new status; afterwards a first star would look like an
  // old one and go uncounted.
  const bool hadStar = HasEarnedStar(packId, index);
  if (withinLimit && !hadStar) {
    ++StarAmount;
    if (GameEventManagerZM* bus = GameEventManagerZM::Instance())
      bus->SendEvent(GameEventManagerZM::EventId_StarsIncreased);
  }
  auto last = packLastCompletedLevel.find(packId);
  // Also read before SetLevelComplete changes it. -1 stands for no completed level, so finishing
  // level 0 counts as progress.
  const int previousLast = last == packLastCompletedLevel.end() ? -1 : last->second;
  const bool beyond = index > previousLast;
  // Only new progress earns a gift: with numLevelsForGift at 5, the first completion of index 4 or
  // 9 gives a hint and a replay gives none.
  const bool gift = beyond && (index + 1) % numLevelsForGift == 0;
  if (gift) GiveHints(1);
  SetLevelComplete(packId, index, withinLimit ? LevelStatus::CompletedWithStar : LevelStatus::Completed);
  // Dropped before the save below, so the finished board is not stored and the next start of this
  // level gets an empty record.
  levelSaveDatas.erase(ActiveLevelData->Id());
  const bool isLast = index + 1 >= static_cast<int>(ActivePackInfo->LevelDatas().size());
  // The popup receives these by position, so the order is part of the contract. The two values
  // after the gift flag are the completed counts before and now: finishing index 4 after index 3
  // passes 4 and 5.
  const PopupDataZM data{isLast,     numMoves,          numLines,      withinLimit,      hadStar,
                         beyond,     gift,              previousLast + 1, index + 1, numLevelsForGift};
  // Progress reaches the file at once, not only when the app pauses.
  if (SaveManagerZM::Exists()) SaveManagerZM::Instance()->Save();
  // Has to follow SetLevelComplete, which may just have unlocked the next level.
  UpdateLevelButtons();
  if (SoundManagerZM::Exists()) SoundManagerZM::Instance()->Play("level-completed");
  if (PopupManagerZM* popups = PopupManagerZM::Instance()) {
    popups->Show(POPUP_LEVEL_COMPLETE, data,
                 [this](bool cancelled, const PopupDataZM& out) { OnLevelCompletePopupClosed(cancelled, out); });
  }
  --NumLevelsTillAd;
  if (GameSwitcherOperations* ops = gameSwitcherOperations.get()) ops->ShowInterstitialAd(1.0f);
}

void GameManagerZM::OnLevelCompletePopupClosed(bool cancelled, const PopupDataZM& data) {
  // The popup answers with a std::string in the first slot; a cancelled popup, an empty answer or
  // another type leaves the player where they are.
  if (cancelled || data.empty() || data[0].type() != typeid(std::string)) return;
  const std::string& action = std::any_cast<const std::string&>(data[0]);
  ScreenManagerZM* screens = ScreenManagerZM::Instance();
  if (action == "next_level") {
    // Does nothing after the pack's last level, where LevelAt finds no successor.
    NextLevel();
  } else if (action == "replay") {
    StartLevel(ActivePackInfo, ActiveLevelData);
  } else if (action == "back_to_level_list") {
    if (screens) screens->Back();
  } else if (action == "back_to_bundle_list") {
    if (screens) screens->BackTo("bundles");
  }
}

// The keys and value kinds here must match what LoadSave reads: a key it cannot find falls back to
// a default, while a changed kind makes it reject the section.
json GameManagerZM::Save() {
  json lastCompleted = json::array();
  for (const auto& [packId, last] : packLastCompletedLevel)
    lastCompleted.push_back({{"pack_id", packId}, {"last_completed_level", last}});
  json statuses = json::array();
  for (const auto& [packId, map] : packLevelStatuses)
    statuses.push_back({{"pack_id", packId}, {"level_statuses", WriteStatuses(map)}});
  json records = json::array();
  for (const auto& [id, record] : levelSaveDatas) {
    if (!record) continue;
    json node = record->Save();
    // The record does not get its level id from its own Save, so it is added here, and LoadSave
    // uses it as the map key.
    node["id"] = id;
    records.push_back(std::move(node));
  }
  json section = json::object();
  // Carried through unchanged: LoadSave takes its objects over and they are written back as they
  // were.
  section["num_stars_earned"] = packNumStarsEarned;
  section["last_completed"] = lastCompleted;
  section["level_statuses"] = statuses;
  section["level_save_datas"] = records;
  section["star_amount"] = StarAmount;
  section["hint_amount"] = HintAmount;
  section["num_levels_till_ad"] = NumLevelsTillAd;
  return section;
}

// False, for no section or an unreadable one, tells Awake to use the starting amounts.
bool GameManagerZM::LoadSave() {
  SaveManagerZM* saves = SaveManagerZM::Exists() ? SaveManagerZM::Instance() : nullptr;
  std::optional<json> section = saves ? saves->LoadSave(*this) : std::nullopt;
  if (!section || !section->is_object()) return false;
  // Read into fresh maps, so a section that fails half way changes nothing.
  std::map<std::string, int> lastCompleted;
  std::map<std::string, std::map<int, int>> statuses;
  std::map<std::string, std::shared_ptr<LevelSaveDataZM>> records;
  json starsEarned = json::array();
  try {
    for (const json& node : ArrayMember(*section, "num_stars_earned")) {
      if (!node.is_object()) throw BadSection{};
      starsEarned.push_back(node);
    }
    for (const json& node : ArrayMember(*section, "last_completed")) {
      if (!node.is_object()) throw BadSection{};
      // emplace reports false for a pack id already read, so a duplicate rejects the whole section
      // instead of one entry silently winning. Statuses and board records follow the same rule.
      if (!lastCompleted.emplace(StringMember(node, "pack_id"), IntMember(node, "last_completed_level")).second)
        throw BadSection{};
    }
    for (const json& node : ArrayMember(*section, "level_statuses")) {
      if (!node.is_object()) throw BadSection{};
      auto parsed = ParseStatuses(StringMember(node, "level_statuses"));
      if (!parsed || !statuses.emplace(StringMember(node, "pack_id"), std::move(*parsed)).second) throw BadSection{};
    }
    for (const json& node : ArrayMember(*section, "level_save_datas")) {
      if (!node.is_object()) throw BadSection{};
      auto record = LevelSaveDataZM::Load(node);
      if (!record || !records.emplace(StringMember(node, "id"), std::make_shared<LevelSaveDataZM>(*record)).second)
        throw BadSection{};
    }
    // These go straight into the members, so if a later one throws, the earlier ones are already
    // set; that is why the handler below zeroes all three.
    StarAmount = IntMember(*section, "star_amount");
    HintAmount = IntMember(*section, "hint_amount");
    NumLevelsTillAd = IntMember(*section, "num_levels_till_ad");
  } catch (const BadSection&) {
    engine::Log::Error("[GameManager] The saved progress could not be read; starting afresh");
    StarAmount = HintAmount = NumLevelsTillAd = 0;
    return false;
  }
  // Reached only when every part was read, so the maps are replaced together or not at all.
  packNumStarsEarned = std::move(starsEarned);
  packLastCompletedLevel = std::move(lastCompleted);
  packLevelStatuses = std::move(statuses);
  levelSaveDatas = std::move(records);
  return true;
}

}  // namespace game
