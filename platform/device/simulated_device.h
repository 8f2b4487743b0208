#pragma once
// The device as the desktop build has it. Settings: platform.device.model (empty: the
// host's model), platform.device.permissions ({"name": answer}), and
// platform.device.grantByDefault (true) for permissions not listed.
#include <functional>
#include <map>
#include <set>

#include "engine/core/runtime.h"
#include "platform/common/call_log.h"
#include "platform/device/device.h"

namespace platform {

class MainThreadDispatcher;

class SimulatedDevice : public Device, public engine::Service {
 public:
  explicit SimulatedDevice(engine::Runtime& runtime);

  static SimulatedDevice& Current();

  std::string ModelName() const override { return model_; }
  bool HasPermission(const std::string& permission) const override { return granted_.count(permission) > 0; }
  void RequestPermission(const std::string& permission, std::function<void(bool granted)> answered) override;
  void Vibrate() override;
  void MoveTaskToBack() override;
  void SetScreenNeverSleep(bool neverSleep) override;

  // What the player answers when asked for `permission` from now on.
  void SetPermissionAnswer(const std::string& permission, bool grant) { answers_[permission] = grant; }
  void SetModelName(std::string model) { model_ = std::move(model); }
  // Called by MoveTaskToBack; a window build minimises its window.
  void SetMoveToBackHook(std::function<void()> hook) { move_to_back_ = std::move(hook); }

  int vibrations() const { return log_.Count("Vibrate"); }
  CallLog& callLog() { return log_; }

  // The host's model name (the DMI product name), or "desktop".
  static std::string HostModelName();

 private:
  MainThreadDispatcher& dispatcher_;
  CallLog log_;
  std::string model_;
  std::map<std::string, bool> answers_;
  std::set<std::string> granted_;
  std::function<void()> move_to_back_;
  bool grant_by_default_;
};

}  // namespace platform
