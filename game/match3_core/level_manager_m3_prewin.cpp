#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/trail_effect_m3.h"
#include "game/match3_core/wait_conditions.h"
#include "game/match3_core/win_templates.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"

namespace {

// Moves left that turn into striped items; also the trails of a time limit.
constexpr int MAX_WIN_TRAILS = 5;
constexpr float TRAIL_INTERVAL_SECONDS = 0.3f;
constexpr float FIRE_INTERVAL_SECONDS = 0.1f;
constexpr float BANNER_DELAY_SECONDS = 1;
constexpr float BANNER_SECONDS = 3;
// A bonus item that is still on the board after this many shots is left as it is, and
// the firing stops after this many shots in all: the complete banner must come.
constexpr int MAX_SHOTS_PER_ITEM = 20;
constexpr int MAX_SHOTS = 400;
// The skip bonus per move left: a random amount in this range, shared by the colours.
constexpr int SKIP_BONUS_MIN = 500;
constexpr int SKIP_BONUS_END = 3000;

// The first bonus item of the board that a shot can still set off: not one already going
// off, not one that refuses destruction, and not a multicolour with no plain item to aim at.
ItemM3* NextBonusToFire(const FieldBoardM3& board, const std::map<const ItemM3*, int>& shots) {
  const bool anyPlain = !board.GetItems(true, nullptr, true).empty();
  for (ItemM3* item : board.GetAllExtaItems()) {
    if (item->destroying || !item->Explodable() || !item->gameObject()->activeInHierarchy()) continue;
    if (item->currentType == ItemsTypesM3::MULTICOLOR && !anyPlain) continue;
    auto fired = shots.find(item);
    if (fired != shots.end() && fired->second >= MAX_SHOTS_PER_ITEM) continue;
    return item;
  }
  return nullptr;
}

void StoreLevelResult(int level, int stars, int score) {
  char starsKey[32];
  std::snprintf(starsKey, sizeof starsKey, "Level.%03d.StarsCount", level);
  if (engine::Prefs::GetInt(starsKey, 0) < stars) engine::Prefs::SetInt(starsKey, stars);
  const std::string scoreKey = "Score" + std::to_string(level);
  if (engine::Prefs::GetInt(scoreKey, 0) < score) engine::Prefs::SetInt(scoreKey, score);
  if (level >= engine::Prefs::GetInt("ReachedLevel", 0)) engine::Prefs::SetInt("ReachedLevel", level + 1);
  engine::Prefs::Save();
}

}  // namespace

engine::Routine LevelManagerM3::PreWinAnimationsCor() {
  if (!levelData) co_return;
  if (engine::GameObject* hint = engine::Resources::LoadPrefab(std::string(TAP_TO_SKIP_TEMPLATE)))
    tapToSkip = engine::Instantiate(hint, OrientationActivatorM3::ActiveOrientationCanvas.get());
  // The life spent on starting the level comes back.
  InitScriptM3* economy = InitScriptM3::Instance.get();
  if (economy && !economy->losingLifeEveryGame && InitScriptM3::lifes < economy->CapOfLife) economy->AddLife(1);
  if (CompleteWord) CompleteWord->SetActive(true);
  const int movesLeft = std::clamp(levelData->limit, 0, MAX_WIN_TRAILS);
  if (!skipWin) co_await PreWinLoop(movesLeft);
  if (!levelData) co_return;
  if (skipWin) {
    const int r = engine::Random::Range(SKIP_BONUS_MIN, SKIP_BONUS_END);
    if (levelData->colorLimit != 0) Score += movesLeft * r / levelData->colorLimit;
    CheckStars();
    skipWin = false;
    if (tapToSkip) engine::Destroy(tapToSkip.get());
  }
  StoreLevelResult(currentLevel, stars, Score);
  CrosssceneData::win = true;
  SetGameStatus(GameStateM3::Win);
}

