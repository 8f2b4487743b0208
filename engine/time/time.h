#pragma once
// The frame clock of the current runtime, in seconds. Inside a fixed step deltaTime
// is the fixed step's length.
namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  // 0 stops scaled time, scaled waits and fixed steps; negative values are taken as 0.
  static void SetTimeScale(float scale);
  static long frameCount();
  static float realtimeSinceStartup();
  // Scaled seconds since the active scene was built.
  static float timeSinceLevelLoad();
};

}  // namespace engine
