#pragma once
// The baby's voice. Least form, to be completed with the voice.
#include "engine/core/component.h"

namespace game {

class AudioCharacter : public engine::Behaviour {};

}  // namespace game
