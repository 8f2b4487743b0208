#pragma once
// The kids room's root on "Class_Object_Kid_Room": on its first frame it takes the room's
// components, gives each its back-reference, starts them in a fixed order and takes the
// hub's loading screen down.
#include "engine/core/component.h"

namespace game {

class EventManagerKidRoom;
class KidsRoomManager;
class ToySwing01Manager;
class ToySwing02BasketManager;
class ToySlideManager;
class ToyCarouselManager;
class FormsKidsRoom;
class PlayerNavController;
class BlendShapeManagerKidsRoom;
class BodyInitialize;
class PlayroomStyleManager;
class IndicatorSystemPlayroom;
class AudioManagerKidsRoom;

class MainKidsRoom : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::WeakRef<T>;

  void Start() override { Initialize(); }
  void Initialize();
  void HideLoading();

  Ref<EventManagerKidRoom> m_EventManager;
  Ref<KidsRoomManager> m_KidsRoomManager;
  Ref<ToySwing01Manager> m_Swing01Manager;
  Ref<ToySwing02BasketManager> m_Swing02BasketManager;
  Ref<ToySlideManager> m_SlideManager;
  // On "Toy_Carousel".
  Ref<ToyCarouselManager> m_CarouselManager;
  Ref<FormsKidsRoom> m_Forms;
  // On "Player".
  Ref<PlayerNavController> m_PlayerNavController;
  Ref<BlendShapeManagerKidsRoom> m_BlendShapeManager;
  Ref<BodyInitialize> m_BodyInitialize;
  Ref<PlayroomStyleManager> m_PlayroomStyleManager;
  Ref<IndicatorSystemPlayroom> m_IndicatorSystemPlayroom;
  Ref<AudioManagerKidsRoom> m_AudioManager;
};

}  // namespace game
