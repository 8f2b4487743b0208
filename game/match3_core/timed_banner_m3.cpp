/*
 * Starts a wait at each enabling, then switches its own object off.
 */
#include "game/match3_core/timed_banner_m3.h"

void TimedBannerM3::OnEnable() { StartRoutine(HideLater()); }

engine::Routine TimedBannerM3::HideLater() {
  co_await engine::Seconds(showSeconds);
  gameObject()->SetActive(false);
}
