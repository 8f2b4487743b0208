#pragma once
// The match-3 game's scenes: the hub's scene 8, which only loads the game's own scene,
// and "M3_Game": the board's scene with the language tables, the server date, the kit
// hooks, the music, the screens' sounds, the levels map and the hub link; and
// "M3_Game_Static", the same with the static map in place of the road.
#include "engine/core/scene.h"

void BuildM3CandorelScene(engine::Scene& scene);
void BuildM3Scene(engine::Scene& scene);
void BuildM3StaticScene(engine::Scene& scene);

inline constexpr int M3_STATIC_BUILD_INDEX = 10;
