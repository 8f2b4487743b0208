/*
 * Enters the light in its render listing when it awakes.
 */
#include "engine/render/light.h"

namespace engine {

void Light::Awake() { listing_.Join(this); }

}  // namespace engine
