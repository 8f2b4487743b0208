#pragma once
// Notifications as the desktop build has them: the channels, the schedule and the
// displayed list live in "notifications.json" in the persistent data folder, so they
// outlive the app as on a phone. Every change is saved at once.
#include <optional>

#include "engine/core/runtime.h"
#include "platform/common/call_log.h"
#include "platform/common/json_file.h"
#include "platform/notifications/notifications.h"

namespace platform {

class SimulatedNotifications : public Notifications, public engine::Service {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";

  explicit SimulatedNotifications(engine::Runtime& runtime);
  SimulatedNotifications(const SimulatedNotifications&) = delete;
  SimulatedNotifications& operator=(const SimulatedNotifications&) = delete;

  static SimulatedNotifications& Current();

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  int Send(const Notification& notification, const std::string& channelId) override;
  std::vector<ScheduledNotification> Scheduled() override;
  std::vector<ScheduledNotification> Displayed() override;

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  CallLog& callLog() { return log_; }

 private:
  // Moves every notification whose time has come to the displayed list.
  void Fire();
  void Load();
  void Save();

  engine::Subscription hook_;
  std::optional<JsonFile> file_;  // none without a data folder
  CallLog log_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::vector<ScheduledNotification> displayed_;
  int next_id_ = 1;
};

}  // namespace platform
