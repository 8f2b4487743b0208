/*
 * Downloads a list of app ids, picks the first one not among the promoted ids kept in the prefs,
 * fetches its icon and only then shows the badge. A press stores the id, opens the store page and
 * picks again, so the badge moves down the list until no app is left. Initialize starts this
 * chain, and serverUrls stays empty until the list has arrived. Both downloads answer through a
 * weak reference, so an answer that comes after the badge is gone does nothing.
 */
#include "game/ads_services/badge.h"

#include <algorithm>
#include <memory>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "engine/resources/settings.h"
#include "platform/device/url_policy.h"
#include "platform/services.h"

namespace game {

using engine::Prefs;

namespace {

// Trailing slashes are removed because the paths appended to the host begin with one.
std::string Host() {
  std::string host = engine::Settings::GetString(Badge::HOST_SETTING);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

}  // namespace

void Badge::Initialize() {
  ShowBadge(false);
  LoadBadgeUrls();
}

void Badge::ShowBadge(bool shown) {
  if (badgeButton1) badgeButton1->SetActive(shown);
}

void Badge::LoadBadgeUrls() {
  const std::string host = Host();
  if (host.empty()) {
    engine::Log::Info("Badge: no server set (\"" + std::string(HOST_SETTING) + "\"); the badge stays hidden");
    return;
  }
  engine::WeakRef<Badge> self(this);
  platform::Services::Http().GetText(host + BADGE_URLS, [self](const platform::HttpTextResult& result) {
    if (!self) return;
    if (!result.ok()) {
      engine::Log::Warning("Error: " + result.error);
      return;
    }
    BadgeList list = ReadBadgeList(result.text);
    if (list.rejected > 0)
      engine::Log::Warning("Badge: " + std::to_string(list.rejected) + " entries of the list are not package ids");
    self->serverUrls = std::move(list.items);
    self->UpdateBadge();
  });
}

void Badge::UpdateBadge() {
  // Hidden and cleared before the search, so the previous app is not left on show when no other
  // remains or while the next icon loads.
  ShowBadge(false);
  badgeUrl1.clear();
  const std::vector<std::string> promoted = LoadLocalBadgeUrls();
  // In a list of three valid ids whose first is already promoted, this finds the second, whose Id
  // 1 then names the icon to fetch.
  auto next = std::find_if(serverUrls.begin(), serverUrls.end(), [&](const BadgeItem& item) {
    return std::find(promoted.begin(), promoted.end(), item.Url) == promoted.end();
  });
  if (next == serverUrls.end()) return;
  badgeUrl1 = next->Url;
  LoadIcon(next->Id);
}

void Badge::LoadIcon(int itemId) {
  platform::Http& http = platform::Services::Http();
  if (iconRequest_) http.Cancel(iconRequest_);
  // Tells answers apart even if a cancelled request still answers: one started as generation 1 no
  // longer matches once 2 has begun, and is dropped before it can touch iconRequest_ or the icon.
  const int generation = ++iconGeneration_;
  engine::WeakRef<Badge> self(this);
  iconRequest_ = http.GetImage(
      Host() + BADGE_ICON_URL + std::to_string(itemId) + ".png",
      [self, generation](const platform::HttpImageResult& result) {
        if (!self || generation != self->iconGeneration_) return;
        self->iconRequest_ = 0;
        if (!result.ok()) {
          engine::Log::Warning("Error: " + result.error);
          return;
        }
        auto icon = std::make_shared<engine::Texture2D>(1, 1, "Badge_Icon");
        if (!icon->LoadImage(result.bytes)) {
          engine::Log::Warning("Error: the badge icon is not a PNG or JPEG image");
          return;
        }
        if (!self->rawBadge1) return;
        self->rawBadge1->texture = std::move(icon);
        self->ShowBadge(true);
      });
}

void Badge::OpenBadge1Url(const std::string& buttonName) {
  if (engine::GameObject* button = engine::GameObject::Find(buttonName)) button->SetActive(false);
  // Only a listed id gets here: the list reader keeps plain package ids alone.
  if (badgeUrl1.empty()) return;
  const std::string id = badgeUrl1;
  // Must come before UpdateBadge, which would otherwise find the same app again.
  InsertLocalBadgeUrl(id);
  platform::Services::Urls().OpenURL(OPEN_BADGE_URL_PREFIX + id);
  UpdateBadge();
}

std::vector<std::string> Badge::LoadLocalBadgeUrls() {
  std::vector<std::string> ids = ReadPromotedIds(Prefs::GetString(PREF_LOCAL_BADGE_URLS, ""));
  if (ids.empty()) {
    const std::string own(TrimBadgeEntry(engine::Settings::GetString("store.appId")));
    // Without an own id nothing is written, so the next call tries the setting again.
    if (own.empty()) return ids;
    Prefs::SetString(PREF_LOCAL_BADGE_URLS, own);
    ids.push_back(own);
  }
  return ids;
}

void Badge::InsertLocalBadgeUrl(const std::string& id) {
  const std::string trimmed(TrimBadgeEntry(id));
  if (!platform::IsPlainPackageName(trimmed)) {
    engine::Log::Warning("Badge: \"" + id + "\" is not a package id; not stored");
    return;
  }
  // This call may write the app's own id to the prefs, so the stored text must be read after it;
  // text read earlier would lack that id, and the write below would erase it.
  const std::vector<std::string> promoted = LoadLocalBadgeUrls();
  if (std::find(promoted.begin(), promoted.end(), trimmed) != promoted.end()) return;
  std::string stored = Prefs::GetString(PREF_LOCAL_BADGE_URLS, "");
  // Adding c to "a;b" stores "a;b;c"; an empty store takes the id alone, with no leading
  // separator.
  Prefs::SetString(PREF_LOCAL_BADGE_URLS, stored.empty() ? trimmed : stored + SPLIT_SEPARATOR + trimmed);
}

}  // namespace game
