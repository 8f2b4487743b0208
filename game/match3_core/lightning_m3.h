#pragma once
// The short jittering line from a multicolour to each item its sweep takes.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/routine/routine.h"

class LightningM3 : public engine::Behaviour {
 public:
  static constexpr int POINTS = 10;
  static constexpr float LIFE_SECONDS = 0.5f;

  std::vector<engine::Vector2> posList = std::vector<engine::Vector2>(POINTS);
  engine::WeakRef<engine::LineRenderer> line;
  engine::Vector2 pos1{0, 0};
  engine::Vector2 pos2{0, 0};
  bool perlin = true;

  void SetLight(const engine::Vector3& position1, const engine::Vector3& position2);
  void StartLight();

 private:
  // Redrawn with fresh jitter at the end of every frame until the object goes.
  engine::Routine StartLightning();
  void Draw();
};

inline constexpr std::string_view LIGHTNING_TEMPLATE = "Effects/Lightning";
