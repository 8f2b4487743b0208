/*
 * Supplies the table against which the bus checks an event's arguments by count and exact type; a
 * raw pack pointer, for example, is refused.
 */
#include "game/line_puzzle/framework/game_event_manager_zm.h"

namespace game {

EventDataTypesZM GameEventManagerZM::GetEventDataTypes() const {
  static const EventDataTypesZM TABLE = {
      {EventId_BundleSelected, {typeid(std::shared_ptr<BundleInfoZM>)}},
      {EventId_PackSelected, {typeid(std::shared_ptr<PackInfoZM>)}},
      {EventId_ActiveLevelCompleted, {typeid(int)}},
      {EventId_LevelStarted, {}},
      {EventId_StarsIncreased, {}},
  };
  return TABLE;
}

}  // namespace game
