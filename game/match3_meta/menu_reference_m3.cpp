#include "game/match3_meta/menu_reference_m3.h"

#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/pre_failed_m3.h"

void MenuReferenceM3::Awake() { THIS = this; }

void MenuReferenceM3::OnDestroy() {
  if (THIS.get() == this) THIS.reset();
}

void MenuReferenceM3::ShowLifeReward() {
  if (Reward) Reward->SetActive(true);
}

void MenuReferenceM3::CloseGemsShop() {
  if (auto* popup = GemsShop ? GemsShop->GetComponent<AnimationEventManagerM3>() : nullptr) popup->CloseMenu();
}

void MenuReferenceM3::CloseLiveShop() {
  if (auto* popup = LiveShop ? LiveShop->GetComponent<AnimationEventManagerM3>() : nullptr) popup->CloseMenu();
}

void MenuReferenceM3::GoOnFailed() {
  if (auto* offer = PreFailed ? PreFailed->GetComponent<PreFailedM3>() : nullptr) offer->Continue();
}

namespace {

engine::GameObject* AddPopup(engine::GameObject* root, const char* name) {
  engine::GameObject* popup = engine::GameObject::Create(name, root);
  popup->SetActive(false);
  popup->AddComponent<AnimationEventManagerM3>();
  return popup;
}

}  // namespace

MenuReferenceM3* CreateMenus() {
  engine::GameObject* root = engine::GameObject::Create("CanvasGlobal");
  auto* menus = root->AddComponent<MenuReferenceM3>();
  menus->PrePlay = AddPopup(root, "PrePlay");
  menus->PreCompleteBanner = AddPopup(root, "PreCompleteBanner");
  menus->MenuComplete = AddPopup(root, "MenuComplete");
  menus->MenuFailed = AddPopup(root, "MenuFailed");
  menus->MenuPause = AddPopup(root, "MenuPause");
  menus->Reward = AddPopup(root, "Reward");
  menus->GemsShop = AddPopup(root, "GemsShop");
  menus->LiveShop = AddPopup(root, "LiveShop");
  engine::GameObject* offer = AddPopup(root, "PreFailed");
  auto* preFailed = offer->AddComponent<PreFailedM3>();
  preFailed->objects = {engine::GameObject::Create("Failed", offer), engine::GameObject::Create("Bomb", offer)};
  menus->PreFailed = offer;
  return menus;
}
