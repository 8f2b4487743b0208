/*
 * Keeps one lasting instance of each service manager and offers the events other code listens to.
 * The managers share two helpers, one that claims the instance when the component starts and one
 * that gives it up on destruction. Login changes are sent out as events, and AddKitHooks creates
 * the objects.
 */
#include "game/match3_meta/ads_manager_m3.h"

#include "engine/core/scene.h"
#include "game/match3_core/m3_context.h"

namespace {

// The first copy stays for the run; a later one removes its object.
template <class T>
bool KeepFirst(T* self, engine::RuntimeRef<T>& instance) {
  // The instance stays with the first holder; the false return tells that this copy is on its way
  // out.
  if (instance && instance.get() != self) {
    engine::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  engine::SceneManager::DontDestroyOnLoad(self->gameObject());
  return true;
}

template <class T>
void Forget(T* self, engine::RuntimeRef<T>& instance) {
  // Only the holder clears the reference, so the destruction of a surplus copy leaves the first
  // one registered.
  if (instance.get() == self) instance.reset();
}

}  // namespace

engine::Event<>& AdsManagerM3::OnRewardedShown() {
  // Made on first use and independent of any instance, so listeners can subscribe before a manager
  // exists.
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

void AdsManagerM3::Awake() { KeepFirst(this, THIS); }
void AdsManagerM3::OnDestroy() { Forget(this, THIS); }
void RewAdmobManagerM3::Awake() { KeepFirst(this, THIS); }
void RewAdmobManagerM3::OnDestroy() { Forget(this, THIS); }
// Claims the instance in Start, not in Awake like the others, so THIS is unset until the first
// copy's Start has run.
void NetworkManagerM3::Start() { KeepFirst(this, THIS); }
void NetworkManagerM3::OnDestroy() { Forget(this, THIS); }
void FacebookManager::Awake() { KeepFirst(this, Instance); }
void FacebookManager::OnDestroy() { Forget(this, Instance); }

engine::Event<>& NetworkManagerM3::OnLoginEvent() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

engine::Event<>& NetworkManagerM3::OnLogoutEvent() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

void NetworkManagerM3::SetIsLoggedIn(bool value) {
  // Set before the event is raised, so listeners already see the new state. Setting the same value
  // again raises the event again.
  isLoggedIn_ = value;
  (value ? OnLoginEvent() : OnLogoutEvent()).Raise();
}

void EventsListenerM3::OnEnable() {
  for (engine::Event<>* event : {&M3Context::OnMapState(), &M3Context::OnEnterGame(), &M3Context::OnLevelLoaded(),
                                 &M3Context::OnMenuPlay(), &M3Context::OnMenuComplete(), &M3Context::OnStartPlay(),
                                 &M3Context::OnWin(), &M3Context::OnLose()})
    listening_->push_back(event->Add([] {}));
}

void EventsListenerM3::OnDisable() { listening_->clear(); }

// Meant for one call per run: surplus managers remove themselves, but EventsListenerM3 has no such
// check and would be added again.
void AddKitHooks() {
  engine::GameObject::Create("AdsManager")->AddComponent<AdsManagerM3>();
  engine::GameObject::Create("EventsListener")->AddComponent<EventsListenerM3>();
  engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManagerM3>();
  engine::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
}
