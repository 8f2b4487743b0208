#pragma once
// Answers arrive on a later frame, when the listener or ad object they are for may be
// gone (its scene unloaded, its owner reset). Such objects derive from LifeGuard; a
// queued answer holds a GuardedRef, which reads nullptr once the object is destroyed.
#include <memory>

namespace platform {

class LifeGuard {
 public:
  LifeGuard() = default;
  // A copy is a new object with a life of its own.
  LifeGuard(const LifeGuard&) {}
  LifeGuard& operator=(const LifeGuard&) { return *this; }

  std::weak_ptr<const void> life() const { return life_; }

 protected:
  ~LifeGuard() = default;

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

template <class T>
class GuardedRef {
 public:
  GuardedRef() = default;
  GuardedRef(T* object) : object_(object), life_(object ? object->life() : std::weak_ptr<const void>()) {}

  T* get() const { return life_.expired() ? nullptr : object_; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace platform
