// EventsManager: the rows of the device services: the leaderboard, the cross-promotion
// badge, the maker's pages, the rating and the exit.
#include "engine/log/log.h"
#include "engine/resources/settings.h"
#include "game/ads_services/app_store.h"
#include "game/ads_services/badge.h"
#include "game/ads_services/notifications_register.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/game_achievements.h"
#include "game/baby_home/main.h"
#include "game/baby_home/rating_manager.h"
#include "game/shared/main_prefs.h"
#include "platform/services.h"

namespace game {

// Each row checks its own service at the press, so one that is absent disables its button alone.
void EventsManager::AddServiceRows() {
  // A page whose link is a setting; an unset one opens nothing.
  auto page = [](const char* setting) {
    // Just the pointer is captured, so the text of `setting` must live as long as the row; the
    // calls below pass MainPrefs constants. The link itself is read at each press, not when the
    // row is made.
    return [setting] {
      const std::string url = engine::Settings::GetString(setting);
      if (url.empty()) {
        engine::Log::Warning(std::string("No link set for \"") + setting + "\"");
        return;
      }
      platform::Services::Urls().OpenURL(url);
    };
  };
  afterClick[MainPrefs::BUTTON_PROFILE_PICTURE] = [this] {
    if (GameAchievements* achievements = main ? main->m_GameAchievements.get() : nullptr)
      achievements->ShowLeaderboard(GameAchievements::LEADERBOARD_LEVEL_RANKING());
  };
  afterClick[MainPrefs::BUTTON_BADGE_1] = [this] {
    if (Badge* badge = main ? main->GetBadge() : nullptr) badge->OpenBadge1Url(MainPrefs::BUTTON_BADGE_1);
  };
  // `page` runs now and returns the action; nothing is opened until the press.
  afterClick[MainPrefs::BUTTON_INSTAGRAM] = page(MainPrefs::URL_INSTAGRAM);
  afterClick[MainPrefs::BUTTON_MORE_GAMES] = [this] {
    if (AppStore* store = main ? main->appStore.get() : nullptr) store->OpenURLMoreApps();
  };
  // The privacy button takes its link from the setting that URL_EULA names.
  afterClick[MainPrefs::BUTTON_PRIVACY_POLICY] = page(MainPrefs::URL_EULA);
  afterClick[MainPrefs::BUTTON_RATE_OK] = [this] {
    if (RatingManager* rating = main ? main->m_RatingManager.get() : nullptr) rating->OpenRatingURL();
  };
  // Leaving goes through NotificationsRegister; without one, the press does nothing.
  afterClick[MainPrefs::BUTTON_EXIT_OK] = [this] {
    if (NotificationsRegister* exit = main ? main->m_NotificationsRegister.get() : nullptr) exit->HideApplication();
  };
}

}  // namespace game
