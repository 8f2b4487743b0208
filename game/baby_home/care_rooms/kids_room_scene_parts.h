#pragma once
// The parts of the kids room's scene, each built by its own file: the toys with their
// cameras and control panels, and the style dialog with its lists.
#include "engine/core/game_object.h"

namespace game {

class EventManagerKidRoom;
class KidsRoomManager;
class MainKidsRoom;
class PlayroomStyleManager;

namespace kids_room {

// Where the baby sits down at the foot of the slide (world units, on the floor).
inline constexpr float FLOOR_LEVEL = 1.068851f;

// The four toys, each managed by the root's (or the carousel's own) manager, with one
// camera and one control panel under `canvas` per toy in the manager's lists.
void BuildToys(engine::GameObject* root, engine::GameObject* canvas, KidsRoomManager& manager,
               EventManagerKidRoom& events);
// The style dialog: the title or the locked notice, the walls and floors tabs and lists.
engine::GameObject* BuildStyleDialog(engine::GameObject* canvas, PlayroomStyleManager& styles,
                                     EventManagerKidRoom& events);

}  // namespace kids_room
}  // namespace game
