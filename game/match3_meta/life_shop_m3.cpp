/*
 * Writes the refill price into the shop's label and hides the refill button, while the timer line
 * copies another label's countdown each frame behind a translated prefix.
 */
#include "game/match3_meta/life_shop_m3.h"

#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/text_ids_m3.h"

void LifeShopM3::OnEnable() {
  engine::GameObject* price = gameObject()->FindChild("Image/Buttons/BuyLife/Price");
  if (auto* text = price ? price->GetComponent<engine::Text>() : nullptr) text->text = std::to_string(CostIfRefill);
  if (engine::GameObject* refill = gameObject()->FindChild("Image/Buttons/BuyLife")) refill->SetActive(false);
}

void LifeTimerDoubleM3::Update() {
  if (!textSource || !textDest) return;
  textDest->text = "+1" + LocalizationManagerM3::GetText(text_id_m3::LIFE_AFTER, "life after") + textSource->text;
}
