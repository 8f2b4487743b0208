#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  for (const GameObject* g = object; g; g = g->parent()) {
    bool stop = false;
    for (auto* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable) return false;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return true;
  }
  return true;
}

}  // namespace engine
