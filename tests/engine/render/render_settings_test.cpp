/*
 * Changes the global render settings in one runtime, checks that they hold over several frames,
 * then starts a second runtime and expects the defaults again. The setters and getters are static,
 * so a value that survived the first runtime would show up in the second.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

TEST(RenderSettingsTest, ChangesLastForTheRuntimeAndTheNextStartsFromDefaults) {
  // A default-constructed value set is the yardstick, so the test need not repeat the default
  // numbers.
  const RenderSettingsValues defaults;
  {
    // The inner block destroys this runtime before the next one is created.
    TestRuntime rt;
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDensity(0.011f);
    RenderSettings::SetFogColor(Color::Rgb(200, 220, 255));
    RenderSettings::SetAmbientSkyColor(Color::Red());
    RenderSettings::SetAmbientEquatorColor(Color::Green());
    RenderSettings::SetAmbientGroundColor(Color::Blue());
    rt.Step(3);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.011f);
    EXPECT_EQ(RenderSettings::ambientLight(), Color::Red()) << "the flat ambient colour is the sky colour";
    EXPECT_EQ(RenderSettings::values().ambientGroundColor, Color::Blue());
  }
  TestRuntime next;
  EXPECT_EQ(RenderSettings::fog(), defaults.fog);
  EXPECT_EQ(RenderSettings::fogDensity(), defaults.fogDensity);
  EXPECT_EQ(RenderSettings::fogColor(), defaults.fogColor);
  EXPECT_EQ(RenderSettings::ambientSkyColor(), defaults.ambientSkyColor);
  EXPECT_EQ(RenderSettings::ambientEquatorColor(), defaults.ambientEquatorColor);
  EXPECT_EQ(RenderSettings::ambientGroundColor(), defaults.ambientGroundColor);
}

}  // namespace
}  // namespace engine
