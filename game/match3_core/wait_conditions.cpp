/*
 * Implements waits that a turn routine polls until they report false. Each one starts its work or
 * takes its list when it is built, and KeepWaiting then only looks at the result.
 */
#include "game/match3_core/wait_conditions.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/match3_core/animate_items.h"
#include "game/match3_core/m3_context.h"

WaitWhileDestroyPipeline::WaitWhileDestroyPipeline(const std::vector<engine::Object*>& items, Delays delays) {
  DestroyingPipelineM3* queue = DestroyingPipelineM3::THIS();
  if (!queue) {
    engine::Log::Warning("Destroy queue missing: a group was not destroyed");
    *currentDestroyFinished = true;
    return;
  }
  queue->DestroyItems(items, std::move(delays), [finished = currentDestroyFinished] { *finished = true; });
}

bool WaitForListNull::KeepWaiting() {
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return static_cast<bool>(item); });
}

WaitWhileCollect::WaitWhileCollect() {
  if (const auto* flights = FlightsInPlay()) {
    // Flights without a target are not listed and so cannot hold the turn.
    for (const auto& flight : *flights)
      if (flight && flight->target) items.push_back(flight);
  }
}

bool WaitWhileCollect::KeepWaiting() {
  return std::any_of(items.begin(), items.end(), [](const auto& flight) { return static_cast<bool>(flight); });
}

// The handler keeps a pointer to this object, so the wait must stay at the same address while it
// is subscribed.
WaitForEvent::WaitForEvent(engine::Event<>& event) : subscription_(event.Add([this] { nextMove = true; })) {}

bool WaitForEvent::KeepWaiting() {
  if (!nextMove) return true;
  // Listening ends at the first poll after the event; nextMove stays true, so later polls also
  // return false.
  subscription_.Reset();
  return false;
}
