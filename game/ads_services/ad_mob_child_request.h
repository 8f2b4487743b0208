#pragma once
// The age form: the player picks a birth year with up and down controls, and setting it
// stores the age and starts every ad with child-directed settings. Nothing opens the form
// at present; its three controls are still dispatched by the hub.
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class Main;

class AdMobChildRequest : public engine::Behaviour {
 public:
  void YearUp();
  void YearDown();
  // Stores the age ("Pref_User_Age", "Pref_User_Age_Completed"), starts the ads, hides the form.
  void SetAge();
  void ShowFormAge();
  void HideFormAge();
  void InitializeAds(Main* m) { main = m; }

  engine::WeakRef<engine::GameObject> formAge;
  engine::WeakRef<engine::Text> textUp;
  engine::WeakRef<engine::Text> textCurrent;
  engine::WeakRef<engine::Text> textDown;
  int currentYear = 2007;
  int maxYear = 2100;
  int minYear = 1900;
  engine::WeakRef<Main> main;

 private:
  void ShowYears();
  void CheckForUserAgeAndInitAds();
  void InitAllAds();
};

}  // namespace game
