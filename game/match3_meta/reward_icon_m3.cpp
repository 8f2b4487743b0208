/*
 * Fills the reward popup from an index or from a wheel prize. The two share the space under
 * "Image": SetIconSprite shows the plain icon and empties the holder, while SetWheelReward puts a
 * copy of the prize in the holder and hides the icon. Each therefore clears away the other's
 * picture, and one popup can be reused in either order.
 */
#include "game/match3_meta/reward_icon_m3.h"

#include <iterator>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match3_meta/bonus_spin_m3.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/shared/ui_factory.h"

namespace {

// Does nothing when the path or its text component is missing, so a popup may leave out a label.
void SetText(engine::GameObject* root, const char* path, const std::string& text) {
  engine::GameObject* object = root->FindChild(path);
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// The holder of a wheel prize's copy, over the icon; made the first time it is needed.
engine::GameObject* IconHolder(engine::GameObject* root) {
  engine::GameObject* image = root->FindChild("Image");
  if (!image) return nullptr;
  if (engine::GameObject* holder = image->FindChild("IconHolder")) return holder;
  engine::GameObject* icon = image->FindChild("Icon");
  // The holder takes the icon's anchored position, or the centre when there is no icon.
  const engine::Vector2 at = icon ? game::ui::RectOf(icon)->anchoredPosition() : engine::Vector2{0, 0};
  return game::ui::CreateElement("IconHolder", image, {game::ui::CENTER, at, {80, 80}});
}

void ClearHolder(engine::GameObject* holder) {
  if (!holder) return;
  // Counting down keeps the remaining indices valid even if a child leaves the list as soon as it
  // is destroyed.
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i));
}

}  // namespace

void RewardIconM3::SetIconSprite(int index) {
  engine::GameObject* icon = gameObject()->FindChild("Image/Icon");
  auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
  // An index outside the pictures keeps the previous glyph, but the icon is still shown and the
  // holder still emptied.
  if (image && index >= 0 && index < static_cast<int>(std::size(PICTURES))) image->ShowGlyph(PICTURES[index]);
  if (icon) icon->SetActive(true);
  // Looked up directly and not through IconHolder, which would create a holder just to empty it.
  if (engine::GameObject* holder = gameObject()->FindChild("Image/IconHolder")) ClearHolder(holder);
  if (index == 0) {
    SetText(gameObject(), "Image/Description", LocalizationManagerM3::GetText(47, "You got coins"));
    SetText(gameObject(), "Image/Name", LocalizationManagerM3::GetText(87, "Coins"));
  } else if (index == 1) {
    SetText(gameObject(), "Image/Description", LocalizationManagerM3::GetText(86, "You got life"));
    SetText(gameObject(), "Image/Name", LocalizationManagerM3::GetText(88, "Life"));
  }
}

void RewardIconM3::SetWheelReward(const RewardWheelM3& reward) {
  engine::GameObject* holder = IconHolder(gameObject());
  if (!holder) return;
  // Removes the copy of an earlier prize, which would otherwise stay beneath the new one.
  ClearHolder(holder);
  engine::GameObject* copy = engine::Instantiate(reward.gameObject(), holder);
  // The copy is centred, upright and twice its normal scale, whatever placement the slot had on
  // the wheel.
  copy->transform()->localPosition = {0, 0, 0};
  copy->transform()->localRotation = engine::Quat::identity;
  copy->transform()->localScale = {2, 2, 2};
  if (engine::GameObject* icon = gameObject()->FindChild("Image/Icon")) icon->SetActive(false);
  // A prize without a boost type gets the coin headline and any other the boost headline; the name
  // comes from the prize in both cases.
  const bool coins = reward.type == BoostType::None;
  SetText(gameObject(), "Image/Description",
          coins ? LocalizationManagerM3::GetText(47, "You got coins") : LocalizationManagerM3::GetText(85, "You got the boost"));
  SetText(gameObject(), "Image/Name", reward.GetDescription());
}
