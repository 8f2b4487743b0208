#pragma once
// Text placed in the world (numbers on blocks, labels over objects). It is drawn facing
// the screen at the object's position, so it reads from any camera: a line is
// `characterSize` world units tall, times the transform's scale, at that depth. It sorts
// with sprites by sorting layer and order, over the 3D meshes.
#include <string>

#include "engine/core/colorable.h"
#include "engine/render/render_listing.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

namespace engine {

class TextMesh : public Renderer, public Colorable {
 public:
  std::string text;
  Color color = Color::White();
  float characterSize = 1.0f;
  // Which point of the text sits at the object's position.
  TextAnchor anchor = TextAnchor::MiddleCenter;

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }
  void Awake() override { listing_.Join(this); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<TextMesh>(*this); }

 private:
  RenderListing<TextMesh> listing_{this};
};

}  // namespace engine
