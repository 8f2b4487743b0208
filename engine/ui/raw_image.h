#pragma once
// A whole texture, or the part of it given in shares of its size, over the element's
// rectangle (photos, textures made at run time).
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};

  std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }
};

}  // namespace engine
