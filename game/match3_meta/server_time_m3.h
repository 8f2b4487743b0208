#pragma once
// The date the match-3 timers (lives, daily reward, bonus wheel) count with: fetched from
// the maker's web server when the object is created and each time it is enabled, and the
// device's time when the server does not answer. A body that is no date is ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/runtime_value.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "platform/http/http.h"

class ServerTimeM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<ServerTimeM3> THIS;
  // Raised one frame after each answer taken.
  static engine::Event<>& OnDateReceived();

  static constexpr const char* URL_PATH = "/datetime/gettime.php";
  // Settings key of the server's scheme and host ("https://example.com").
  static constexpr const char* HOST_SETTING = "match3.serverDateHost";

  // The last date taken; the zero date until the first answer.
  engine::DateTime serverTime;
  bool dateReceived = false;

  // The date now: the last answer moved on by the real time since it came, so a date
  // stored later is not the stale moment of the fetch. The zero date before any answer.
  engine::DateTime Now() const;
  // ServerTimeM3::THIS's Now(), or the zero date without one.
  static engine::DateTime CurrentDate();
  static bool Received() { return THIS && THIS->dateReceived; }

  // The server's body as a date: "YYYY-MM-DD HH:MM:SS", blanks around it allowed.
  static std::optional<engine::DateTime> ParseAnswer(std::string_view body);

  void GetServerTime();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Take(const platform::HttpTextResult& result);
  engine::Routine Announce();

  float receivedAt_ = 0;  // real time of the last answer taken
  std::vector<platform::HttpRequestId> pending_;
};
