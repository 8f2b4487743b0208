/*
 * Turns the polled screen size into orientation events. Each Update asks Announcement, which
 * changes nothing itself, and hands any result but Unknown to SetOrientation. Entering the map or
 * a level sets previousOrientation back to Unknown, so the next Update announces even an unchanged
 * screen.
 */
#include "game/match3_meta/orientation_listener_m3.h"

#include "engine/core/screen.h"
#include "game/match3_core/level_manager_m3.h"

engine::Event<OrientationM3>& OrientationListenerM3::OnOrientationChanged() {
  static engine::RuntimeValue<engine::Event<OrientationM3>> event;
  return event.value();
}

OrientationM3 OrientationListenerM3::Announcement(int w, int h, OrientationM3 previous, float aspect) {
  if (w <= 0 || h <= 0) return OrientationM3::Unknown;
  // 720 x 1280 gives about 1.78. Comparing floats exactly works because Update derives the stored
  // aspect by the same division.
  const float now = static_cast<float>(h) / static_cast<float>(w);
  const OrientationM3 shape = w > h ? OrientationM3::Landscape : OrientationM3::Portrait;
  // Within one orientation a new shape lets the layouts and the camera fit again.
  if (shape != previous || now != aspect) return shape;
  return OrientationM3::Unknown;
}

void OrientationListenerM3::SetOrientation(OrientationM3 orientation, float aspect) {
  // Both values are stored before the event is raised, so a handler that reads previousOrientation
  // finds the new one.
  previousAspect = aspect;
  previousOrientation = orientation;
  OnOrientationChanged().Raise(orientation);
}

void OrientationListenerM3::OnEnable() {
  auto again = [] { previousOrientation = OrientationM3::Unknown; };
  map_ = LevelManagerM3::OnMapState().Add(again);
  enter_ = LevelManagerM3::OnEnterGame().Add(again);
}

void OrientationListenerM3::OnDisable() {
  map_->Reset();
  enter_->Reset();
}

void OrientationListenerM3::Update() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  const OrientationM3 next = Announcement(w, h, previousOrientation, previousAspect);
  if (next != OrientationM3::Unknown) SetOrientation(next, static_cast<float>(h) / static_cast<float>(w));
}
