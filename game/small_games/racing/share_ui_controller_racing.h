#pragma once
// The share panel: the captured picture of the race, or a message when there is none,
// with a choice of still picture or clip. Sharing needs a device plug-in that this game
// does not carry, so Share only logs.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

enum class ImageFormat { GIF = 0, PNG = 1 };
enum class ScaleMode { AutoHeight = 0, AutoWidth = 1 };

class ShareUIControllerRacing : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture2D> ImgTex;
  ImageFormat ImageType() const { return _imageType; }
  ScaleMode scaleMode = ScaleMode::AutoHeight;
  engine::WeakRef<engine::GameObject> container, toolbar, clipPlayer, noImageMsg, noClipMsg;
  engine::WeakRef<engine::Image> staticImage;
  engine::WeakRef<engine::Button> gifButton, pngButton;
  engine::Color buttonEnableColor{1, 1, 1, 1};
  engine::Color buttonDisableColor{0.5f, 0.5f, 0.5f, 1};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void SwitchFormat();
  void Share();
  void ShowToolbar();

 private:
  void ShowFormat();
  void ShowStill();
  engine::Routine ShowClip();

  ImageFormat _imageType = ImageFormat::PNG;
  engine::Vector2 frame_size_{0, 0};
};

namespace Kestrum {

// Holds what the share panel shows. Nothing captures a picture during the race, so the
// panel shows its no-picture message.
class ScreenshotSharer : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<ScreenshotSharer> Instance;

  bool disableSharing = false;
  std::shared_ptr<engine::Texture2D> CapturedScreenshot;

  void Awake() override;
};

}  // namespace Kestrum
}  // namespace game
