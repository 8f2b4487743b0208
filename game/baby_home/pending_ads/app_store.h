#pragma once
// The build's store kind and its links.
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class Main;

class AppStore : public engine::Behaviour {
 public:
  enum class StoresList { Default = 0, AmazonAppStore = 1, HuaweiAppGallery = 2 };

  void Initialize(Main* m) { main = m; }
  bool CheckForDefaultStore() const { return store == StoresList::Default; }

  engine::WeakRef<Main> main;
  StoresList store = StoresList::Default;
};

}  // namespace game
