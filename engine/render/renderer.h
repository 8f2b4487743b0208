#pragma once
// What every drawn component has: materials, a place in 2D sorting and world bounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/bounds.h"
#include "engine/core/reset_on_copy.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  // The materials as given (shared with other renderers and the resource cache).
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  // The first material; nullptr when there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  // Sets the first material.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material, made on first use, so that changes
  // reach no other renderer; nullptr when there is no material.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // Own copies of every material, as material() makes them.
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> list) { sharedMaterials = std::move(list); }

  // Sorting for 2D drawing: layer first (SortingLayer ids), then order, lowest first.
  int sortingLayerID = 0;
  int sortingOrder = 0;
  std::string sortingLayerName() const;
  // An unknown name is reported and puts the renderer on "Default".
  void SetSortingLayerName(const std::string& name);

  // World-space box around what is drawn; empty at the object's position when nothing is.
  virtual Bounds bounds() const;

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;

 private:
  std::shared_ptr<Material> OwnCopy(std::size_t slot);
  // A copy draws the same materials, own copies included; its material() makes its own.
  ResetOnCopy<std::vector<std::weak_ptr<Material>>> own_copies_;
};

}  // namespace engine
