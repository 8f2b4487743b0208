/*
 * Shows either the main room with its gradient or the bathroom, and moves the baby to that room's
 * position, skipping each unset reference.
 */
#include "game/baby_home/main_scene_switcher.h"

#include "engine/core/transform.h"

namespace game {

void MainSceneSwitcher::SwitchToMain() { Show(true); }

void MainSceneSwitcher::SwitchToBathroom() { Show(false); }

void MainSceneSwitcher::Show(bool main) {
  if (mainScene) mainScene->SetActive(main);
  if (bathroomScene) bathroomScene->SetActive(!main);
  if (transformBaby) transformBaby->localPosition = main ? positionMainScene : positionBathroomScene;
  if (gradientObj) gradientObj->SetActive(main);
}

}  // namespace game
