#pragma once
// The map screen as the match-3 scene shows it: a winding road of level markers with
// their numbers and stars, the character, the background and the map camera; and the
// column of side buttons over it, each opening a popup by name.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

// Builds the map under `map` for `levels` levels; the map camera goes on `camera`.
void BuildLevelsMap(engine::GameObject* map, engine::GameObject* camera, int levels);
// The side column's button that gives coins for a video, on the map's "Canvas".
void AddVideoButtonMap(engine::GameObject* map);
// World position of level n's marker on the road.
engine::Vector3 MarkerPosition(int number);
// A button named `name` in the map's side column (the next place down), showing `picture`
// over `word`, that runs `tap`.
engine::Button* AddMapSideButton(engine::GameObject* map, const std::string& name, const std::string& word,
                                 const std::string& picture, std::function<void()> tap);
