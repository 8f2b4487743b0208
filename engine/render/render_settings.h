#pragma once
// Scene-wide lighting and fog of the current runtime. Every runtime starts from the
// defaults below; games change them and the hub puts its own back.
#include "engine/core/math.h"

namespace engine {

enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettingsValues {
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientSkyColor = Color::Rgb(54, 58, 66);
  Color ambientEquatorColor = Color::Rgb(29, 32, 34);
  Color ambientGroundColor = Color::Rgb(12, 11, 9);
  bool fog = false;
  Color fogColor = Color::Rgb(128, 128, 128);
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  // Linear fog, world units from the camera.
  float fogStartDistance = 0;
  float fogEndDistance = 300;
};

class RenderSettings {
 public:
  // All values at once (for a back-end).
  static const RenderSettingsValues& values();

  static AmbientMode ambientMode();
  static void SetAmbientMode(AmbientMode mode);
  static Color ambientSkyColor();
  static void SetAmbientSkyColor(const Color& c);
  static Color ambientEquatorColor();
  static void SetAmbientEquatorColor(const Color& c);
  static Color ambientGroundColor();
  static void SetAmbientGroundColor(const Color& c);
  // The flat ambient colour: another name for the sky colour.
  static Color ambientLight() { return ambientSkyColor(); }
  static void SetAmbientLight(const Color& c) { SetAmbientSkyColor(c); }
  static bool fog();
  static void SetFog(bool on);
  static Color fogColor();
  static void SetFogColor(const Color& c);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static float fogDensity();
  static void SetFogDensity(float density);
  static float fogStartDistance();
  static void SetFogStartDistance(float distance);
  static float fogEndDistance();
  static void SetFogEndDistance(float distance);
};

}  // namespace engine
