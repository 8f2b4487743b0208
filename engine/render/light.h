#pragma once
// A light source for the back-end's shading.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_listing.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
 public:
  // Directional and spot lights shine along the transform's forward.
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  // Reach of point and spot lights, world units.
  float range = 10;
  // Full cone angle of a spot light, degrees.
  float spotAngle = 30;
  bool shadows = false;

  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Light>(*this); }

 private:
  RenderListing<Light> listing_{this};
};

}  // namespace engine
