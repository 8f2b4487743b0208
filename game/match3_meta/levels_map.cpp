/*
 * Keeps the state of the level road: which markers are open, how many stars they show and where
 * the character stands. The static calls reach the live map through _instance, while stars are
 * kept in a replaceable store that works without a map. Enabling the map runs Reset, which
 * refreshes the markers, places the character and, after a win, walks it to the highest open
 * level. A walk or a loud teleport ends in Reached, which loads the level's scene if it names one
 * and raises the event.
 */
#include "game/match3_meta/levels_map.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/core/scene.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/map_camera_m3.h"
#include "game/match3_meta/waypoints_mover.h"

namespace {

engine::RuntimeValue<std::shared_ptr<IMapProgressManager>> progress;

LevelsMap* Live() { return LevelsMap::_instance.get(); }

// The format must contain "{0}": otherwise find returns npos and replace throws std::out_of_range.
std::string Numbered(const char* format, int number) {
  std::string text = format;
  text.replace(text.find("{0}"), 3, std::to_string(number));
  return text;
}

}  // namespace

// The event is made on first use and belongs to no map, so a listener can subscribe before a map
// exists.
engine::Event<int>& LevelsMap::LevelSelected() {
  static engine::RuntimeValue<engine::Event<int>> event;
  return event.value();
}

engine::Event<int>& LevelsMap::LevelReached() {
  static engine::RuntimeValue<engine::Event<int>> event;
  return event.value();
}

engine::Event<>& LevelsMap::OnLevelReached() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

// Creates the PlayerPrefs store on first use unless another one was set before.
IMapProgressManager& LevelsMap::Progress() {
  std::shared_ptr<IMapProgressManager>& store = progress.value();
  if (!store) store = std::make_shared<PlayerPrefsMapProgressManager>();
  return *store;
}

// A null manager brings the default store back at the next Progress() call. Don't keep a reference
// from Progress() across this call, since the old store may be destroyed here.
void LevelsMap::OverrideMapProgressManager(std::shared_ptr<IMapProgressManager> manager) {
  progress.value() = std::move(manager);
}

void LevelsMap::Awake() { _instance = this; }

void LevelsMap::OnDestroy() {
  // Clears the instance only if it is still this map, so an old map destroyed late can't
  // unregister a newer one.
  if (_instance.get() == this) _instance.reset();
}

// The map camera drags only while the map is shown; in a level the board moves it.
void LevelsMap::OnEnable() {
  if (MapCamera) MapCamera->SetEnabled(true);
  if (IsGenerated) Reset();
}

void LevelsMap::Update() {
  if (pendingWalk_ == 0) return;
  const int number = pendingWalk_;
  // Cleared before the call because Walk sets it again when the character is still not active,
  // which retries on the following frame.
  pendingWalk_ = 0;
  Walk(number);
}

void LevelsMap::OnDisable() {
  // A waiting walk is dropped, since Reset decides anew when the map is shown again.
  pendingWalk_ = 0;
  if (MapCamera) MapCamera->SetEnabled(false);
}

// Drops destroyed markers and searches the children only when none are left. A marker added while
// others are listed must therefore be put into MapLevels by hand.
const std::vector<engine::WeakRef<MapLevel>>& LevelsMap::Levels() {
  std::erase_if(MapLevels, [](const engine::WeakRef<MapLevel>& level) { return !level; });
  if (MapLevels.empty()) {
    // The markers stand under the map; found there even while the map is being switched on.
    std::vector<MapLevel*> found = gameObject()->GetComponentsInChildren<MapLevel>(true);
    std::stable_sort(found.begin(), found.end(), [](MapLevel* a, MapLevel* b) { return a->Number < b->Number; });
    for (MapLevel* level : found) MapLevels.emplace_back(level);
  }
  return MapLevels;
}

MapLevel* LevelsMap::GetLevel(int number) {
  LevelsMap* map = Live();
  if (!map) return nullptr;
  for (const auto& level : map->Levels())
    if (level && level->Number == number) return level.get();
  return nullptr;
}

// Levels below 2 are never locked. Level 5 is open if level 4 has a star, or if ReachedLevel is 5
// or more; a missing ReachedLevel counts as 0.
bool LevelsMap::IsLevelLocked(int number) {
  // A level won without reaching its first star's score stores no stars; the board's
  // record of the won level still opens the next, or the child could go no further.
  return number >= 2 && Progress().LoadLevelStarsCount(number - 1) == 0 &&
         engine::Prefs::GetInt("ReachedLevel", 0) < number;
}

// Takes the highest open number, not the last one before a gap, so an open level beyond a locked
// one still counts.
int LevelsMap::GetLastestReachedLevel() {
  LevelsMap* map = Live();
  if (!map) return 0;
  int latest = 0;
  for (const auto& level : map->Levels())
    if (level && !IsLevelLocked(level->Number)) latest = std::max(latest, level->Number);
  return latest;
}

