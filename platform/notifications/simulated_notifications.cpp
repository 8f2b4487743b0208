/*
 * Keeps channels and two lists of notifications, waiting and displayed, and moves entries from the
 * first to the second when their fire time comes. Send only adds to the waiting list, and only for
 * a registered channel; Fire does the moving, from the PreUpdate hook, at construction and before
 * either list is read. Changes are written as one JSON document that Load reads back at the next
 * start, so the ToJson functions and their parsing partners must agree on the keys. Without a data
 * folder the same steps run in memory alone.
 */
#include "platform/notifications/simulated_notifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/paths.h"
#include "engine/time/clock.h"

namespace platform {

using nlohmann::json;

namespace {

// Load accepts this number alone, so raising it makes files already written count as unreadable.
constexpr int REMINDERS_FILE_VERSION = 1;

json ToJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", c.importance},
          {"showsBadge", c.showsBadge},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"lockScreenVisibility", c.lockScreenVisibility}};
}

// at() throws on a missing key and get() on a value it cannot convert; Load catches both and takes
// nothing from the document.
NotificationChannel ChannelFromJson(const json& j) {
  NotificationChannel c;
  c.id = j.at("id").get<std::string>();
  c.name = j.at("name").get<std::string>();
  c.description = j.at("description").get<std::string>();
  c.importance = j.at("importance").get<int>();
  c.showsBadge = j.at("showsBadge").get<bool>();
  c.enableLights = j.at("enableLights").get<bool>();
  c.enableVibration = j.at("enableVibration").get<bool>();
  c.lockScreenVisibility = j.at("lockScreenVisibility").get<int>();
  return c;
}

// The fire time is kept in ticks so a restart gives back exactly the time that was set.
json ToJson(const ScheduledNotification& s) {
  const Notification& n = s.notification;
  return {{"id", s.id},
          {"channelId", s.channelId},
          {"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon},
          {"fireTicks", n.fireTime.Ticks()},
          {"style", n.style},
          {"number", n.number},
          {"autoCancel", n.autoCancel}};
}

ScheduledNotification NotificationFromJson(const json& j) {
  ScheduledNotification s;
  s.id = j.at("id").get<int>();
  s.channelId = j.at("channelId").get<std::string>();
  Notification& n = s.notification;
  n.title = j.at("title").get<std::string>();
  n.text = j.at("text").get<std::string>();
  n.smallIcon = j.at("smallIcon").get<std::string>();
  n.largeIcon = j.at("largeIcon").get<std::string>();
  n.fireTime = engine::DateTime::FromTicks(j.at("fireTicks").get<std::int64_t>());
  n.style = j.at("style").get<int>();
  n.number = j.at("number").get<int>();
  n.autoCancel = j.at("autoCancel").get<bool>();
  return s;
}

template <class T, class F>
std::vector<T> ListFromJson(const json& j, F parse) {
  std::vector<T> list;
  for (const json& item : j.get_ref<const json::array_t&>()) list.push_back(parse(item));
  return list;
}

}  // namespace

SimulatedNotifications::SimulatedNotifications(engine::Runtime& runtime)
    : hook_(runtime.AddHook(engine::Phase::PreUpdate, [this] { Fire(); })) {
  const auto folder = engine::Paths::persistentDataPath();
  if (!folder.empty()) file_.emplace(folder / FILE_NAME);
  // The file has to be read before Fire, which then displays what fell due while the game was not
  // running.
  Load();
  Fire();
}

SimulatedNotifications& SimulatedNotifications::Current() {
  return engine::Runtime::Current()->GetService<SimulatedNotifications>();
}

void SimulatedNotifications::Load() {
  if (!file_) return;
  const json document = file_->Load();
  if (document.empty()) return;
  try {
    if (document.at("version").get<int>() != REMINDERS_FILE_VERSION) throw std::runtime_error("unknown version");
    // All parts are parsed into locals first, so a throw halfway leaves the members as they were,
    // not a mix of old and new.
    auto channels = ListFromJson<NotificationChannel>(document.at("channels"), ChannelFromJson);
    auto scheduled = ListFromJson<ScheduledNotification>(document.at("scheduled"), NotificationFromJson);
    auto displayed = ListFromJson<ScheduledNotification>(document.at("displayed"), NotificationFromJson);
    const int next_id = document.at("nextId").get<int>();
    channels_ = std::move(channels);
    scheduled_ = std::move(scheduled);
    displayed_ = std::move(displayed);
    next_id_ = next_id;
  } catch (const std::exception& e) {
    file_->KeepAside(std::string("not a notification schedule: ") + e.what());
  }
}

void SimulatedNotifications::Save() {
  if (!file_) return;
  json channels = json::array();
  for (const auto& c : channels_) channels.push_back(ToJson(c));
  json scheduled = json::array();
  for (const auto& s : scheduled_) scheduled.push_back(ToJson(s));
  json displayed = json::array();
  for (const auto& s : displayed_) displayed.push_back(ToJson(s));
  // nextId is kept so that a restart does not hand out again the ids that loaded notifications
  // hold.
  file_->Save({{"version", REMINDERS_FILE_VERSION},
               {"nextId", next_id_},
               {"channels", std::move(channels)},
               {"scheduled", std::move(scheduled)},
               {"displayed", std::move(displayed)}});
}

void SimulatedNotifications::Fire() {
  const engine::DateTime now = engine::Clock::Now();
  // Waiting entries move to the front and due ones to the back, each group in its old order. At
  // 12:00, entries for 11:00, 13:00 and 12:00 become 13:00, then 11:00 and 12:00, and due points
  // to 11:00; a time equal to now counts as due.
  auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                   [&](const ScheduledNotification& s) { return s.notification.fireTime > now; });
  // Returning here keeps the hook from writing the file when nothing has changed.
  if (due == scheduled_.end()) return;
  displayed_.insert(displayed_.end(), due, scheduled_.end());
  scheduled_.erase(due, scheduled_.end());
  Save();
}

void SimulatedNotifications::RegisterChannel(const NotificationChannel& channel) {
  log_.Record("RegisterChannel", {channel.id, channel.name, channel.description, std::to_string(channel.importance)});
  // The id decides: a known one is overwritten in its place, a new one goes to the end.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  Save();
}

void SimulatedNotifications::CancelAllScheduled() {
  log_.Record("CancelAllScheduled");
  scheduled_.clear();
  Save();
}

void SimulatedNotifications::CancelAllDisplayed() {
  log_.Record("CancelAllDisplayed");
  displayed_.clear();
  Save();
}

int SimulatedNotifications::Send(const Notification& notification, const std::string& channelId) {
  log_.Record("Send", {channelId, notification.text, notification.fireTime.ToString()});
  // Checked before the id is taken, so a refused call uses up no number.
  if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; })) {
    engine::Log::Error("notifications: no channel '" + channelId + "' is registered; \"" + notification.text +
                       "\" not scheduled");
    return -1;
  }
  const int id = next_id_++;
  // A fire time already past is accepted too; the next Fire displays it.
  scheduled_.push_back({id, channelId, notification});
  Save();
  return id;
}

std::vector<ScheduledNotification> SimulatedNotifications::Scheduled() {
  Fire();
  // A copy is sorted, so scheduled_ stays in the order of sending; equal times keep that order in
  // the answer.
  auto list = scheduled_;
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.notification.fireTime < b.notification.fireTime; });
  return list;
}

std::vector<ScheduledNotification> SimulatedNotifications::Displayed() {
  Fire();
  return displayed_;
}

}  // namespace platform
