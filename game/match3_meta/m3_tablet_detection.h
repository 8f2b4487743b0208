#pragma once
// Tells a tablet from a phone by the screen's diagonal and shape, and gives a tablet's
// canvases their own reference resolutions and, where one is set, its camera.
#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"

class M3TabletDetection : public engine::Behaviour {
 public:
  static constexpr float TABLET_INCHES = 6.5f;

  static inline engine::RuntimeRef<M3TabletDetection> Instance;

  engine::WeakRef<engine::CanvasScaler> canvScalerMap, canvScalerGlobal, canvScalerVertical, canvScalerWords;
  engine::Vector2 v2canvScalerMap{1640, 1000};
  engine::Vector2 v2canvScalerGlobal{2180, 1000};
  engine::Vector2 v2canvScalerVertical{2080, 1000};
  engine::Vector2 v2canvScalerWords{1800, 1000};
  engine::WeakRef<engine::Camera> mainCamera;
  float camY = 0.66f;
  float camSize = 6.87f;
  bool IsTablet = false;

  // Over 6.5 inches across and less than twice as long as wide. A dpi of 0 makes the
  // diagonal endless, so the shape alone decides; a screen without a side is no tablet.
  static bool IsTabletScreen(int w, int h, float dpi);
  // On a tablet, puts the camera at its height and size.
  void UpdateMainCamera();

  void Awake() override;
  // Once the scene has handed over its scalers.
  void Start() override;
  void OnDestroy() override;
};

// Keeps the tablet's camera in place each frame.
class M3GameCameraUpdater : public engine::Behaviour {
 public:
  void Update() override {
    if (M3TabletDetection* tablet = M3TabletDetection::Instance.get()) tablet->UpdateMainCamera();
  }
};
