#include "game/match3_meta/taptoskip_m3.h"

#include <string>

#include "engine/resources/resources.h"
#include "game/match3_core/win_templates.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/text_ids_m3.h"
#include "game/shared/ui_factory.h"

void TaptoskipM3::Start() {
  if (!rectTransform) return;
  const bool portrait = OrientationGameCameraHandle::currentOrientation.value() == OrientationM3::Portrait;
  rectTransform->SetAnchoredPosition(portrait ? verticalOrientationPosition : horizontalOrientationPosition);
}

void RegisterTapToSkip() {
  namespace ui = game::ui;
  engine::Resources::RegisterPrefab(std::string(TAP_TO_SKIP_TEMPLATE), [](engine::GameObject& root) {
    // The template's root is a plain object: the card's place is taken from the centre
    // of the layout's canvas it is put under.
    engine::GameObject* card = ui::CreateCard("Hint", &root, ui::PANEL_COLOR, {ui::CENTER, {0, 0}, {330, 90}})->gameObject();
    ui::CreatePicture("Picture", card, "👆", {ui::LEFT, {50, 0}, {64, 64}});
    AddLocalizedLabel("Text", card, text_id_m3::TAP_TO_SKIP, "Tap to skip", 34, {ui::CENTER, {40, 0}, {230, 70}});
    auto* place = card->AddComponent<TaptoskipM3>();
    place->rectTransform = ui::RectOf(card);
    // Below the board: over the boosts' row, unused in the closing show, when upright;
    // along the bottom edge when wide.
    place->verticalOrientationPosition = {0, -545};
    place->horizontalOrientationPosition = {0, -590};
  });
}
