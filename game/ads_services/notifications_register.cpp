/*
 * Reaches the reminders and the exit dialog through the weak `main` reference; when it is empty,
 * both steps are skipped, but HideApplication still sends the app to the background.
 */
#include "game/ads_services/notifications_register.h"

#include "game/ads_services/u_native_lib_notification.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/main.h"
#include "platform/services.h"

namespace game {

void NotificationsRegister::OnApplicationFocus(bool focus) {
  if (!focus) RegisterForNotifications();
}

void NotificationsRegister::RegisterForNotifications() {
  if (UNativeLibNotification* reminders = main ? main->m_AndroidNotification.get() : nullptr)
    reminders->ScheduleNotifications();
}

void NotificationsRegister::HideApplication() {
  if (hiding_) return;
  hiding_ = true;
  StartRoutine(IHideApplication());
}

engine::Routine NotificationsRegister::IHideApplication() {
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->HideForm();
  co_await engine::Seconds(HIDE_APPLICATION_DELAY);
  // Cleared before the app goes away, so that the exit can be confirmed again after the player
  // returns.
  hiding_ = false;
  platform::Services::Device().MoveTaskToBack();
}

}  // namespace game
