#pragma once
// Device calls: the model name, runtime permissions, vibration, sending the app to the
// background and keeping the screen on. The permission answer arrives on the main
// thread on a later frame.
#include <functional>
#include <string>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;
  // As the device reports it; callers lower-case it for comparisons.
  virtual std::string ModelName() const = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission, std::function<void(bool granted)> answered) = 0;
  virtual void Vibrate() = 0;
  // The app goes to the background with its state intact; it is not closed.
  virtual void MoveTaskToBack() = 0;
  virtual void SetScreenNeverSleep(bool neverSleep) = 0;
};

}  // namespace platform
