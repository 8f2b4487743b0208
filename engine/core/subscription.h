#pragma once
// A registration (an event handler, a runtime hook) that ends when its Subscription is
// destroyed or reset, so a component that keeps one as a member can never be called
// after it is gone. Ending it after its source is gone is harmless.
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// What a Subscription removes its registration from.
class SubscriptionSource {
 public:
  virtual void Unsubscribe(Id id) = 0;

 protected:
  ~SubscriptionSource() = default;
};

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<SubscriptionSource> source, Id id) : source_(std::move(source)), id_(id) {}
  Subscription(Subscription&& o) noexcept : source_(std::move(o.source_)), id_(o.id_) { o.id_ = {}; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      source_ = std::move(o.source_);
      id_ = o.id_;
      o.id_ = {};
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto s = source_.lock()) s->Unsubscribe(id_);
    source_.reset();
    id_ = {};
  }
  // Still registered with a source that exists.
  explicit operator bool() const { return id_.IsSet() && !source_.expired(); }

 private:
  std::weak_ptr<SubscriptionSource> source_;
  Id id_;
};

}  // namespace engine
