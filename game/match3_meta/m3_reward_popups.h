#pragma once
// The boost shop, the daily reward and the bonus wheel: their popups under the menu root,
// and their buttons on the map.
#include "engine/core/game_object.h"

class MenuReferenceM3;

void BuildRewardPopups(engine::GameObject* canvas, MenuReferenceM3& menus);
// The map's buttons to the three, along its bottom edge.
void AddMapSideButtons(engine::GameObject* mapCanvas);
