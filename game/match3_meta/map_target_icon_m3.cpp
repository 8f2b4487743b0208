/*
 * Gives a map marker the clock picture a moment after it is enabled. The routine takes num from
 * the parent's name, waits, and only then reads limitType, so limitType must be set by that time;
 * nothing in the routine derives it from num. LimitOfLevel is a separate lookup by level number,
 * which loads a level on the first request and answers from its cache afterwards.
 */
#include "game/match3_meta/map_target_icon_m3.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime_value.h"
#include "engine/render/sprite_renderer.h"
#include "game/match3_core/loading_manager.h"

namespace {

constexpr double SHOW_DELAY = 0.1;

}  // namespace

std::optional<int> MapTargetIconM3::LevelNumberOf(std::string_view markerName) {
  constexpr std::string_view PREFIX = "Level";
  if (!markerName.starts_with(PREFIX)) return std::nullopt;
  const std::string_view digits = markerName.substr(PREFIX.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must fill the whole rest of the name: "Level12" gives 12, while "Level", "Level12a"
  // and a number too large for int give none.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

LIMIT MapTargetIconM3::LimitOfLevel(int number) {
  // The map is built again after every won level; the level files stay as they are.
  static engine::RuntimeValue<std::vector<std::optional<LIMIT>>> known;
  std::vector<std::optional<LIMIT>>& limits = known.value();
  if (number < 1) return LIMIT::MOVES;
  // Level n sits at index n - 1; asking for level 7 first makes seven slots and leaves six empty
  // until they are asked for.
  if (limits.size() < static_cast<std::size_t>(number)) limits.resize(static_cast<std::size_t>(number));
  std::optional<LIMIT>& limit = limits[static_cast<std::size_t>(number - 1)];
  if (!limit) {
    const auto level = LoadingManager::LoadlLevel(number);
    // A level that fails to load is remembered as MOVES, so it is not tried again.
    limit = level ? level->limitType : LIMIT::MOVES;
  }
  return *limit;
}

void MapTargetIconM3::OnEnable() { StartRoutine(Show()); }

engine::Routine MapTargetIconM3::Show() {
  // A marker named otherwise is a scene fault; its picture stays as it is.
  const engine::GameObject* marker = gameObject()->parent();
  if (const auto number = marker ? LevelNumberOf(marker->name) : std::nullopt) num = *number;
  co_await engine::Seconds(SHOW_DELAY);
  if (limitType != LIMIT::TIME || targetSprite.size() <= TIME_PICTURE) co_return;
  if (auto* shown = GetComponent<engine::SpriteRenderer>()) shown->sprite = targetSprite[TIME_PICTURE];
}
