/*
 * Keeps at most one full-screen ad open and closes it through Finish, whether a caller or the
 * timer armed in Open asks for it. Open stores the ad with its callback; Finish clears both, then
 * tells the presenter and after it the callback. Focus changes go through the dispatcher, so the
 * runtime gets them on a later frame.
 */
#include "platform/common/full_screen_ad_host.h"

#include "engine/resources/settings.h"
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

using engine::Settings;

FullScreenAdHost::FullScreenAdHost(engine::Runtime& runtime)
    : runtime_(runtime),
      dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      auto_finish_(Settings::GetBool("platform.ads.show.autoFinish", true)),
      auto_finish_seconds_(Settings::GetFloat("platform.ads.show.seconds", 1.0f)),
      auto_watched_(Settings::GetBool("platform.ads.show.watchedToEnd", true)),
      changes_focus_(Settings::GetBool("platform.ads.show.changesFocus", false)) {}

FullScreenAdHost& FullScreenAdHost::Current() { return engine::Runtime::Current()->GetService<FullScreenAdHost>(); }

void FullScreenAdHost::SetAutoFinish(bool enabled, double seconds, bool watchedToEnd) {
  auto_finish_ = enabled;
  auto_finish_seconds_ = seconds;
  auto_watched_ = watchedToEnd;
}

bool FullScreenAdHost::Open(ShownAd ad, std::function<void(bool watchedToEnd)> finished) {
  if (showing_) return false;
  showing_ = std::move(ad);
  finished_ = std::move(finished);
  // Lets a timer recognise its own show: if show 1 is finished early and show 2 opens, the timer
  // of show 1 finds 2 and does nothing.
  const unsigned long number = ++show_number_;
  if (changes_focus_) dispatcher_.Post([this] { runtime_.SetApplicationFocus(false); });
  if (presenter_) presenter_(AdPresenterEvent::Opened, *showing_);
  if (auto_finish_) {
    const bool watched = auto_watched_;
    // Only the show that armed it: one finished early must not end the next one.
    dispatcher_.Post(
        [this, number, watched] {
          if (showing_ && show_number_ == number) Finish(watched);
        },
        auto_finish_seconds_);
  }
  return true;
}

bool FullScreenAdHost::Finish(bool watchedToEnd) {
  if (!showing_) return false;
  const ShownAd closed = *showing_;
  // Callback and state are taken out before outside code runs, so a presenter or callback that
  // calls Open finds the host free and its new ad is not wiped here.
  auto finished = std::move(finished_);
  showing_.reset();
  finished_ = nullptr;
  if (changes_focus_) dispatcher_.Post([this] { runtime_.SetApplicationFocus(true); });
  if (presenter_) presenter_(AdPresenterEvent::Closed, closed);
  if (finished) finished(watchedToEnd);
  return true;
}

}  // namespace platform
