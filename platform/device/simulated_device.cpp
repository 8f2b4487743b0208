/*
 * Stands in for a phone's device features: requests and actions are recorded in log_, and some
 * also reach the engine or the game window. A permission request takes its answer from answers_,
 * then from grant_by_default_, and a grant enters granted_ when the posted reply runs.
 */
#include "platform/device/simulated_device.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/resources/settings.h"
#include "platform/common/main_thread_dispatcher.h"
#include "platform/device/window_to_back.h"

namespace platform {

using engine::Settings;

SimulatedDevice::SimulatedDevice(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      model_(Settings::GetString("platform.device.model")),
      grant_by_default_(Settings::GetBool("platform.device.grantByDefault", true)) {
  if (model_.empty()) model_ = HostModelName();
  // A headless run keeps the hook empty, so MoveTaskToBack only records the call unless
  // SetMoveToBackHook supplies one.
  if (!runtime.backend().IsHeadless()) move_to_back_ = [] { MinimiseGameWindow(); };
  const nlohmann::json listed =
      Settings::root().value(nlohmann::json::json_pointer("/platform/device/permissions"), nlohmann::json::object());
  // Entries that are not booleans are skipped, so those permissions fall back to
  // grant_by_default_.
  if (listed.is_object())
    for (const auto& [name, grant] : listed.items())
      if (grant.is_boolean()) answers_[name] = grant.get<bool>();
}

SimulatedDevice& SimulatedDevice::Current() { return engine::Runtime::Current()->GetService<SimulatedDevice>(); }

std::string SimulatedDevice::HostModelName() {
  std::ifstream in("/sys/class/dmi/id/product_name");
  std::string name;
  // A missing or unreadable file leaves name empty, which ends as "desktop".
  std::getline(in, name);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
  return name.empty() ? "desktop" : name;
}

void SimulatedDevice::RequestPermission(const std::string& permission, std::function<void(bool granted)> answered) {
  log_.Record("RequestPermission", {permission});
  auto it = answers_.find(permission);
  // Decided at the call, while HasPermission changes only once the reply runs. A permission
  // already granted stays granted, even if SetPermissionAnswer later says false.
  const bool grant = HasPermission(permission) || (it != answers_.end() ? it->second : grant_by_default_);
  dispatcher_.Post([this, permission, grant, answered = std::move(answered)] {
    if (grant) granted_.insert(permission);
    if (answered) answered(grant);
  });
}

void SimulatedDevice::Vibrate() { log_.Record("Vibrate"); }

void SimulatedDevice::MoveTaskToBack() {
  log_.Record("MoveTaskToBack");
  if (move_to_back_) move_to_back_();
}

void SimulatedDevice::SetScreenNeverSleep(bool neverSleep) {
  log_.Record("SetScreenNeverSleep", {neverSleep ? "true" : "false"});
  engine::Screen::SetNeverSleep(neverSleep);
}

}  // namespace platform
