#pragma once
// How a care room reaches the hub: only through the hub's named objects, each tested for
// absence, so a room started alone runs and its way home does nothing.
#include "engine/core/game_object.h"

namespace game {

// The component on the active object named `objectName`, or nullptr.
template <class T>
T* ComponentOnObject(const char* objectName) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  return object ? object->GetComponent<T>() : nullptr;
}

class CharacterValues;
class RoomCoinCounter;

// Takes the hub's loading screen down through "Class_Object".
void HideHubLoading();
// The hub's baby values through "Class_Object", or nullptr.
CharacterValues* FindHubCharacterValues();
// Back to the hub through "Game_Switcher", crediting `coins`.
void GoHome(int coins);
// Back to the hub handing over the counted coins: read, reset, CloseTheGame(count).
// Without a hub the count stays.
void GoHomeWithCoins(RoomCoinCounter* counter);

}  // namespace game
