#pragma once
// The lives label, which also runs the lives' regeneration while it is shown: once the
// server date has come and lives are short, the time away since the last exit is
// counted, then the clock runs with the frames.
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/match3_meta/life_clock_m3.h"

class LIFESAddCounterM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> text;
  float TotalTimeForRestLife = 900;  // seconds per life; the economy's period from the first frame
  bool startTimer = false;

  bool CheckPassedTime();
  void TimeCount(double tick);
  void ResetTimer();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The economy's values as the clock's rules take them, and back.
  LifeClockM3 Clock() const;
  void Apply(const LifeClockM3& clock);
  void MarkExit();
};
