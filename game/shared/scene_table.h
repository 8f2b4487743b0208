#pragma once
// Registers every scene of the game under its build index and name.
namespace game {

void RegisterScenes();

}  // namespace game
