#include "game/match3_meta/init_script_m3.h"

#include <algorithm>

#include "engine/prefs/prefs.h"

void InitScriptM3::Awake() {
  Instance = this;
  DateOfExit = engine::Prefs::GetString("DateOfExit", "");
  lifes = engine::Prefs::GetInt("Lifes", 0);
  Gems = engine::Prefs::GetInt("Gems", 0);
}

void InitScriptM3::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void InitScriptM3::StoreLives() {
  engine::Prefs::SetInt("Lifes", lifes);
  engine::Prefs::Save();
}

void InitScriptM3::AddLife(int count) {
  lifes = std::min(lifes + count, CapOfLife);
  StoreLives();
}

void InitScriptM3::SpendLife(int count) {
  lifes = std::max(lifes - count, 0);
  StoreLives();
}

void InitScriptM3::RestoreLifes() {
  lifes = CapOfLife;
  StoreLives();
}

void InitScriptM3::AddGems(int count) {
  Gems += count;
  engine::Prefs::SetInt("Gems", Gems);
  engine::Prefs::Save();
}

void InitScriptM3::SpendBoost(BoostType type) {
  const std::string key(BoostTypeName(type));
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) - 1);
  engine::Prefs::Save();
}

void InitScriptM3::delayedCall(float seconds, std::function<void()> action) {
  if (isActiveAndEnabled()) StartRoutine(DelayedCall(seconds, std::move(action)));
}

engine::Routine InitScriptM3::DelayedCall(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  if (action) action();
}
