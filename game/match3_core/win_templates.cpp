/*
 * Registers the pre-win prefabs by name, each with a function that fills a new object.
 */
#include "game/match3_core/win_templates.h"

#include <string>

#include "engine/resources/resources.h"
#include "game/match3_core/trail_effect_m3.h"

void RegisterWinTemplates() {
  engine::Resources::RegisterPrefab(std::string(WIN_TRAIL_TEMPLATE), [](engine::GameObject& g) {
    g.AddComponent<TrailEffectM3>()->explosion = std::string(WIN_TRAIL_BURST_TEMPLATE);
  });
  // The empty builders add no components; they make the names known to the prefab registry.
  engine::Resources::RegisterPrefab(std::string(WIN_TRAIL_BURST_TEMPLATE), [](engine::GameObject&) {});
  engine::Resources::RegisterPrefab(std::string(TAP_TO_SKIP_TEMPLATE), [](engine::GameObject&) {});
}
