/*
 * Shows either the still picture or the clip view, as _imageType says. ShowFormat makes that
 * choice when the panel is enabled and after each SwitchFormat, so a picture put into ImgTex while
 * the panel is open appears only at the next of these. Awake must record the frame size first,
 * because ShowStill resizes the container.
 */
#include "game/small_games/racing/share_ui_controller_racing.h"

#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/racing/app_instance_racing.h"
#include "game/small_games/racing/set_shown.h"

namespace game {
namespace {

void Tint(const engine::WeakRef<engine::Button>& button, const engine::Color& color) {
  if (!button) return;
  if (auto* card = button->GetComponent<engine::Image>()) card->color = color;
}

}  // namespace

void ShareUIControllerRacing::Awake() {
  // Kept as the original size, so that each picture is fitted to it and not to the shape the last
  // picture left behind.
  if (container) frame_size_ = ui::RectOf(container.get())->sizeDelta;
  if (staticImage) ui::RectOf(staticImage->gameObject())->sizeDelta = frame_size_;
  if (clipPlayer) ui::RectOf(clipPlayer.get())->sizeDelta = frame_size_;
  SetShown(noImageMsg, false);
  SetShown(noClipMsg, false);
  SetShown(toolbar, true);
}

void ShareUIControllerRacing::OnEnable() { ShowFormat(); }

void ShareUIControllerRacing::ShowFormat() {
  if (_imageType == ImageFormat::PNG) {
    ShowStill();
    return;
  }
  if (staticImage) SetShown(staticImage->gameObject(), false);
  SetShown(clipPlayer, true);
  StartRoutine(ShowClip());
}

engine::Routine ShareUIControllerRacing::ShowClip() {
  co_await engine::NextFrame();
  // The format is checked again after the frame's wait: if the player has switched back to the
  // still picture meanwhile, the clip message stays hidden.
  SetShown(noClipMsg, _imageType == ImageFormat::GIF);
}

void ShareUIControllerRacing::ShowStill() {
  SetShown(noClipMsg, false);
  SetShown(clipPlayer, false);
  SetShown(noImageMsg, !ImgTex);
  engine::Image* still = staticImage.get();
  if (!still) return;
  still->gameObject()->SetActive(true);
  // An empty texture would make the aspect ratio meaningless or divide by zero, so the sprite is
  // cleared and the frame keeps its size.
  if (!ImgTex || ImgTex->width() <= 0 || ImgTex->height() <= 0) {
    still->sprite = nullptr;
    return;
  }
  still->sprite = engine::Sprite::FromTexture(ImgTex);
  const float width = static_cast<float>(ImgTex->width());
  const float height = static_cast<float>(ImgTex->height());
  const float aspect = width / height;
  // The picture fills the frame's width (AutoHeight) or height (AutoWidth); the frame
  // then takes the picture's shape.
  engine::Vector2 frame = frame_size_;
  // For a 400 x 300 frame and a 1600 x 800 picture the aspect is 2: AutoHeight gives 400 x 200,
  // AutoWidth 600 x 300.
  if (scaleMode == ScaleMode::AutoHeight)
    frame.y = frame.x / aspect;
  else
    frame.x = frame.y * aspect;
  ui::RectOf(still->gameObject())->sizeDelta = frame;
  if (container) ui::RectOf(container.get())->sizeDelta = frame;
}

void ShareUIControllerRacing::Update() {
  // Tinted anew each frame from the current format, so SwitchFormat need not touch the buttons.
  Tint(pngButton, _imageType == ImageFormat::PNG ? buttonEnableColor : buttonDisableColor);
  Tint(gifButton, _imageType == ImageFormat::GIF ? buttonEnableColor : buttonDisableColor);
}

void ShareUIControllerRacing::SwitchFormat() {
  _imageType = _imageType == ImageFormat::PNG ? ImageFormat::GIF : ImageFormat::PNG;
  ShowFormat();
}

void ShareUIControllerRacing::Share() {
  if (_imageType == ImageFormat::PNG && !ImgTex)
    engine::Log::Warning("SharePNG failed: no captured screenshot.");
  else
    engine::Log::Warning("Sharing needs a mobile sharing plug-in, which this build does not have.");
}

void ShareUIControllerRacing::ShowToolbar() { SetShown(toolbar, true); }

namespace Kestrum {

// The result is not kept, as this class has no later step that a duplicate would have to skip.
void ScreenshotSharer::Awake() { BecomeAppInstance(Instance, this); }

}  // namespace Kestrum
}  // namespace game
