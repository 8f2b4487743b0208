#pragma once
// A server date the test sets outright, for the daily reward and the bonus wheel.
#include "engine/core/game_object.h"
#include "engine/time/date_time.h"
#include "game/match3_meta/server_time_m3.h"

class FixedServerDate {
 public:
  explicit FixedServerDate(engine::DateTime date) {
    // Switched off, so it asks no server: the date is what Set gives.
    engine::GameObject* object = engine::GameObject::Create("ServerTime");
    object->SetActive(false);
    server_ = object->AddComponent<ServerTimeM3>();
    ServerTimeM3::THIS = server_.get();
    Set(date);
  }
  void Set(engine::DateTime date) {
    server_->serverTime = date;
    server_->dateReceived = true;
  }
  void Forward(double hours) { Set(server_->serverTime.AddHours(hours)); }
  engine::DateTime date() const { return server_->serverTime; }

 private:
  engine::WeakRef<ServerTimeM3> server_;
};

inline engine::DateTime At(int year, int month, int day, int hour = 10) {
  return *engine::DateTime::TryCreate(year, month, day, hour);
}
