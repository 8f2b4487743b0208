/*
 * Places listed rectangles for the announced orientation. Follow adds entries, and Apply walks
 * them on every announcement received between OnEnable and OnDisable, and once more from Start. An
 * entry with no place for the orientation leaves its objects where they are.
 */
#include "game/match3_meta/orientation_handle.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

void OrientationHandle::OnEnable() {
  changed_ = OrientationListenerM3::OnOrientationChanged().Add([this](OrientationM3 o) { Apply(o); });
}

// A reloaded scene starts where the last announcement left the screen, which is not
// announced again while it stays.
void OrientationHandle::Start() { Apply(OrientationListenerM3::previousOrientation); }

void OrientationHandle::OnDisable() { changed_->Reset(); }

// The match is exact, so LandscapeRight does not use a Landscape place. When two places fit the
// same object, the later one in the list wins.
void OrientationHandle::Apply(OrientationM3 orientation) {
  for (const OrientationObject& entry : list) {
    for (const OrientationPosition& place : entry.list) {
      if (place.orientation != orientation) continue;
      for (const auto& object : entry.obj) {
        auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
        if (!rect) continue;
        // Both anchors get one point, so the rectangle hangs from it instead of stretching between
        // two.
        if (place.anchor) {
          rect->anchorMin = *place.anchor;
          rect->anchorMax = *place.anchor;
        }
        rect->sizeDelta = place.rectTransform.size();
        rect->SetAnchoredPosition({place.rectTransform.x, place.rectTransform.y});
      }
    }
  }
}

// Only records the places: the object moves at the next Apply, not here.
void OrientationHandle::Follow(engine::GameObject* object, const game::ui::Place& portrait,
                               const game::ui::Place& landscape) {
  auto entry = [](OrientationM3 orientation, const game::ui::Place& place) {
    return OrientationPosition{orientation, {place.position.x, place.position.y, place.size.x, place.size.y},
                               place.anchor};
  };
  list.push_back({{object}, {entry(OrientationM3::Portrait, portrait), entry(OrientationM3::Landscape, landscape)}});
}
