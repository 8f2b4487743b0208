/*
 * Checks a link, hands it to the opener and remembers the ones that went through. OpenURL applies
 * IsOpenableUrl before calling opener_, so a refused link never gets as far as OpenOnDesktop from
 * there.
 */
#include "platform/device/url_opener.h"

#include "engine/log/log.h"
#include "platform/device/url_policy.h"

namespace platform {

UrlOpener::UrlOpener(engine::Runtime& runtime) {
  if (!runtime.backend().IsHeadless()) opener_ = OpenOnDesktop;
}

bool OpenOnDesktop(const std::string& url) {
  if (IsWebUrl(url)) return OpenWithDesktop(url);
  engine::Log::Info("OpenURL: no app store on the desktop; store link \"" + url + "\" recorded only");
  return true;
}

UrlOpener& UrlOpener::Current() { return engine::Runtime::Current()->GetService<UrlOpener>(); }

bool UrlOpener::OpenURL(const std::string& url) {
  log_.Record("OpenURL", {url});
  if (!IsOpenableUrl(url)) {
    engine::Log::Warning("OpenURL: refused \"" + url + "\": only http, https, market, amzn and appmarket links open");
    return false;
  }
  // With no opener set, this step is skipped and the link still counts as opened.
  if (opener_ && !opener_(url)) {
    engine::Log::Error("OpenURL: \"" + url + "\" could not be opened");
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace platform
