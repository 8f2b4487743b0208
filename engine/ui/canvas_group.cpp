/*
 * Decides whether a control may act by going from its object up through the groups above it.
 * Disabled groups are skipped, and an enabled one that is not interactable refuses at once. Chain
 * gives the same answer from a remembered list, nearest object first.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  for (const GameObject* g = object; g; g = g->parent()) {
    bool stop = false;
    for (auto* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable) return false;
      // Only noted here, since another group on the same object can still refuse.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return true;
  }
  return true;
}

bool CanvasGroup::Chain::AllowsInteraction(const GameObject* object) {
  if (object_ != object || version_ != GameObject::hierarchyVersion()) {
    object_ = object;
    version_ = GameObject::hierarchyVersion();
    links_.clear();
    int level = 0;
    for (const GameObject* g = object; g; g = g->parent(), ++level)
      for (auto& c : g->components())
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) links_.push_back({group, level});
  }
  // As the static AllowsInteraction: a group ignoring its parents ends the walk after its own object.
  int level = -1;
  bool stop = false;
  for (const Link& link : links_) {
    if (link.level != level) {
      // A new level means the previous object's groups have all been asked, so its stop takes
      // effect now.
      if (stop) return true;
      level = link.level;
    }
    const CanvasGroup* group = link.group;
    if (!group->enabled()) continue;
    if (!group->interactable) return false;
    stop = stop || group->ignoreParentGroups;
  }
  return true;
}

}  // namespace engine
