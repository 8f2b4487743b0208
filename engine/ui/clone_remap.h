#pragma once
// A control copied by Instantiate (without a recipe) still references the original's
// parts. At Awake the copy moves each reference that points into the original's own
// subtree to the matching part of its own subtree; references elsewhere stay shared.
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

template <class T>
WeakRef<T> RemapIntoCopy(const WeakRef<T>& ref, const GameObject* original, GameObject* copy) {
  T* part = ref.get();
  if (!part || !original || !copy) return ref;
  std::vector<int> path;
  const GameObject* g = part->gameObject();
  for (; g && g != original; g = g->parent()) path.push_back(g->GetSiblingIndex());
  if (!g) return ref;
  GameObject* mapped = copy;
  for (auto it = path.rbegin(); it != path.rend() && mapped; ++it) mapped = mapped->GetChild(*it);
  if (!mapped) return nullptr;
  auto originals = part->gameObject()->template GetComponents<T>();
  auto copies = mapped->template GetComponents<T>();
  for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
    if (originals[i] == part) return copies[i];
  return nullptr;
}

}  // namespace engine
