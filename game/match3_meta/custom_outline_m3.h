#pragma once
// A thick outline around the label it sits on, drawn by the font engine as a border of
// `m_size` units under every letter, in `effectColor`.
#include "engine/core/component.h"
#include "engine/core/math.h"

class CustomOutlineM3 : public engine::Behaviour {
 public:
  engine::Color effectColor = engine::Color::Rgb(0, 0, 0, 128);
  // The outline takes the label's own transparency too.
  bool useGraphicAlpha = true;
  float m_size = 3;

  // The outline colour as drawn for a label of colour `graphic`.
  engine::Color OutlineColor(const engine::Color& graphic) const;

  void OnEnable() override;
  void OnDisable() override;
};
