#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace engine {

Light::Light() { RenderWorld::Enlist(this); }
Light::Light(const Light& o)
    : Behaviour(o),
      type(o.type),
      color(o.color),
      intensity(o.intensity),
      range(o.range),
      spotAngle(o.spotAngle),
      shadows(o.shadows) {
  RenderWorld::Enlist(this);
}
Light::~Light() { RenderWorld::Delist(this); }

}  // namespace engine
