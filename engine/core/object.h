#pragma once
// Base of every engine object (GameObject, Component): an instance id and a life
// token that weak references read, so a reference to a destroyed object reads absent.
#include <memory>

namespace engine {

class Object;

struct Life {
  Object* object;
};

class Object {
 public:
  Object();
  // A copy is a new object: fresh id, fresh life.
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique per process; starts high so it never collides with small game values.
  int GetInstanceID() const { return id_; }
  const std::shared_ptr<Life>& life() const { return life_; }
  bool IsAlive() const { return life_->object != nullptr; }

 protected:
  // From now on every weak reference to this object reads absent.
  void MarkDead() { life_->object = nullptr; }

 private:
  int id_;
  std::shared_ptr<Life> life_;
};

// A reference to an object or component that reads as absent (nullptr) once the
// object is destroyed. Keep one of these, never a raw pointer, across frames.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  template <class U>
  WeakRef(const WeakRef<U>& o) : WeakRef(static_cast<T*>(o.get())) {}

  T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

template <class T>
using Handle = WeakRef<T>;

}  // namespace engine
