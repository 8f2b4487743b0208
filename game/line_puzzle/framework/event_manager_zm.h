#pragma once
// A string-keyed event bus whose events carry a declared list of argument types. Events
// sent before the bus's first frame wait in a queue and are sent again on that frame;
// an event nobody listens to is dropped without a check. Main thread only.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/subscription.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"

namespace game {

using EventArgsZM = std::vector<std::any>;
// Each event id's argument types, in order.
using EventDataTypesZM = std::map<std::string, std::vector<std::type_index>>;

template <class T>
class EventManagerZM : public SingletonComponentZM<T> {
 public:
  using EventHandler = std::function<void(const std::string& eventId, const EventArgsZM& data)>;

  // Called for every matching event until the subscription ends. Registering the same
  // function twice calls it twice.
  engine::Subscription RegisterEventHandler(const std::string& eventId, EventHandler handler) {
    return engine::Subscription(handlers_, handlers_->Add(eventId, std::move(handler)));
  }

  template <class... Args>
  void SendEvent(const std::string& eventId, Args&&... args) {
    SendEventData(eventId, EventArgsZM{std::any(std::forward<Args>(args))...});
  }

  void SendEventData(const std::string& eventId, const EventArgsZM& data) {
    if (!handlers_->Has(eventId)) return;
    if (!Matches(eventId, data)) return;
    if (!updateLoopStarted) {
      earlyEvents.push_back({eventId, data});
      return;
    }
    handlers_->Dispatch(eventId, data);
  }

  void Awake() override {
    SingletonComponentZM<T>::Awake();
    eventDataTypes = GetEventDataTypes();
  }
  // The first frame sends the queued events again, checked against the handlers of now.
  void Update() override {
    if (updateLoopStarted) return;
    updateLoopStarted = true;
    std::vector<EarlyEvent> queued = std::move(earlyEvents);
    earlyEvents.clear();
    for (const EarlyEvent& e : queued) SendEventData(e.eventId, e.data);
  }

  virtual EventDataTypesZM GetEventDataTypes() const = 0;

  struct EarlyEvent {
    std::string eventId;
    EventArgsZM data;
  };
  EventDataTypesZM eventDataTypes;
  std::vector<EarlyEvent> earlyEvents;
  bool updateLoopStarted = false;

 private:
  bool Matches(const std::string& eventId, const EventArgsZM& data) const {
    auto types = eventDataTypes.find(eventId);
    if (types == eventDataTypes.end()) {
      engine::Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: " + eventId);
      return false;
    }
    if (types->second.size() != data.size()) {
      engine::Log::Error(
          "[EventManager] Number of data items does not match number of types the event is expecting, eventId: " +
          eventId);
      return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
      // An empty argument has the type void, so it never matches.
      if (std::type_index(data[i].type()) != types->second[i]) {
        engine::Log::Error("[EventManager] Mismatched data type for event, eventId: " + eventId);
        return false;
      }
    }
    return true;
  }

  // Handlers by event id in registration order. One removed during a dispatch is skipped
  // from then on without shifting the others, and one added is called in the same
  // dispatch.
  struct Handlers final : engine::SubscriptionSource {
    struct Entry {
      engine::Id id;
      EventHandler handler;
    };
    engine::SlotMap<std::string> ids;  // each registration's event id
    std::map<std::string, std::vector<Entry>> lists;
    int depth = 0;

    engine::Id Add(const std::string& eventId, EventHandler handler) {
      engine::Id id = ids.Insert(eventId);
      lists[eventId].push_back({id, std::move(handler)});
      return id;
    }
    bool Has(const std::string& eventId) const { return lists.count(eventId) > 0; }
    void Dispatch(const std::string& eventId, const EventArgsZM& data) {
      ++depth;
      for (std::size_t i = 0; i < lists[eventId].size(); ++i) {
        Entry& e = lists[eventId][i];
        if (!ids.Find(e.id)) continue;
        EventHandler h = e.handler;  // the list may grow while h runs
        h(eventId, data);
      }
      if (--depth == 0) Compact();
    }
    void Unsubscribe(engine::Id id) override {
      if (!ids.Erase(id)) return;
      if (depth == 0) Compact();
    }
    // An id keeps its (possibly empty) list: it was registered once, so its events are checked.
    void Compact() {
      for (auto& [eventId, list] : lists) std::erase_if(list, [this](const Entry& e) { return !ids.Find(e.id); });
    }
  };
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace game
