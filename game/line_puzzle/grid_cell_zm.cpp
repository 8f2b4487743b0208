/*
 * Turns a cell's kind and its line's look into which images are shown and in what colour. Setup
 * picks the tile or block for the kind and then passes a default look through SetLook, so it has
 * to come before the look that should stay. SetLook decides every line piece anew on each call, so
 * nothing from an earlier look is left showing.
 */
#include "game/line_puzzle/grid_cell_zm.h"

#include "engine/ui/clone_remap.h"
#include "engine/ui/image.h"

namespace game {
namespace {

void Show(const engine::WeakRef<engine::Image>& image, bool on, const engine::Color& color) {
  if (engine::Image* i = image.get()) {
    i->SetEnabled(on);
    if (on) i->color = color;
  }
}

}  // namespace

void GridCellZM::Awake() {
  const engine::GameObject* original = copiedFrom();
  if (!original) return;
  for (engine::WeakRef<engine::Image>* part : {&background, &block, &placedTint, &joint, &barUp, &barDown, &barLeft,
                                               &barRight, &dot, &hint})
    *part = engine::RemapIntoCopy(*part, original, gameObject());
}

void GridCellZM::Setup(CellKind kind) {
  if (engine::Image* b = background.get()) b->SetEnabled(kind != CellKind::Hole);
  if (engine::Image* b = block.get()) b->SetEnabled(kind == CellKind::Block);
  SetLook({}, engine::Color::White());
}

void GridCellZM::SetLook(const BoardModel::CellLook& look, const engine::Color& color) {
  const bool on = look.line >= 0;
  engine::Color tint = color;
  tint.a = 0.3f;
  Show(placedTint, on && look.tinted, tint);
  Show(barUp, on && look.up, color);
  Show(barDown, on && look.down, color);
  Show(barLeft, on && look.left, color);
  Show(barRight, on && look.right, color);
  // The dot takes the joint's place at a line's end, and a look with no sides gets no joint.
  Show(joint, on && !look.dot && (look.up || look.down || look.left || look.right), color);
  Show(dot, on && look.dot, color);
  Show(hint, on && look.hinted, engine::Color::White());
}

}  // namespace game
