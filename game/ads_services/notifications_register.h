#pragma once
// On "Ads": reschedules the reminders each time the app loses focus or quits, and sends
// the app to the background when the player confirms the exit dialog.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace game {

class Main;

class NotificationsRegister : public engine::Behaviour {
 public:
  // From the start of the exit dialog's close to the app going to the background.
  static constexpr float HIDE_APPLICATION_DELAY = 0.7f;

  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override { RegisterForNotifications(); }

  void RegisterForNotifications();
  // Closes the exit dialog; the app goes to the background with its state intact.
  void HideApplication();

  engine::WeakRef<Main> main;

 private:
  engine::Routine IHideApplication();

  // A second confirmation while the dialog closes sends the app away only once.
  bool hiding_ = false;
};

}  // namespace game
