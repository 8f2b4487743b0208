/*
 * Rebuilds the whole set of reminders in one pass: register the channel, cancel the old ones, then
 * send the new ones through SendNotification, which fills in the shared look and the fire time.
 */
#include "game/ads_services/u_native_lib_notification.h"

#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/ads_services/local_time.h"
#include "platform/services.h"

namespace game {

void UNativeLibNotification::ScheduleNotifications() {
  platform::Notifications& notifications = platform::Services::Notifications();
  // Registered before anything is sent, because each Send below names this channel by its id.
  notifications.RegisterChannel({.id = channelId,
                                 .name = channelName,
                                 .description = "Generic notifications",
                                 .importance = 4,
                                 .showsBadge = false,
                                 .enableLights = false,
                                 .enableVibration = false,
                                 .lockScreenVisibility = 0});
  notifications.CancelAllScheduled();
  notifications.CancelAllDisplayed();
  // All eight counted from the same moment.
  const engine::DateTime now = engine::Clock::Now();
  SendNotification(now, TEXT_BONUS_ROOM, 1);
  SendNotification(now, TEXT_FREE_CARD, 24);
  // The text is drawn separately for each hour, so the same one can come up more than once.
  for (int hours : RANDOM_TEXT_HOURS)
    SendNotification(now, notifyText[engine::Random::Range(0, static_cast<int>(notifyText.size()))], hours);
}

void UNativeLibNotification::SendNotification(engine::DateTime now, const char* text, int hours) {
  platform::Notification notification;
  notification.title = notifyAppName;
  notification.text = text;
  notification.smallIcon = SMALL_ICON;
  notification.largeIcon = LARGE_ICON;
  // Counts real hours: 24 h from 10:00 on the day before clocks go forward gives 11:00, not 10:00.
  notification.fireTime = LocalTimeAfter(now, engine::TimeSpan::FromHours(hours));
  notification.style = 0;
  notification.number = 1;
  notification.autoCancel = true;
  platform::Services::Notifications().Send(notification, channelId);
}

}  // namespace game
