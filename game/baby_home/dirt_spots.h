#pragma once
// What the body's dirt value looks like: muddy spots on the skin and clothes. The draw
// multiplies a material's colour by its texture, so the spots are mud on white and the
// rest stays the body's own colour.
#include <memory>

#include "engine/render/texture.h"

namespace game {

class DirtSpots {
 public:
  // The spots for `dirtyValue` (0 clean, up to 1): null when clean, else one texture that
  // is painted again only when the value has changed by a visible step.
  std::shared_ptr<engine::Texture2D> For(float dirtyValue);
  // Whether `texture` is these spots (and not a look's own picture).
  bool Owns(const std::shared_ptr<engine::Texture2D>& texture) const { return texture && texture == texture_; }

 private:
  void Paint(float strength);

  std::shared_ptr<engine::Texture2D> texture_;
  int level_ = -1;
};

}  // namespace game
