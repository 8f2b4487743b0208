#pragma once
// The bonus room's root on "Class_Object_Stroller_Room": on its first frame it takes the
// room's components, starts them in a fixed order and takes the hub's loading screen down.
#include "engine/core/component.h"

namespace game {

class StrollerRoomManager;
class FormsStrollerRoom;
class StrollerNavController;
class BlendShapeManagerKidsRoom;
class AudioManagerStroller;
class BodyInitializeStroller;
class EventManagerStoller;

class MainStrollerRoom : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::WeakRef<T>;

  void Start() override { Initialize(); }
  void Initialize();
  void HideLoading();

  Ref<StrollerRoomManager> m_StrollerRoomManager;
  Ref<FormsStrollerRoom> m_Forms;
  // On "Player_Stroller".
  Ref<StrollerNavController> m_StrollerNavController;
  Ref<BlendShapeManagerKidsRoom> m_BlendShapeManager;
  Ref<AudioManagerStroller> m_AudioManager;
  Ref<BodyInitializeStroller> m_BodyInitialize;
  Ref<EventManagerStoller> m_EventManagerStroller;
};

}  // namespace game
