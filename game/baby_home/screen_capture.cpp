/*
 * Takes a picture of the hub twice over, as a texture for the photo dialog and as a file for
 * sharing. ICapture hides the buttons, captures at the end of a frame, then brings the buttons
 * back and opens the dialog. Share and HideShareForm both close the dialog and drop the texture.
 */
#include "game/baby_home/screen_capture.h"

#include "engine/render/screen_capture.h"
#include "engine/resources/paths.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/main.h"
#include "platform/services.h"

namespace game {

void ScreenCapture::CropScreenAndCapture() { StartRoutine(ICapture()); }

engine::Routine ScreenCapture::ICapture() {
  if (canvasButtons) canvasButtons->SetActive(false);
  if (main && main->audioPlayer) main->audioPlayer->PlayAudioCamera();
  // The frame ends drawn without the buttons.
  co_await engine::EndOfFrame();
  TexturePhoto = engine::ScreenCapture::CaptureScreenshotAsTexture();
  FilePath = (engine::Paths::temporaryCachePath() / FILE_NAME).string();
  engine::ScreenCapture::CaptureScreenshot(FilePath);
  // Keeps the buttons hidden through one more frame end after the file capture is requested.
  co_await engine::EndOfFrame();
  if (canvasButtons) canvasButtons->SetActive(true);
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->ShowForm(Forms::FORM_SHARE);
  if (imageScreenshot && TexturePhoto) imageScreenshot->sprite = engine::Sprite::FromTexture(TexturePhoto);
}

void ScreenCapture::Share() {
  // Shares by path, so dropping the texture afterwards does not touch the file.
  platform::Services::Share().ShareFile(FilePath, SUBJECT);
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->HideForm();
  DropPhoto();
}

void ScreenCapture::HideShareForm() {
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->HideForm();
  DropPhoto();
}

// Clears the sprite as well, since it was made from the texture.
void ScreenCapture::DropPhoto() {
  TexturePhoto.reset();
  if (imageScreenshot) imageScreenshot->sprite = nullptr;
}

}  // namespace game
