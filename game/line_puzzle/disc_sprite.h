#pragma once
// A white disc with a soft edge, tinted by its image's colour: the board's dots, joints
// and cursor. Made once per runtime.
#include <memory>

#include "engine/render/texture.h"

namespace game {

std::shared_ptr<engine::Sprite> DiscSprite();

}  // namespace game
