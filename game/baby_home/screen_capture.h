#pragma once
// The photo on "Class_Object": the hub without its buttons, saved as a PNG in the cache
// folder, shown in the photo dialog and offered to the share sheet.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace game {

class Main;

class ScreenCapture : public engine::Behaviour {
 public:
  // PNG data, so the file is named as PNG for the apps it is shared with.
  static constexpr const char* FILE_NAME = "bimbly_picture.png";
  static constexpr const char* SUBJECT = "Bimbly";
  // The photo dialog's close control.
  static constexpr const char* BUTTON_CLOSE_SHARE = "Button_Share_X";

  void CropScreenAndCapture();
  void Share();
  void HideShareForm();

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::Image> imageScreenshot;
  std::shared_ptr<engine::Texture2D> TexturePhoto;
  std::string FilePath;
  engine::WeakRef<engine::GameObject> canvasButtons;

 private:
  engine::Routine ICapture();
  void DropPhoto();
};

}  // namespace game
