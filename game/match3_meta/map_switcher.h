#pragma once
// Which scene holds the map: "M3_Game_Static" when the asset "Scriptable/MapSwitcher"
// says staticMap, else "M3_Game". Every exit and reload unloads "M3_Game" by name, so the
// game's flow needs staticMap clear.
#include <string>

struct MapSwitcher {
  bool staticMap = false;

  static MapSwitcher Load();
  static std::string GetSceneName();
};
