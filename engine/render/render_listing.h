#pragma once
// A drawn component's place in its RenderWorld list. The component is listed when it is
// made (switched-off objects' components too, in creation order) and leaves the list
// when it dies. A copy cannot tell its owner here, so the owner's Awake lists it.
#include "engine/render/render_world.h"

namespace engine {

template <class T>
class RenderListing {
 public:
  explicit RenderListing(T* owner) { Join(owner); }
  RenderListing(const RenderListing&) {}
  RenderListing& operator=(const RenderListing&) = delete;
  ~RenderListing() {
    if (owner_) RenderWorld::Delist(owner_);
  }

  // Lists `owner` unless it already is.
  void Join(T* owner) {
    if (owner_) return;
    owner_ = owner;
    RenderWorld::Enlist(owner);
  }

 private:
  T* owner_ = nullptr;
};

}  // namespace engine
