#pragma once
// The boost shop: a pack of one boost for gems. It is opened for one product at a time
// (by a boost button with an empty stock, or by the map's shop button) and keeps the
// action that arms the button once the pack is bought.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/match3_core/boost_type.h"

struct BoostProduct {
  BoostType boostType = BoostType::None;
  std::string icon;  // its picture
  std::string description;
  int descriptionLocalizationRefrence = 0;
  std::string name;
  int nameLocalizationReference = 0;
  int count = 1;      // boosts per purchase
  int GemPrices = 0;  // price in gems
  engine::WeakRef<engine::GameObject> boostIconObject;  // its picture inside the shop

  std::string GetDescription() const;
  std::string GetName() const;
};

class BoostShop : public engine::Behaviour {
 public:
  // Index = BoostType value.
  std::vector<BoostProduct> boostProducts;
  engine::WeakRef<engine::Text> description, boostName;
  std::function<void()> callback;
  BoostType boostType = BoostType::None;

  // The product at the type's index; none when the list is shorter.
  const BoostProduct* Product(BoostType type) const;
  void SetBoost(const BoostProduct& product, std::function<void()> callback);
  // The pack of the button's "Count" ("x3") for its "Price", through the popup's purchase.
  void BuyBoost(engine::GameObject* button);

  void OnEnable() override;
};

// The boost shop popup "BoostShop" with every product.
void BuildBoostShop(engine::GameObject* canvas, engine::WeakRef<engine::GameObject>& role);
