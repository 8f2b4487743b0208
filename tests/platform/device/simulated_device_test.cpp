/*
 * Exercises the simulated device: permission requests, the model name, and the vibration,
 * background and screen calls. Permission answers are chosen in advance, by setter or by settings,
 * and arrive through a callback once a frame is stepped, while the other calls take effect at
 * once. Each test has its own runtime, created before the device is fetched.
 */
#include <nlohmann/json.hpp>

#include "platform/device/simulated_device.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/resources/settings.h"
#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

constexpr const char* MICROPHONE = "android.permission.RECORD_AUDIO";
constexpr const char* NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

TEST(SimulatedDeviceTest, PermissionIsAnsweredOnALaterFrameAsConfigured) {
  engine::TestRuntime rt;
  auto& device = SimulatedDevice::Current();
  ASSERT_EQ(&Services::Device(), &device);
  device.SetPermissionAnswer(MICROPHONE, false);
  std::vector<std::string> answers;
  auto ask = [&](const char* permission) {
    // The permission is captured by value because the answer comes after this lambda has returned,
    // when its parameter is gone. The answers vector belongs to the test body and is still alive
    // then.
    device.RequestPermission(permission, [&, permission](bool granted) {
      answers.push_back(std::string(permission) + (granted ? " granted" : " refused"));
    });
  };
  ask(MICROPHONE);
  // No answer was set for this permission, so it shows the default, which is to grant.
  ask(NOTIFICATIONS);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(device.HasPermission(NOTIFICATIONS)) << "granted before the answer";
  rt.Step();
  EXPECT_EQ(answers,
            (std::vector<std::string>{std::string(MICROPHONE) + " refused", std::string(NOTIFICATIONS) + " granted"}));
  EXPECT_FALSE(device.HasPermission(MICROPHONE));
  EXPECT_TRUE(device.HasPermission(NOTIFICATIONS));

  // Asked again after a refusal, the player may now agree.
  device.SetPermissionAnswer(MICROPHONE, true);
  ask(MICROPHONE);
  rt.Step();
  EXPECT_TRUE(device.HasPermission(MICROPHONE));
}

TEST(SimulatedDeviceTest, PermissionAnswersAndModelComeFromSettings) {
  engine::TestRuntime rt;
  // The two refusals have different causes: the microphone has its own entry, while notifications
  // have none and fall back to grantByDefault. A grant from either would raise the counter above
  // 0.
  engine::Settings::Set("platform.device.permissions", {{MICROPHONE, false}});
  engine::Settings::Set("platform.device.grantByDefault", false);
  engine::Settings::Set("platform.device.model", "Tablet X10");
  auto& device = SimulatedDevice::Current();
  EXPECT_EQ(device.ModelName(), "Tablet X10");
  int granted = 0;
  device.RequestPermission(MICROPHONE, [&](bool g) { granted += g; });
  device.RequestPermission(NOTIFICATIONS, [&](bool g) { granted += g; });
  rt.Step();
  EXPECT_EQ(granted, 0);
}

TEST(SimulatedDeviceTest, ModelDefaultsToTheHost) {
  engine::TestRuntime rt;
  // With no model set in the settings, the name falls back to the one read from the host.
  EXPECT_EQ(SimulatedDevice::Current().ModelName(), SimulatedDevice::HostModelName());
  EXPECT_FALSE(SimulatedDevice::HostModelName().empty());
}

TEST(SimulatedDeviceTest, VibrationBackgroundAndScreenCallsAreRecordedAndForwarded) {
  engine::TestRuntime rt;
  auto& device = SimulatedDevice::Current();
  int moved = 0;
  device.SetMoveToBackHook([&] { ++moved; });
  device.Vibrate();
  device.MoveTaskToBack();
  device.SetScreenNeverSleep(true);
  EXPECT_EQ(device.vibrations(), 1);
  EXPECT_EQ(moved, 1);
  EXPECT_TRUE(engine::Screen::neverSleep());
  device.SetScreenNeverSleep(false);
  EXPECT_FALSE(engine::Screen::neverSleep());
  // The log keeps call order and repeats, so switching the screen setting on and off leaves two
  // entries.
  EXPECT_EQ(device.callLog().Names(),
            (std::vector<std::string>{"Vibrate", "MoveTaskToBack", "SetScreenNeverSleep", "SetScreenNeverSleep"}));
}

}  // namespace
}  // namespace platform
