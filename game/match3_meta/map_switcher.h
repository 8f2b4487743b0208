#pragma once
// Which scene holds the map: "M3_Game_Static" when the asset "Scriptable/MapSwitcher"
// says staticMap, else "M3_Game". Exits and reloads unload whichever of the two is
// loaded, so neither is left behind when the setting sends the game to the other.
#include <string>

struct MapSwitcher {
  bool staticMap = false;

  static MapSwitcher Load();
  static std::string GetSceneName();
  static void UnloadGameScene();
};
