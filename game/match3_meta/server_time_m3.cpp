/*
 * Asks a server for the date and carries it forward with the time elapsed since the answer.
 * GetServerTime sends the request, Take stores the date with its moment of arrival, and Announce
 * raises OnDateReceived a frame later. Awake and OnEnable both send a request, so several can be
 * pending at once, and each usable answer replaces the one before.
 */
#include "game/match3_meta/server_time_m3.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/resources/settings.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "platform/services.h"

engine::Event<>& ServerTimeM3::OnDateReceived() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

void ServerTimeM3::Awake() {
  THIS = this;
  GetServerTime();
}

void ServerTimeM3::OnEnable() { GetServerTime(); }

void ServerTimeM3::OnDestroy() {
  for (platform::HttpRequestId id : pending_) platform::Services::Http().Cancel(id);
  if (THIS.get() == this) THIS.reset();
}

// A date taken at 40 seconds since startup and read at 100 is moved on by 60. Before any answer a
// zero date is returned unchanged, so that callers can still recognise it by IsZero.
engine::DateTime ServerTimeM3::Now() const {
  if (!dateReceived && serverTime.IsZero()) return serverTime;
  return serverTime.AddSeconds(std::max(0.0f, engine::Time::realtimeSinceStartup() - receivedAt_));
}

engine::DateTime ServerTimeM3::CurrentDate() { return THIS ? THIS->Now() : engine::DateTime(); }

// Surrounding blanks and line breaks are cut off before parsing; a body of nothing else yields no
// date.
std::optional<engine::DateTime> ServerTimeM3::ParseAnswer(std::string_view body) {
  const auto first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = body.find_last_not_of(" \t\r\n");
  return engine::DateTime::Parse(body.substr(first, last - first + 1));
}

void ServerTimeM3::GetServerTime() {
  const std::string url = engine::Settings::GetString(HOST_SETTING) + URL_PATH;
  // The reference is weak because the answer may come after this object is destroyed.
  engine::WeakRef<ServerTimeM3> self(this);
  // The id is known only once GetText returns; the answer always comes on a later frame.
  auto id = std::make_shared<platform::HttpRequestId>(0);
  *id = platform::Services::Http().GetText(url, [self, id](const platform::HttpTextResult& result) {
    if (!self) return;
    std::erase(self->pending_, *id);
    self->Take(result);
  });
  pending_.push_back(*id);
}

void ServerTimeM3::Take(const platform::HttpTextResult& result) {
  // A cancelled request says nothing about the date, so it must not reach the fallback to the
  // device's time.
  if (result.kind == platform::HttpResultKind::Cancelled) return;
  std::optional<engine::DateTime> date;
  const bool empty = result.text.find_first_not_of(" \t\r\n") == std::string::npos;
  // No answer, an error status or a time-out: the device's time, as for an empty body.
  if (!result.ok() || empty) {
    if (!result.ok()) engine::Log::Warning("server date: " + result.error + "; the device's time is used");
    date = engine::Clock::Now();
  } else {
    date = ParseAnswer(result.text);
  }
  if (!date) {
    engine::Log::Warning("server date: the answer is no date; it is ignored");
    return;
  }
  // Now adds the time since receivedAt_ to serverTime, so the two must change together.
  serverTime = *date;
  receivedAt_ = engine::Time::realtimeSinceStartup();
  // While this is inactive the date is kept, but dateReceived is not set by this answer and no
  // event follows.
  if (isActiveAndEnabled()) StartRoutine(Announce());
}

engine::Routine ServerTimeM3::Announce() {
  co_await engine::NextFrame();
  // Set before the event so that its handlers already see the date as received.
  dateReceived = true;
  OnDateReceived().Raise();
}
