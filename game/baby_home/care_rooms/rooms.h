#pragma once
// The care rooms that share the baby's look code.
namespace game {

enum class Rooms { PlayroomRoom = 0, StrollerRoom = 1, DiaperRoom = 2 };

}  // namespace game
