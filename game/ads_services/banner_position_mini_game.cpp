/*
 * Runs a wait for the banner against a one-minute timer; whichever ends first decides whether the
 * headers are resized. The handle kept from the first routine is what lets the second one end it.
 */
#include "game/ads_services/banner_position_mini_game.h"

#include "game/ads_services/game_switcher_operations.h"

namespace game {

void BannerPositionMiniGame::OnEnable() {
  iEnumCheckIsBannerAdLoaded = StartRoutine(ICheckIsBannerAdLoaded());
  StartRoutine(IStopCheckAfterOneMinute());
}

bool BannerPositionMiniGame::IsBannerAdLoaded() const {
  return gameSwitcherOperations && gameSwitcherOperations->IsBannerAdLoaded();
}

engine::Routine BannerPositionMiniGame::ICheckIsBannerAdLoaded() {
  co_await engine::Until([this] { return IsBannerAdLoaded(); });
  ResizeGUIForBannerAd();
}

engine::Routine BannerPositionMiniGame::IStopCheckAfterOneMinute() {
  co_await engine::Seconds(ONE_MIN_VALUE);
  StopRoutine(iEnumCheckIsBannerAdLoaded);
}

void BannerPositionMiniGame::ResizeGUIForBannerAd() {
  // Asked again here because this method is public and can be called before the banner is there.
  if (IsBannerAdLoaded()) AddBannerSpace();
}

void BannerPositionMiniGame::AddBannerSpace() {
  for (auto& header : rectHeaders)
    if (header) header->sizeDelta = {header->sizeDelta.x, headerY};
}

}  // namespace game
