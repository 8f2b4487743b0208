#pragma once
// The diaper room's root on "Class_Object_DR": on its first frame it takes the room's
// components, starts them in a fixed order and takes the hub's loading screen down. Its
// way home pays nothing: the room's effect (the diaper need full) comes with the steps.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class FormsDR;
class BlendManager;
class BodyInitialize;
class EventsManagerDR;

class MainDR : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::WeakRef<T>;

  void Start() override { Initialize(); }
  void Initialize();
  void HideLoading();
  void QuitGame();

  Ref<FormsDR> m_Forms;
  // The hub's face controller, without a hub root.
  Ref<BlendManager> m_BlendManager;
  Ref<BodyInitialize> m_BodyInitialize;
  Ref<EventsManagerDR> m_EventsManager;
  // The click sound of the room's controls.
  Ref<engine::AudioSource> audioClick;
};

}  // namespace game
