#include "game/match3_meta/boost_icon_m3.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

bool IsPreLevel(BoostType type) {
  return type == BoostType::Packages || type == BoostType::Stripes || type == BoostType::MulticolorCandy ||
         type == BoostType::Marmalade;
}

}  // namespace

void BoostIconM3::Awake() {
  Lock = gameObject()->FindChild("Lock");
  Indicator = gameObject()->FindChild("Indicator");
}

int BoostIconM3::BoostCount() const { return engine::Prefs::GetInt(std::string(BoostTypeName(type)), 0); }

bool BoostIconM3::IsLocked() const { return Lock && Lock->activeSelf(); }

void BoostIconM3::LockBoost() {
  if (Lock) Lock->SetActive(true);
  if (Indicator) Indicator->SetActive(false);
}

void BoostIconM3::UnLockBoost() {
  if (Lock) Lock->SetActive(false);
  if (Indicator) Indicator->SetActive(true);
}

void BoostIconM3::ActivateBoost() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager || manager->tutorialTime) return;
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->click);
  if (checkOn || manager->activatedBoost.get() == this) {
    UnCheckBoost();
    return;
  }
  const GameStateM3 state = manager->gameStatus();
  if (IsLocked() || (state != GameStateM3::Map && state != GameStateM3::Playing)) return;
  // An empty stock opens the boost shop, which comes with the menus.
  if (BoostCount() <= 0) return;
  if (IsPreLevel(type)) {
    Check(true);
  } else if (!manager->dragBlocked) {
    // While the board is busy the tap is let go: a tick would arm nothing.
    manager->SetActivatedBoost(this);
  }
}

void BoostIconM3::Check(bool checkIt) {
  checkOn = checkIt && type != BoostType::ExtraMoves;
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager) return;
  switch (type) {
    case BoostType::Packages:
      manager->BoostPackage = checkIt ? 2 : 0;
      break;
    case BoostType::Stripes:
      manager->BoostStriped = checkIt ? 2 : 0;
      break;
    case BoostType::MulticolorCandy:
      manager->BoostColorfullBomb = checkIt ? 1 : 0;
      break;
    case BoostType::Marmalade:
      manager->BoostMarmalade = checkIt ? 1 : 0;
      break;
    default:
      break;
  }
}

void BoostIconM3::InitBoost() {
  checkOn = false;
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get())
    manager->BoostColorfullBomb = manager->BoostPackage = manager->BoostStriped = manager->BoostMarmalade = 0;
}

void BoostIconM3::UnCheckBoost() {
  checkOn = false;
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager) return;
  if (manager->gameStatus() == GameStateM3::Map) {
    Check(false);
    return;
  }
  manager->activatedBoost.reset();
  manager->UnLockBoosts();
}
