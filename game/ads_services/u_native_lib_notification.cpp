#include "game/ads_services/u_native_lib_notification.h"

#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/ads_services/local_time.h"
#include "platform/services.h"

namespace game {

void UNativeLibNotification::ScheduleNotifications() {
  platform::Notifications& notifications = platform::Services::Notifications();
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
  SendNotification(TEXT_BONUS_ROOM, 1);
  SendNotification(TEXT_FREE_CARD, 24);
  for (int hours : RANDOM_TEXT_HOURS)
    SendNotification(notifyText[engine::Random::Range(0, static_cast<int>(notifyText.size()))], hours);
}

void UNativeLibNotification::SendNotification(const char* text, int hours) {
  platform::Notification notification;
  notification.title = notifyAppName;
  notification.text = text;
  notification.smallIcon = SMALL_ICON;
  notification.largeIcon = LARGE_ICON;
  notification.fireTime = LocalTimeAfter(engine::Clock::Now(), engine::TimeSpan::FromHours(hours));
  notification.style = 0;
  notification.number = 1;
  notification.autoCancel = true;
  platform::Services::Notifications().Send(notification, channelId);
}

}  // namespace game