engine::Routine LevelManagerM3::PreWinLoop(int limit) {
  const engine::WeakRef<FieldBoardM3> board = field();
  if (!levelData || !board) co_return;
  const bool movesLimit = levelData->limitType == LIMIT::MOVES;

  // Moves left fly to plain items and make them striped.
  std::vector<engine::WeakRef<engine::Object>> trails;
  const engine::WeakRef<LevelManagerM3> self(this);
  const auto landed = [self, movesLimit](ItemM3* target) {
    if (!self || !self->levelData) return;
    if (movesLimit) --self->levelData->limit;
    if (!target || !target->gameObject()->activeSelf()) return;
    target->SetNextType(engine::Random::Range(0, 2) == 0 ? ItemsTypesM3::VERTICAL_STRIPED
                                                         : ItemsTypesM3::HORIZONTAL_STRIPED);
    target->ChangeType(nullptr, true, true);
  };
  engine::GameObject* trailTemplate = engine::Resources::LoadPrefab(winTrail);
  // The trails start one by one, so the items are held by weak references.
  std::vector<engine::WeakRef<ItemM3>> targets;
  for (ItemM3* item : board->GetRandomItems(movesLimit ? limit : MAX_WIN_TRAILS)) targets.emplace_back(item);
  for (const engine::WeakRef<ItemM3>& item : targets) {
    // No trail starts after a skip.
    if (skipWin) co_return;
    if (!item || !trailTemplate) continue;
    const engine::Vector3 from = movesTransform ? movesTransform->transform()->position() : transform()->position();
    engine::GameObject* object = engine::Instantiate(trailTemplate, from, engine::Quaternion{1, 0, 0, 0});
    trails.emplace_back(object);
    if (auto* trail = object->GetComponent<TrailEffectM3>()) {
      trail->target = item;
      trail->StartAnim(landed);
    }
    co_await engine::Seconds(TRAIL_INTERVAL_SECONDS);
  }
  if (trails.empty()) {
    levelData->limit = 0;
  } else {
    if (skipWin) co_return;
    const auto list = std::make_shared<WaitForListNull>(trails);
    const auto flying = [list, self] { return list->KeepWaiting() && self && !self->skipWin; };
    co_await engine::While(flying);
    if (skipWin || !levelData) co_return;
    levelData->limit = 0;
  }

  // The bonus items left go off one after another.
  std::map<const ItemM3*, int> shots;
  int total = 0;
  for (;;) {
    while (board && GameStatus != GameStateM3::Win) {
      ItemM3* bonus = NextBonusToFire(*board, shots);
      if (!bonus) break;
      if (++total > MAX_SHOTS) {
        engine::Log::Warning("Pre-win: bonus items still on the board after " + std::to_string(MAX_SHOTS) +
                             " shots; the level completes with them");
        break;
      }
      ++shots[bonus];
      if (bonus->currentType == ItemsTypesM3::MULTICOLOR) {
        const std::vector<ItemM3*> plain = board->GetItems(true, nullptr, true);
        bonus->Check(bonus, plain[engine::Random::Pick(plain.size())]);
      } else {
        bonus->DestroyItem(false, true, nullptr, false);
      }
      dragBlocked = true;
      if (skipWin) co_return;
      co_await engine::Seconds(FIRE_INTERVAL_SECONDS);
      FindMatches();
    }
    if (skipWin) co_return;
    co_await engine::While([this] { return findMatchesStarted; });
    if (total <= MAX_SHOTS && board && GameStatus != GameStateM3::Win && NextBonusToFire(*board, shots)) continue;
    break;
  }
  FindMatches();
  while (dragBlocked) co_await engine::FixedStep();
  if (skipWin) co_return;
  co_await engine::Seconds(BANNER_DELAY_SECONDS);
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  const engine::WeakRef<engine::GameObject> banner = menus ? menus->PreCompleteBanner.get() : nullptr;
  if (banner) banner->SetActive(true);
  co_await engine::Seconds(BANNER_SECONDS);
  if (banner) banner->SetActive(false);
}
