/*
 * Sells packs of boosts for gems. BuildBoostShop creates the popup and fills boostProducts in the
 * order of PACKS, so that Product can look one up by type. SetBoost then opens the popup for one
 * product and writes its count and price into the buy button's labels. BuyBoost reads those labels
 * back and passes them, with the boostType and callback stored by SetBoost, to
 * AnimationEventManagerM3, so SetBoost has to run before a purchase.
 */
#include "game/match3_meta/boost_shop.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/m3_popup_parts.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

namespace ui = game::ui;

engine::Text* LabelAt(engine::GameObject* root, const std::string& path) {
  engine::GameObject* object = root ? root->FindChild(path) : nullptr;
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

std::optional<int> WholeNumber(std::string s) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The entire text must be one integer that fits an int: "12" gives 12, while "", "12a" and an
  // overflowing number give no value. A minus sign is accepted.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Packs on sale, by type: count and gem price.
struct Pack {
  int count;
  int price;
};
// Row t becomes the product of the type with value t, so the order must follow BoostType; {2, 12},
// for instance, sells two boosts for 12 gems.
constexpr Pack PACKS[] = {{3, 5}, {3, 10}, {3, 10}, {3, 5}, {3, 8}, {2, 12}, {3, 8}, {3, 10}, {2, 10}};

}  // namespace

std::string BoostProduct::GetDescription() const {
  return LocalizationManagerM3::GetText(descriptionLocalizationRefrence, description);
}

std::string BoostProduct::GetName() const { return LocalizationManagerM3::GetText(nameLocalizationReference, name); }

const BoostProduct* BoostShop::Product(BoostType type) const {
  const auto index = static_cast<std::size_t>(type);
  // The pointer leads into boostProducts and holds until that list changes. A negative type value
  // turns into a huge index in the cast and gives null too.
  return index < boostProducts.size() ? &boostProducts[index] : nullptr;
}

void BoostShop::OnEnable() {
  for (const BoostProduct& product : boostProducts)
    if (product.boostIconObject) product.boostIconObject->SetActive(false);
}

void BoostShop::SetBoost(const BoostProduct& product, std::function<void()> then) {
  boostType = product.boostType;
  // Switching the popup on comes first: OnEnable hides the product pictures, and in the other
  // order would hide the one just shown.
  gameObject()->SetActive(true);
  if (product.boostIconObject) product.boostIconObject->SetActive(true);
  if (description) description->text = product.GetDescription();
  if (engine::Text* count = LabelAt(gameObject(), "Image/BuyBoost/Count")) count->text = "x" + std::to_string(product.count);
  if (engine::Text* price = LabelAt(gameObject(), "Image/BuyBoost/Price")) price->text = std::to_string(product.GemPrices);
  if (boostName) boostName->text = product.GetName();
  callback = std::move(then);
}

void BoostShop::BuyBoost(engine::GameObject* button) {
  engine::Text* countLabel = LabelAt(button, "Count");
  std::optional<int> count;
  if (countLabel) {
    std::string digits = countLabel->text;
    // "x3" becomes "3", which WholeNumber reads as 3; with the "x" left in, nothing could be sold.
    std::erase(digits, 'x');
    count = WholeNumber(digits);
  }
  const std::optional<int> price = PriceOf(button);
  auto* events = GetComponent<AnimationEventManagerM3>();
  // Labels that hold no whole number sell nothing.
  if (!count || !price || !events) return;
  events->BuyBoost(boostType, *price, *count, callback);
}

void BuildBoostShop(engine::GameObject* canvas, engine::WeakRef<engine::GameObject>& role) {
  namespace pp = m3_popup;
  pp::Popup p = pp::AddPopup(canvas, "BoostShop", "🛒", text_id_m3::BOOSTS, "Boosts");
  auto* shop = p.root->AddComponent<BoostShop>();
  engine::GameObject* pictures = ui::CreateElement("Boosts", p.image, {ui::CENTER, {0, 30}, {200, 200}});
  for (int t = 0; t < static_cast<int>(std::size(PACKS)); ++t) {
    const auto type = static_cast<BoostType>(t);
    const BoostLook& look = BoostLookOf(type);
    BoostProduct product;
    product.boostType = type;
    product.icon = look.picture;
    product.name = look.name;
    product.nameLocalizationReference = look.nameId;
    product.description = look.description;
    product.descriptionLocalizationRefrence = look.descriptionId;
    product.count = PACKS[t].count;
    product.GemPrices = PACKS[t].price;
    // The pictures lie on top of one another, which is why OnEnable hides them and SetBoost shows
    // one.
    product.boostIconObject =
        ui::CreatePicture(std::string(BoostTypeName(type)), pictures, look.picture, {ui::CENTER, {0, 0}, {200, 200}})
            ->gameObject();
    shop->boostProducts.push_back(product);
  }
  shop->boostName = ui::CreateLabel("Name", p.image, "", 38, {ui::CENTER, {0, -100}, {pp::CARD_WIDTH - 40, 50}});
  shop->description = ui::CreateLabel("Description", p.image, "", 28, {ui::CENTER, {0, -150}, {pp::CARD_WIDTH - 40, 44}});
  engine::Button* buy =
      pp::AddButton(p.image, "BuyBoost", text_id_m3::BUY, "Buy", pp::GO, {ui::BOTTOM, {0, 110}, pp::BUTTON}, "🛒");
  // The 0 here and the "x1" below are placeholders until SetBoost writes the real values.
  pp::AddPrice(buy, 0);
  ui::CreateLabel("Count", buy->gameObject(), "x1", 30, {ui::TOP_LEFT, {50, -22}, {80, 36}});
  buy->onClick.Add(*shop, [shop](engine::GameObject* pressed) { shop->BuyBoost(pressed); });
  pp::AddClose(p);
  role = p.root;
}
