/*
 * Runs the shared lives and timer of InitScriptM3 through the LifeClockM3 rules and writes the
 * results back. Update waits for the server date, counts the absence through CheckPassedTime, then
 * lets frame time drive the clock while startTimer is set. Enabling the label or resuming the
 * application clears startTimer, so the time since the saved DateOfExit is counted again.
 */
#include "game/match3_meta/lifes_add_counter_m3.h"

#include "engine/time/time.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/server_time_m3.h"

void LIFESAddCounterM3::Awake() { text = GetComponent<engine::Text>(); }

void LIFESAddCounterM3::Start() {
  if (InitScriptM3* economy = InitScriptM3::Instance.get()) TotalTimeForRestLife = economy->LifePeriod();
}

void LIFESAddCounterM3::OnEnable() { startTimer = false; }

LifeClockM3 LIFESAddCounterM3::Clock() const {
  const InitScriptM3* economy = InitScriptM3::Instance.get();
  return {InitScriptM3::lifes, economy ? economy->CapOfLife : 5, InitScriptM3::RestLifeTimer, TotalTimeForRestLife};
}

void LIFESAddCounterM3::Apply(const LifeClockM3& clock) {
  InitScriptM3::RestLifeTimer = clock.restLifeTimer;
  // The timer is stored before this exit, so it keeps running down even when no life falls due.
  if (clock.lifes == InitScriptM3::lifes) return;
  InitScriptM3* economy = InitScriptM3::Instance.get();
  if (!economy) return;
  if (clock.lifes >= economy->CapOfLife)
    economy->RestoreLifes();
  else
    economy->AddLife(clock.lifes - InitScriptM3::lifes);
}

void LIFESAddCounterM3::TimeCount(double tick) {
  LifeClockM3 clock = Clock();
  clock.TimeCount(tick);
  Apply(clock);
}

bool LIFESAddCounterM3::CheckPassedTime() {
  const engine::DateTime now = ServerTimeM3::CurrentDate();
  std::optional<engine::DateTime> exit = engine::DateTime::Parse(InitScriptM3::DateOfExit.value());
  // With no readable exit date the current one is used, so the absence counts as 0 seconds.
  if (!exit || exit->IsZero()) {
    InitScriptM3::DateOfExit = now.ToString();
    exit = now;
  }
  LifeClockM3 clock = Clock();
  const bool run = clock.CheckPassedTime((now - *exit).TotalSeconds());
  Apply(clock);
  // The time away is counted once: from here the frames run the clock.
  InitScriptM3::DateOfExit = now.ToString();
  return run;
}

void LIFESAddCounterM3::ResetTimer() { InitScriptM3::RestLifeTimer = TotalTimeForRestLife; }

void LIFESAddCounterM3::Update() {
  const InitScriptM3* economy = InitScriptM3::Instance.get();
  const int cap = economy ? economy->CapOfLife : 5;
  if (startTimer) {
    TimeCount(engine::Time::deltaTime());
  } else if (ServerTimeM3::Received() && InitScriptM3::lifes < cap && CheckPassedTime()) {
    startTimer = true;
    TimeCount(engine::Time::deltaTime());
  }
  if (!text) return;
  // Read after the clock has run, so a life gained in this frame already shows.
  const bool full = InitScriptM3::lifes >= cap;
  if (!full) text->SetEnabled(true);
  text->text = LifeTimerText(full, economy && economy->TotalTimeForRestLifeHours > 0, InitScriptM3::RestLifeTimer);
}

void LIFESAddCounterM3::MarkExit() {
  // Until the server date has come, the earlier exit date stays in place.
  if (ServerTimeM3::Received()) InitScriptM3::DateOfExit = ServerTimeM3::CurrentDate().ToString();
}

void LIFESAddCounterM3::OnApplicationPause(bool paused) {
  if (paused)
    MarkExit();
  else
    startTimer = false;
}

void LIFESAddCounterM3::OnApplicationQuit() { MarkExit(); }
