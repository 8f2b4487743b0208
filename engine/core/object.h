#pragma once
// Base of every engine object (GameObject, Component): an instance id and a life
// token that weak references read, so a reference to a destroyed object reads absent.
#include <memory>
#include <type_traits>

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
  // Objects and components alive in the process, templates and services' too: what a
  // leak check compares between two calm moments.
  static long liveCount();

 protected:
  // From now on every weak reference to this object reads absent.
  void MarkDead() { life_->object = nullptr; }

 private:
  int id_;
  std::shared_ptr<Life> life_;
};

// A reference to an object or component that reads as absent (nullptr) once the
// object is destroyed. Keep one of these, never a raw pointer, across frames. It gives
// its pointer only when asked (`get()`), so a raw pointer is never kept by accident.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  // From any object that is (or implements) a T: an interface's reference dies with
  // the object that implements it.
  template <class U>
    requires std::is_convertible_v<U*, T*>
  WeakRef(U* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  // Up or down the class tree (a down cast must be right, as with static_cast).
  template <class U>
  WeakRef(const WeakRef<U>& o) : ptr_(o.get() ? static_cast<T*>(o.ptr_) : nullptr), life_(o.get() ? o.life_ : nullptr) {}

  T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(const WeakRef& o) const { return get() == o.get(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  template <class U>
  friend class WeakRef;
  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace engine
