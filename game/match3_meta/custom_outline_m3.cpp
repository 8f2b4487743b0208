/*
 * Gives the label on the same object its outline on enable and sets the width back to 0 on
 * disable.
 */
#include "game/match3_meta/custom_outline_m3.h"

#include "engine/ui/text.h"

engine::Color CustomOutlineM3::OutlineColor(const engine::Color& graphic) const {
  engine::Color shown = effectColor;
  // Alphas multiply: 0.5 on a label at 0.5 gives 0.25.
  if (useGraphicAlpha) shown.a *= graphic.a;
  return shown;
}

void CustomOutlineM3::OnEnable() {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  label->outlineWidth = m_size;
  label->outlineColor = OutlineColor(label->color);
}

void CustomOutlineM3::OnDisable() {
  if (auto* label = GetComponent<engine::Text>()) label->outlineWidth = 0;
}
