#pragma once
// Where the map reads and stores the stars of each level: by default the preference store
// under "Level.{0:000}.StarsCount"; tests and tools may put another store in its place.
#include <string>

class IMapProgressManager {
 public:
  virtual ~IMapProgressManager() = default;
  // 0 when the level has none stored.
  virtual int LoadLevelStarsCount(int level) = 0;
  virtual void SaveLevelStarsCount(int level, int stars) = 0;
  virtual void ClearLevelProgress(int level) = 0;
};

class PlayerPrefsMapProgressManager : public IMapProgressManager {
 public:
  static std::string GetLevelKey(int level);
  int LoadLevelStarsCount(int level) override;
  void SaveLevelStarsCount(int level, int stars) override;
  void ClearLevelProgress(int level) override;
};
