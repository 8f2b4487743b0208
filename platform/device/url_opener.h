#pragma once
// Opening links (store pages, the social page, the licence): only what IsOpenableUrl
// allows reaches the opener; anything else is refused and logged. The opener is
// injectable; by default a window build hands links to the desktop (OpenOnDesktop)
// and a headless run only records them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "platform/common/call_log.h"

namespace platform {

class UrlOpener : public engine::Service {
 public:
  // Returns whether the link was handed on.
  using Opener = std::function<bool(const std::string& url)>;

  explicit UrlOpener(engine::Runtime& runtime);

  static UrlOpener& Current();

  // False when the link is refused or the opener failed.
  bool OpenURL(const std::string& url);
  // An empty opener records only.
  void SetOpener(Opener opener) { opener_ = std::move(opener); }

  // Links handed on, in order (refused ones are in the call log only).
  const std::vector<std::string>& opened() const { return opened_; }
  CallLog& callLog() { return log_; }

 private:
  Opener opener_;
  CallLog log_;
  std::vector<std::string> opened_;
};

// Starts `xdg-open url` without waiting for it, the link as one argument, no shell.
bool OpenWithDesktop(const std::string& url);
// Web pages go to OpenWithDesktop; a desktop has no app store, so store links are only
// logged (and count as opened).
bool OpenOnDesktop(const std::string& url);

}  // namespace platform
