#include "game/match3_meta/reward_icon_m3.h"

#include <iterator>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match3_meta/localization_manager_m3.h"

namespace {

void SetText(engine::GameObject* root, const char* path, const std::string& text) {
  engine::GameObject* object = root->FindChild(path);
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

void RewardIconM3::SetIconSprite(int index) {
  engine::GameObject* icon = gameObject()->FindChild("Image/Icon");
  auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
  if (image && index >= 0 && index < static_cast<int>(std::size(PICTURES))) image->ShowGlyph(PICTURES[index]);
  if (index == 0) {
    SetText(gameObject(), "Image/Description", LocalizationManagerM3::GetText(47, "You got coins"));
    SetText(gameObject(), "Image/Name", LocalizationManagerM3::GetText(87, "Coins"));
  } else if (index == 1) {
    SetText(gameObject(), "Image/Description", LocalizationManagerM3::GetText(86, "You got life"));
    SetText(gameObject(), "Image/Name", LocalizationManagerM3::GetText(88, "Life"));
  }
}
