#pragma once
// A scene's numbered modal dialogs over one dimming background. ShowForm plays "Open" on
// the dialog; HideForm plays "Close" on the dialog shown last and, 0.5 s later, hides every
// dialog, also one shown in between. Each scene configures its own set (hub, care rooms).
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace game {

class DialogSet : public engine::Behaviour {
 public:
  static constexpr float CLOSE_TIMER_MAX_DELAY = 0.5f;

  void ShowForm(int index);
  void HideForm();
  void HideFormFast();
  bool IsFormShowed() const { return isFormShowed; }

  void Update() override;

  // Background colour behind most dialogs, and behind the dialogs of formsWithShopColor.
  engine::Color colorAllForms = engine::Color::Rgb(0, 0, 0, 160);
  engine::Color colorFormShop = engine::Color::Rgb(0, 0, 0, 200);
  std::vector<int> formsWithShopColor;
  // False for a set whose background keeps the scene's colour.
  bool tintsBackground = true;

  std::vector<engine::WeakRef<engine::GameObject>> forms;
  engine::WeakRef<engine::Image> formBackground;
  int currentFormIndex = 0;
  bool isClosingForm = false;
  bool isFormShowed = false;
  float closeFormTimer = 0;

 private:
  engine::GameObject* FormAt(int index) const;
};

}  // namespace game
