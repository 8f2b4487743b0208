#pragma once
// A component that keeps its state in the preference store.
namespace game {

class ILoadSavePrefs {
 public:
  virtual ~ILoadSavePrefs() = default;
  virtual void LoadPrefs() = 0;
  virtual void SavePrefs() = 0;
};

}  // namespace game
