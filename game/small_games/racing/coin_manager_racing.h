#pragma once
// The purse of racing coins, earned from gold and spent on cars; never the baby's coins.
// Its object also holds the gold pieces waiting in the pool.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/runtime_value.h"

namespace game::Kestrum {

class CoinManagerRacing : public engine::Behaviour {
 public:
  static constexpr const char* PPK_COINS = "KESTRUM_RACING_COINS";

  static inline engine::RuntimeRef<CoinManagerRacing> Instance;
  static inline engine::RuntimeValue<engine::Event<int>> CoinsUpdated;

  int initialCoins = 0;

  int Coins() const { return _coins; }

  void Awake() override;
  void Start() override;

  void Reset();
  void AddCoins(int amount);
  // No floor: the caller checks the price first.
  void RemoveCoins(int amount);

 private:
  void Store();
  int _coins = 0;
  bool duplicate_ = false;
};

}  // namespace game::Kestrum
