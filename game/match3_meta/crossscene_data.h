#pragma once
// Values of the match-3 game that outlive a reload of its scene, for the whole run.
struct CrosssceneData {
  // Open the stored level's pre-level popup once the map's walk reaches it.
  static inline bool openNextLevel = false;
  // Set on every won level and never cleared during a run; the map replays its walk.
  static inline bool win = false;
  // The number of levels; 0 until set.
  static inline int totalLevels = 0;
  // Levels started in this run.
  static inline int passLevelCounter = 0;
};
