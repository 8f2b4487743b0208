#pragma once
// Reminder notifications on "Ads": each time it runs, every reminder scheduled or shown
// before is cancelled and eight new ones are sent, counted from now: the bonus room at
// 1 h, the free card at 24 h, and six texts drawn at random at 3 to 250 h.
#include <array>

#include "engine/core/component.h"
#include "engine/time/date_time.h"

namespace game {

class UNativeLibNotification : public engine::Behaviour {
 public:
  static constexpr const char* TEXT_BONUS_ROOM =
      "Your 'Bonus Room' has been reloaded with coins. Come and get your bonus.";
  static constexpr const char* TEXT_FREE_CARD = "If you forgot to get your FREE CARD, you can do it now.";
  static constexpr std::array<const char*, 13> notifyText = {
      "I am hungry",
      "I need a bathroom :)",
      "Come and play ...",
      "Make better score on snake game",
      "Hi :)",
      "I want my rattle",
      "I love brain game",
      "I love you :*",
      "Mamma, Pappa ?",
      "I love milk",
      "Mmmmmmmmmmmm :*",
      "Do you love basketball?",
      "Can you guess the number in guss game?",
  };
  // Hours from now of the reminders with a random text.
  static constexpr std::array<int, 6> RANDOM_TEXT_HOURS = {3, 12, 25, 72, 144, 250};
  static constexpr const char* SMALL_ICON = "notify_icon_small";
  static constexpr const char* LARGE_ICON = "notify_icon_large";

  void ScheduleNotifications();

  const char* notifyAppName = "Bimbly";
  const char* channelId = "IdChannelBimbly1";
  const char* channelName = "Channel Bimbly1";

 private:
  void SendNotification(engine::DateTime now, const char* text, int hours);
};

}  // namespace game
