// The car selection screen: a canvas of its own over the carousel, whose camera films the
// car copies far below the road on a layer of their own.
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/racing/character_scroller_racing.h"
#include "game/small_games/racing/racing_screens.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using Kestrum::CharacterScrollerRacing;

// Shared by the carousel and its camera, so moving this point keeps the cars in view.
const engine::Vector3 CAROUSEL_AT{0, -500, 0};

CharacterScrollerRacing* BuildCarousel(GameObject* root) {
  engine::LayerMask::RegisterLayer(CharacterScrollerRacing::CHARACTER_SELECTION_LAYER,
                                   CharacterScrollerRacing::CHARACTER_SELECTION_LAYER_NAME);
  GameObject* carousel = GameObject::Create("Character_Scroller", root);
  carousel->transform()->SetPosition(CAROUSEL_AT);
  auto* scroller = carousel->AddComponent<CharacterScrollerRacing>();
  // LineStep fades over half of this: a car 1.5 units off the centre gets k = 0.5, so with the
  // default scales 1.25 times its size and 1 unit towards the camera.
  scroller->characterSpace = 6;
  // Towards the carousel's camera, which looks along +z.
  scroller->moveForwardAmount = -2;
  scroller->originalRotation = {0, 140, 0};
  scroller->swipeThresholdX = 5;

  GameObject* eye = GameObject::Create("Character_Scroller_Camera", root);
  eye->transform()->SetPosition(CAROUSEL_AT + engine::Vector3{0, 4, -30});
  // Over the 30 units to the cars this pitch covers about 4.2 units, which makes up for the camera
  // standing 4 units higher.
  eye->transform()->SetEulerAngles({8, 0, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 9;
  camera->depth = 1;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Rgb(190, 225, 255);
  // Layer 10 gives the mask 1024, so this camera sees just what PutOnLayer has moved there.
  camera->cullingMask = 1 << CharacterScrollerRacing::CHARACTER_SELECTION_LAYER;
  scroller->characterScrollerCamera = eye;
  return scroller;
}

}  // namespace

GameObject* BuildCharacterSelection(UIManagerRacing& screens) {
  GameObject* root = GameObject::Create("Character_Selection");
  // Switched off before anything is added, so the screen is assembled unseen.
  root->SetActive(false);
  CharacterScrollerRacing* scroller = BuildCarousel(root);

  GameObject* canvas = ui::CreateCanvas("Character_Selection_Canvas", root, 1);
  engine::Image* title = ui::CreateCard("Title", canvas, ui::PANEL_COLOR, {ui::TOP, {0, -220}, {460, 100}});
  title->raycastTarget = false;
  ui::CreatePicture("Picture", title->gameObject(), "🚗", {ui::LEFT, {55, 0}, {75, 75}});
  ui::CreateLabel("Label", title->gameObject(), "Choose a car", 40, {ui::RIGHT, {-165, 0}, {310, 90}})->raycastTarget =
      false;
  // Only created here; the carousel's Update writes the number every frame.
  scroller->totalCoins = ui::CreateCounter("Racing_Coins", canvas, "🪙", "Coins", {ui::TOP_RIGHT, {-140, -75}, {250, 110}});

  // On the carousel's plain sky, so the price reads without a card of its own.
  scroller->priceImg = ui::CreatePicture("Price_Image", canvas, "🪙", {ui::CENTER, {-70, -260}, {80, 80}});
  // Empty until ShowPriceAndButtons fills it in for the centred car.
  scroller->priceText = ui::CreateLabel("Price_Text", canvas, "", 56, {ui::CENTER, {40, -260}, {140, 90}});
  scroller->priceText->raycastTarget = false;

  // The click handlers copy this pointer and the scroller's, so both objects must still exist
  // whenever a button is pressed.
  UIManagerRacing* self = &screens;
  // Shared by the select, unlock and lock controls, which works because the carousel shows one of
  // them at a time.
  const ui::Place action{ui::CENTER, {0, -420}, {400, 160}};
  engine::Button* select = ui::CreateControl("Button_Select_Car", canvas, "Drive it!", Color::Rgb(120, 210, 110),
                                             action, "✅");
  select->onClick.Add(*scroller, [self, scroller](GameObject*) {
    self->ButtonClickSound();
    scroller->SelectCharacter();
  });
  engine::Button* unlock =
      ui::CreateControl("Button_Unlock_Car", canvas, "Unlock", Color::Rgb(255, 215, 90), action, "🔓");
  unlock->onClick.Add(*scroller, [self, scroller](GameObject*) {
    self->ButtonClickSound();
    scroller->UnlockCharacter();
  });
  // Gets no click handler here, as it only tells the player that the purse does not hold the
  // price.
  engine::Button* lock =
      ui::CreateControl("Button_Locked_Car", canvas, "More coins", Color::Rgb(200, 200, 205), action, "🔒");
  // Handed to the carousel, which switches these objects on and off as the centred car, its bought
  // flag and the coins change.
  scroller->selectButon = select->gameObject();
  scroller->unlockButton = unlock->gameObject();
  scroller->lockButton = lock->gameObject();

  // Tied to the screens rather than the scroller, since closing is done by UIManagerRacing.
  ui::CreateControl(UIManagerRacing::BUTTON_CARS_CLOSE, canvas, "Back", Color::Rgb(255, 190, 80),
                    {ui::TOP_LEFT, {90, -75}, {150, 130}}, "⬅️")
      ->onClick.Add(screens, [self](GameObject*) {
        self->ButtonClickSound();
        self->CloseCharacterSelectionScene();
      });
  // Still inactive at this point; the caller has to switch it on to show the selection.
  return root;
}

}  // namespace game
