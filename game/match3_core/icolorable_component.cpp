/*
 * Keeps an item's colour index and its shown sprite in step. Awake caches the item, a renderer and
 * the colour components found; SetColor checks an index against the level's sprites before showing
 * it, and RandomizeColor draws one and passes it on to the cached components.
 */
#include "game/match3_core/icolorable_component.h"

#include "game/match3_core/color_generator.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/m3_context.h"

void IColorableComponent::Awake() {
  itemComponent_ = GetComponent<ItemM3>();
  for (IColorableComponent* c : gameObject()->GetComponentsInChildren<IColorableComponent>(true)) {
    iColorableComponents_.push_back(c);
  }
  spriteRenderer_ = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void IColorableComponent::OnEnable() {
  // An item that does not match by colour never equals another item's colour.
  if (itemComponent_ && !itemComponent_->Combinable) color = GetInstanceID();
}

const std::vector<std::shared_ptr<engine::Sprite>>* IColorableComponent::GetSprites(int level) const {
  if (Sprites.empty()) return nullptr;
  const int wanted = level == 0 ? 1 : level;
  for (const SpritePerLevel& set : Sprites) {
    if (set.level == wanted) return &set.Sprites;
  }
  return &Sprites.front().Sprites;
}

void IColorableComponent::SetColor(int _color) {
  if (_color < 0) return;
  const auto* sprites = GetSprites(CurrentLevelInPlay());
  const std::size_t count = sprites ? sprites->size() : 0;
  // An absent or empty set gives a count of 0 and refuses every colour, so the sprites are never
  // null below.
  if (static_cast<std::size_t>(_color) >= count) return;
  // A multicolour item changes its picture but keeps its colour value.
  if (!itemComponent_ || itemComponent_->currentType != ItemsTypesM3::MULTICOLOR) color = _color;
  engine::SpriteRenderer* shown = directSpriteRenderer ? directSpriteRenderer.get() : spriteRenderer_.get();
  if (shown) shown->sprite = (*sprites)[static_cast<std::size_t>(_color)];
  for (ItemM3* item : gameObject()->GetComponentsInChildren<ItemM3>(true)) item->OnColorChanged(_color);
}

void IColorableComponent::RandomizeColor() {
  const int c = ColorGenerator::GenColor(itemComponent_ ? itemComponent_->square.get() : nullptr, 6, -1, false);
  // Stored directly because SetColor does not store it for a multicolour item or an index without
  // a sprite.
  color = c;
  SetColor(c);
  for (const auto& other : iColorableComponents_) {
    if (other) other->SetColor(c);
  }
}
