#pragma once
// Fades, and switches off the pointer or the controls of, an element and everything
// below it at once (pooled and hidden panels, fading screens).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  // Multiplies the alpha of every graphic below.
  float alpha = 1;
  // False: controls below do not act (they still take the pointer).
  bool interactable = true;
  // False: the pointer passes through everything below.
  bool blocksRaycasts = true;
  // True: groups above this one have no effect here.
  bool ignoreParentGroups = false;

  // Whether every enabled group on `object` and above lets its controls act.
  static bool AllowsInteraction(const GameObject* object);

  // The groups on an object and above it, found again only when a hierarchy changed
  // (GameObject::hierarchyVersion), so that a control asks them each frame for little;
  // their values are read at each call.
  class Chain {
   public:
    // AllowsInteraction for `object`.
    bool AllowsInteraction(const GameObject* object);

   private:
    struct Link {
      const CanvasGroup* group;
      int level;  // 0 on the object, 1 on its parent...
    };
    std::vector<Link> links_;
    const GameObject* object_ = nullptr;
    std::uint64_t version_ = 0;
  };

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
};

}  // namespace engine
