#pragma once
// The match-3 game's link to the hub, once per load of "M3_Game": the hub's loading
// screen goes, later loads of a visit ask for an interstitial, and the label shows the
// baby's coins of this visit as they come (0 with no hub to credit them). Each hub lookup
// tests for absence, so the game runs alone.
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {
class ValuesSceneGame;
}

class MainM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> textBabyCoins;

  void HideLoading();
  void ShowAds();
  void UpdateTextBabyCoins();

  void Start() override;
  void Update() override { UpdateTextBabyCoins(); }

 private:
  engine::WeakRef<game::ValuesSceneGame> values_;
};

// The root of the hub's scene 8: it loads "M3_Game" next to itself.
class M3CandorelLoader : public engine::Behaviour {
 public:
  void Awake() override;
};
