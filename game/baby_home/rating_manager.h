#pragma once
// On "Class_Object": once a launch, the how-to-play dialog on the first run, else the rate
// dialog on every third launch until the player has rated; "Rate" opens the store's
// rating page. Stored: "PREF_LEVEL_RATING_3" (1 once rated) and the launch counter
// "PREF_LEVEL_RATING_COUNT_3" (0-2).
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class Main;

class RatingManager : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }
  void CheckRatingAndHowToplay();
  // Rated only once the rating page opened; the dialog closes either way.
  void OpenRatingURL();

  engine::WeakRef<engine::GameObject> ratingButton;
  engine::WeakRef<Main> main;

 private:
  void HideRatingButton();

  bool checked_ = false;
};

}  // namespace game
