#pragma once
// The look of the popups' video buttons: the shared picture, its two states and the note
// shown when no video is there.
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/image.h"

class MainGUIComponentsM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<MainGUIComponentsM3> Instance;

  engine::WeakRef<engine::Image> imageVideoAd;
  std::string buttonVideoEnabled = "🎬";
  std::string buttonVideoDisabled = "⏳";
  engine::WeakRef<engine::GameObject> textFreeCoinsNoVideoAvailable;

  void Awake() override {
    if (!Instance) Instance = this;
  }
  void OnDestroy() override {
    if (Instance.get() == this) Instance.reset();
  }
};
