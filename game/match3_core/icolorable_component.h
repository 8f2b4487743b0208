#pragma once
// The colour of an item: an index into the sprite set of the level being played, shown
// on the item's renderer.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class ItemM3;

// The colour sprites of one level that has a look of its own; the first entry is the default.
struct SpritePerLevel {
  int level = 0;
  std::vector<std::shared_ptr<engine::Sprite>> Sprites;  // indexed by colour
};

class IColorableComponent : public engine::Behaviour {
 public:
  int color = 0;
  std::vector<SpritePerLevel> Sprites;
  // The renderer that shows the colour; the first one of the object when empty.
  engine::WeakRef<engine::SpriteRenderer> directSpriteRenderer;

  // Shows colour `_color`; a negative colour or one outside the level's sprite set is ignored.
  void SetColor(int _color);
  // A colour that avoids ready lines around the item's square.
  void RandomizeColor();
  // The sprite set of `level` (0 counts as 1), else the first set; none when there is none.
  const std::vector<std::shared_ptr<engine::Sprite>>* GetSprites(int level) const;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::WeakRef<ItemM3> itemComponent_;
  std::vector<engine::WeakRef<IColorableComponent>> iColorableComponents_;
  engine::WeakRef<engine::SpriteRenderer> spriteRenderer_;
};
