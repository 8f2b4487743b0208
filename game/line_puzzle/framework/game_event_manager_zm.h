#pragma once
// The line puzzle's event bus and its table of events. Bundles and packs travel as
// shared records, so a queued event keeps its argument alive until it is delivered.
#include <memory>

#include "game/line_puzzle/framework/event_manager_zm.h"

namespace game {

struct BundleInfoZM;
struct PackInfoZM;

class GameEventManagerZM : public EventManagerZM<GameEventManagerZM> {
 public:
  static constexpr const char* TYPE_NAME = "GameEventManagerZM";

  // One std::shared_ptr<BundleInfoZM>: the bundle screen changed bundle.
  static constexpr const char* EventId_BundleSelected = "BundleSelected";
  // One std::shared_ptr<PackInfoZM>: an open pack was clicked.
  static constexpr const char* EventId_PackSelected = "PackSelected";
  // One int, the move count: the board's level is solved.
  static constexpr const char* EventId_ActiveLevelCompleted = "ActiveLevelCompleted";
  // No arguments.
  static constexpr const char* EventId_LevelStarted = "LevelStarted";
  static constexpr const char* EventId_StarsIncreased = "StarsIncreased";

  EventDataTypesZM GetEventDataTypes() const override;
};

}  // namespace game