void LevelsMap::CompleteLevel(int number, int stars) {
  if (IsLevelLocked(number)) {
    engine::Log::Info(Numbered("Can't complete locked level {0}.", number));
    return;
  }
  if (stars < 1 || stars > 3) {
    engine::Log::Info(Numbered("Can't complete level {0}. Invalid stars count ", number) + std::to_string(stars) + ".");
    return;
  }
  // Keeps the best result: one star after a stored three leaves three. This works without a live
  // map; only the refresh of the markers needs one.
  Progress().SaveLevelStarsCount(number, std::max(Progress().LoadLevelStarsCount(number), stars));
  if (LevelsMap* map = Live()) map->UpdateMapLevels();
}

void LevelsMap::GoToLevel(int number) {
  LevelsMap* map = Live();
  if (!map) return;
  if (map->translationType == TranslationType::Teleportation) map->Teleport(number, true);
  if (map->translationType == TranslationType::Walk) map->Walk(number);
}

// Only an open level raises the event. With confirmation on, the move is left to a later
// GoToLevel; with it off the move starts at once, and for a locked level it ends in a log line.
void LevelsMap::OnLevelSelected(int number) {
  if (!LevelSelected().empty() && !IsLevelLocked(number)) LevelSelected().Raise(number);
  if (!GetIsConfirmationEnabled()) GoToLevel(number);
}

void LevelsMap::ClearAllProgress() {
  LevelsMap* map = Live();
  if (!map) return;
  for (const auto& level : map->Levels())
    if (level) Progress().ClearLevelProgress(level->Number);
  map->Reset();
}

bool LevelsMap::IsStarsEnabled() { return Live() && Live()->StarsEnabled; }
bool LevelsMap::GetIsClickEnabled() { return Live() && Live()->IsClickEnabled; }
bool LevelsMap::GetIsConfirmationEnabled() { return Live() && Live()->IsConfirmationEnabled; }

void LevelsMap::UpdateMapLevels() {
  for (const auto& level : Levels()) {
    if (!level) continue;
    level->UpdateState(Progress().LoadLevelStarsCount(level->Number), IsLevelLocked(level->Number));
    level->UpdateStarsType(starsType);
  }
}

// The markers are refreshed first because Teleport and Walk refuse to move when a marker's
// IsLocked is set.
void LevelsMap::Reset() {
  UpdateMapLevels();
  const int latest = GetLastestReachedLevel();
  // With level 7 the highest open one, the character is put on 6, then walks to 7 after a win or
  // is set on 7 otherwise. Both jumps are quiet, so merely showing the map raises no event and
  // loads no scene.
  Teleport(std::max(latest - 1, 1), false);
  if (latest >= 2 && CrosssceneData::win) {
    Walk(latest);
  } else {
    Teleport(latest, false);
  }
  if (MapCameraM3* camera = MapCamera.get()) {
    if (waypointsMover) {
      // Centres the camera on the character, not on its goal: after a win that is where the walk
      // begins.
      const engine::Vector3 at = waypointsMover->transform()->position();
      camera->SetPosition(at.x, at.y);
    }
  }
}

// Moves the character at once. A locked marker still gets its effect, but the character stays.
// Only a loud jump goes on to Reached.
void LevelsMap::Teleport(int number, bool loud) {
  MapLevel* level = GetLevel(number);
  if (!level) return;
  level->SetEffect();
  if (level->IsLocked) {
    engine::Log::Info(Numbered("Can't jump to locked level number {0}.", number));
    return;
  }
  if (waypointsMover && level->PathPivot) waypointsMover->transform()->SetPosition(level->PathPivot->transform()->position());
  CharacterLevel = level;
  if (loud) Reached(number);
}

void LevelsMap::Walk(int number) {
  MapLevel* level = GetLevel(number);
  MapLevel* before = GetLevel(number - 1);
  // Level 1, or a level without the marker before it, has nowhere to walk from.
  if (!before) {
    Teleport(number, true);
    return;
  }
  if (!level) return;
  level->SetEffect();
  // The character belongs to the previous level until the walk has ended; the callback below
  // changes that.
  CharacterLevel = before;
  if (level->IsLocked) {
    engine::Log::Info(Numbered("Can't go to locked level number {0}.", number));
    return;
  }
  if (!waypointsMover) return;
  // While the map is being switched on its character is not yet: it sets off next frame.
  if (!waypointsMover->isActiveAndEnabled()) {
    pendingWalk_ = number;
    return;
  }
  // The callback runs when the walk ends, by which time the map or marker may be destroyed. Weak
  // references let it notice this instead of using a dangling pointer.
  engine::WeakRef<MapLevel> target(level);
  engine::WeakRef<LevelsMap> self(this);
  waypointsMover->Move(before->PathPivot, level->PathPivot, [self, target, number] {
    if (!self) return;
    // Listeners of LevelReached still see the previous level in CharacterLevel here, while those
    // of OnLevelReached see the new one. A loud teleport sets CharacterLevel before raising
    // LevelReached.
    self->Reached(number);
    self->CharacterLevel = target;
    OnLevelReached().Raise();
  });
}

void LevelsMap::Reached(int number) {
  MapLevel* level = GetLevel(number);
  if (!level) return;
  level->SetEffect();
  // Additive loading keeps the map's scene loaded beside the level's. With an empty SceneName only
  // the event tells of the arrival.
  if (!level->SceneName.empty()) engine::SceneManager::LoadScene(level->SceneName, engine::LoadSceneMode::Additive);
  LevelReached().Raise(number);
}
