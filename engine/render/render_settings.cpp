/*
 * Keeps one set of lighting and fog values for each runtime and reads or writes it through static
 * accessors. Each accessor goes through V(), which looks up the current runtime's service, so
 * switching runtimes switches the whole set. Setters store what they are given without checking
 * ranges.
 */
#include "engine/render/render_settings.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {
struct RenderSettingsState : Service {
  RenderSettingsValues values;
};
// Needs a current runtime, as the pointer is used without a test.
RenderSettingsValues& V() { return Runtime::Current()->GetService<RenderSettingsState>().values; }
}  // namespace

// Returns the live values, not a snapshot: later setter calls show through the reference.
const RenderSettingsValues& RenderSettings::values() { return V(); }

AmbientMode RenderSettings::ambientMode() { return V().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { V().ambientMode = mode; }
Color RenderSettings::ambientSkyColor() { return V().ambientSkyColor; }
// SetAmbientLight also writes here, so the flat and sky colours are one value.
void RenderSettings::SetAmbientSkyColor(const Color& c) { V().ambientSkyColor = c; }
Color RenderSettings::ambientEquatorColor() { return V().ambientEquatorColor; }
void RenderSettings::SetAmbientEquatorColor(const Color& c) { V().ambientEquatorColor = c; }
Color RenderSettings::ambientGroundColor() { return V().ambientGroundColor; }
void RenderSettings::SetAmbientGroundColor(const Color& c) { V().ambientGroundColor = c; }
bool RenderSettings::fog() { return V().fog; }
void RenderSettings::SetFog(bool on) { V().fog = on; }
Color RenderSettings::fogColor() { return V().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { V().fogColor = c; }
FogMode RenderSettings::fogMode() { return V().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { V().fogMode = mode; }
float RenderSettings::fogDensity() { return V().fogDensity; }
void RenderSettings::SetFogDensity(float density) { V().fogDensity = density; }
float RenderSettings::fogStartDistance() { return V().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { V().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return V().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { V().fogEndDistance = distance; }

}  // namespace engine
