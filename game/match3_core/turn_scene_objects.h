#pragma once
// The objects of the match-3 scene the turn loop and the boosts use: the score canvas,
// the praise words and the no-move banner, the in-play boost buttons, the move finder
// and the limit counter.
class LevelManagerM3;
namespace engine {
class GameObject;
}

void AddTurnSceneObjects(LevelManagerM3& manager, engine::GameObject* level);
