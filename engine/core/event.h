#pragma once
// A multicast callback list. A handler is registered either for as long as the returned
// Subscription lives, or for as long as an owner object lives. Handlers may add or remove
// handlers while the event is raised: a removed handler is not called afterwards, an
// added one from the next raise. A handler may destroy the event itself: the raise stops.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy has the owner-bound handlers; subscribed ones stay with the original, since
  // their subscriptions could not end them in the copy.
  Event(const Event& other) { CopyOwned(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      Clear();
      CopyOwned(other);
    }
    return *this;
  }
  ~Event() {
    if (state_) state_->dead = true;
  }

  Subscription Add(Handler handler) {
    State& s = state();
    return Subscription(state_, s.Insert(std::move(handler), nullptr));
  }
  // Called until `owner` is destroyed.
  void Add(const Object& owner, Handler handler) { state().Insert(std::move(handler), owner.life()); }

  void Clear() {
    if (!state_) return;
    state_->handlers.Clear();
    state_->Compact();
  }
  void Raise(Args... args) {
    if (!state_) return;
    std::shared_ptr<State> keep = state_;  // outlives this event if a handler destroys it
    State& s = *keep;
    ++s.depth;
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count && !s.dead; ++i) {
      Entry* e = s.handlers.Find(s.order[i]);
      if (!e) continue;
      if (e->owner && !e->owner->object) {
        s.handlers.Erase(s.order[i]);
        continue;
      }
      Handler h = e->handler;  // the table may grow while h runs
      h(args...);
    }
    if (--s.depth == 0) s.Compact();
  }
  bool empty() const {
    if (!state_) return true;
    for (Id id : state_->order) {
      const Entry* e = state_->handlers.Find(id);
      if (e && (!e->owner || e->owner->object)) return false;
    }
    return true;
  }

 private:
  struct Entry {
    Handler handler;
    std::shared_ptr<Life> owner;  // null: ended by its subscription
  };
  struct State final : SubscriptionSource {
    SlotMap<Entry> handlers;
    std::vector<Id> order;  // handlers in the order added
    int depth = 0;
    bool dead = false;

    Id Insert(Handler h, std::shared_ptr<Life> owner) {
      Id id = handlers.Insert({std::move(h), std::move(owner)});
      order.push_back(id);
      return id;
    }
    void Unsubscribe(Id id) override {
      handlers.Erase(id);
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(order, [this](Id id) { return !handlers.Find(id); });
    }
  };

  State& state() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }
  void CopyOwned(const Event& other) {
    if (!other.state_) return;
    for (Id id : other.state_->order) {
      const Entry* e = other.state_->handlers.Find(id);
      if (e && e->owner && e->owner->object) state().Insert(e->handler, e->owner);
    }
  }

  std::shared_ptr<State> state_;
};

// A component's event that callers add to and raise directly; a copy starts with no
// handlers, since every one was added for the original.
template <class... Args>
class ResetOnCopy<Event<Args...>> : public Event<Args...> {
 public:
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) : Event<Args...>() {}
  ResetOnCopy& operator=(const ResetOnCopy&) = delete;
};

}  // namespace engine
