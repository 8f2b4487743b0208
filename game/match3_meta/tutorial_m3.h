#pragma once
// The help pages: one page shown at a time, stepped with Next and Back, and the popup
// "Tutorials" that holds them, opened from the pause popup.
#include <vector>

#include "engine/core/component.h"

class MenuReferenceM3;

class TutorialM3 : public engine::Behaviour {
 public:
  std::vector<engine::WeakRef<engine::GameObject>> tutorials;
  int i = 0;  // the page shown; kept while the popup lives

  void Next();
  void Back();
  void SetTutorial();

  void OnEnable() override;

 private:
  void Step(int by);
};

// Builds the hidden popup "Tutorials" under `canvas` with its pages and buttons.
void BuildTutorials(engine::GameObject* canvas, MenuReferenceM3& menus);
