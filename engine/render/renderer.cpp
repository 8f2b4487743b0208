/*
 * Manages a renderer's material slots, its 2D sorting layer and its fallback bounds. Asking for
 * material() or materials() replaces the shared entry in the slot with a private copy, so later
 * reads of sharedMaterials see that copy.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/sorting_layer.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(m));
  else
    sharedMaterials.front() = std::move(m);
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
  std::shared_ptr<Material>& m = sharedMaterials[slot];
  if (!m) return nullptr;
  // Weak references let a replaced copy die; its expired entry is dropped here.
  std::erase_if(*own_copies_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
  // A slot already holding an own copy is returned as is, so repeated calls do not copy again.
  for (auto& w : *own_copies_)
    if (w.lock() == m) return m;
  auto copy = std::make_shared<Material>(*m);
  copy->name += " (Instance)";
  own_copies_->push_back(copy);
  // m refers to the slot itself, so this puts the copy in use for drawing.
  m = copy;
  return copy;
}

std::shared_ptr<Material> Renderer::material() { return sharedMaterials.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) OwnCopy(i);
  return sharedMaterials;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void Renderer::SetSortingLayerName(const std::string& name) {
  int id = SortingLayer::NameToID(name);
  if (id < 0) {
    Log::Warning("Sorting layer '" + name + "' is not defined; '" + this->name() + "' goes on \"Default\"");
    id = 0;
  }
  sortingLayerID = id;
}

Bounds Renderer::bounds() const { return {transform()->position(), Vec3::zero}; }

}  // namespace engine
