#pragma once
// Turns the set of touching collider pairs found after each step into Enter, Stay and
// Exit events, shared by the 3D and 2D worlds. A pair is keyed by the two colliders'
// instance ids; each side also carries its registration number, so a collider that
// was switched off and on again starts a new pair instead of continuing the old one.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

struct PairKey {
  int low = 0;   // instance id of side A
  int high = 0;  // instance id of side B
  auto operator<=>(const PairKey&) const = default;
};

struct PairIdentity {
  long sequenceA = 0;
  long sequenceB = 0;
  bool trigger = false;
  bool operator==(const PairIdentity&) const = default;
};

template <class Data>
class ContactPairs {
 public:
  struct Event {
    ContactPhase phase;
    PairKey key;
    PairIdentity identity;
    Data data;  // empty for Exit
  };

  // Collects the pairs touching after this step (merge duplicates before reporting).
  void Report(const PairKey& key, const PairIdentity& identity, Data data) {
    current_.insert_or_assign(key, Touch{identity, std::move(data)});
  }

  // Compares this step's pairs with the last step's. Events come grouped by phase
  // (Enter, Stay, Exit), collisions before triggers within a phase, each group in key
  // order. A vanished pair gives Exit only when `stillRegistered` says both sides are
  // the same registrations as before; otherwise it is dropped silently.
  std::vector<Event> Finish(const std::function<bool(const PairKey&, const PairIdentity&)>& stillRegistered) {
    std::vector<Event> buckets[6];
    auto put = [&](ContactPhase phase, const PairKey& key, const PairIdentity& id, Data data) {
      int slot = static_cast<int>(phase) * 2 + (id.trigger ? 1 : 0);
      buckets[slot].push_back({phase, key, id, std::move(data)});
    };
    for (auto& [key, touch] : current_) {
      auto old = previous_.find(key);
      if (old == previous_.end() || old->second.sequenceA != touch.identity.sequenceA ||
          old->second.sequenceB != touch.identity.sequenceB) {
        put(ContactPhase::Enter, key, touch.identity, std::move(touch.data));
      } else if (old->second.trigger != touch.identity.trigger) {
        put(ContactPhase::Exit, key, old->second, Data{});
        put(ContactPhase::Enter, key, touch.identity, std::move(touch.data));
      } else {
        put(ContactPhase::Stay, key, touch.identity, std::move(touch.data));
      }
    }
    for (auto& [key, id] : previous_)
      if (!current_.count(key) && stillRegistered(key, id)) put(ContactPhase::Exit, key, id, Data{});

    previous_.clear();
    for (auto& [key, touch] : current_) previous_.emplace(key, touch.identity);
    current_.clear();

    std::vector<Event> out;
    for (auto& bucket : buckets)
      for (auto& e : bucket) out.push_back(std::move(e));
    return out;
  }

  // Pairs touching after the last step.
  const std::map<PairKey, PairIdentity>& touching() const { return previous_; }

 private:
  struct Touch {
    PairIdentity identity;
    Data data;
  };
  std::map<PairKey, Touch> current_;
  std::map<PairKey, PairIdentity> previous_;
};

// Who hears a contact of `self`: every Behaviour on its object, then on the object of
// its Rigidbody `body` when that is another one. The collider and the body themselves
// have nothing to hear and are left out. Weak, since callbacks may destroy them.
inline std::vector<WeakRef<Behaviour>> ContactReceivers(Component* self, Component* body) {
  std::vector<WeakRef<Behaviour>> out;
  auto add = [&](GameObject* g) {
    for (auto& c : g->components()) {
      Component* p = c.get();
      if (p == self || p == body || p == g->transform()) continue;
      if (auto* b = dynamic_cast<Behaviour*>(p)) out.emplace_back(b);
    }
  };
  add(self->gameObject());
  if (body && body->gameObject() != self->gameObject()) add(body->gameObject());
  return out;
}

// Sends each event to side A, then side B, for as long as both colliders stay live
// (callbacks may switch them off or destroy them). `resolve(sequence)` finds a
// registered collider, `live(collider, sequence)` tells whether it is still that
// registration and switched on, `bodyOf(collider)` gives its registered Rigidbody.
// For a side with receivers, `deliver(event, self, other, selfIsA, forEachReceiver)`
// builds what the callback takes and passes a call to forEachReceiver, which runs it
// on every enabled receiver.
template <class ColliderT, class Data, class Resolve, class Live, class BodyOf, class Deliver>
void DeliverContacts(const std::vector<typename ContactPairs<Data>::Event>& events, Resolve resolve, Live live,
                     BodyOf bodyOf, Deliver deliver) {
  struct Prepared {
    const typename ContactPairs<Data>::Event* event;
    WeakRef<ColliderT> a, b;
  };
  std::vector<Prepared> list;
  for (const auto& e : events) {
    ColliderT* a = resolve(e.identity.sequenceA);
    ColliderT* b = resolve(e.identity.sequenceB);
    if (a && b) list.push_back({&e, a, b});
  }
  for (const Prepared& p : list) {
    const PairIdentity& id = p.event->identity;
    auto pairLive = [&] { return live(p.a.get(), id.sequenceA) && live(p.b.get(), id.sequenceB); };
    for (int side = 0; side < 2 && pairLive(); ++side) {
      ColliderT* self = side == 0 ? p.a.get() : p.b.get();
      ColliderT* other = side == 0 ? p.b.get() : p.a.get();
      auto receivers = ContactReceivers(self, bodyOf(self));
      if (receivers.empty()) continue;
      auto forEachReceiver = [&](const auto& call) {
        for (auto& r : receivers) {
          if (!pairLive()) return;
          Behaviour* b = r.get();
          if (!b || !b->isActiveAndEnabled()) continue;
          Runtime::CallbackScope scope(*Runtime::Current(), b->gameObject());
          call(*b);
        }
      };
      deliver(*p.event, *self, *other, side == 0, forEachReceiver);
    }
  }
}

}  // namespace engine
