#pragma once
// Clip an element's children to its rectangle: outside it they neither show nor take
// the pointer (scrolled lists). Mask goes with a graphic that gives the shown area;
// RectMask2D needs none.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class Mask : public Behaviour {
 public:
  // False: the mask's own graphic is not drawn (it still takes the pointer).
  bool showMaskGraphic = true;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }
};

class RectMask2D : public Behaviour {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace engine
