#pragma once
// The bathroom-style chooser (dialog 9), on "Class_Object": style buttons named
// "Button_" + style, child 1 the lock, child 2 the owned mark, child 3 the "new" mark.
// A style is owned when its key holds 1 (the free card stores it); choosing a locked one
// previews it until the chooser closes.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/scrollbar.h"

namespace game {

class Main;

class BathStyleManager : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }
  void ShowBathStyle();
  void HideBathStyle();
  void SelectNewBath(engine::GameObject& button, std::string& field);
  void UpdateBathroomMaterials(const std::string& styleName);

  std::vector<engine::WeakRef<engine::Scrollbar>> bathStyleScrollbars;
  engine::WeakRef<engine::GameObject> contentBathroomItems;
  engine::WeakRef<engine::GameObject> titleObj, lockedButtonObj;
  engine::WeakRef<engine::Renderer> rendererWall, rendererBathtub, rendererShower, rendererShowerNut,
      rendererShowerPipe, rendererWater;
  std::string LastSelectedItemName;
  engine::WeakRef<Main> main;

 private:
  void UpdateBathroomItems();
  engine::Routine IResetScrollbars();
};

}  // namespace game
