#pragma once
// One boost button, before a level (pre-level popup) or during it: the stock badge, a
// plus badge when the stock is empty, a check mark while armed and a lock while another
// boost is armed. A tap arms or disarms the boost, or opens the boost shop when the stock
// is empty; a purchase there arms the button at once.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/text.h"
#include "game/match3_core/boost_type.h"
#include "game/match3_meta/boost_shop.h"
#include "game/shared/ui_factory.h"

class BoostIconM3 : public engine::Behaviour {
 public:
  // The boost shop of the menu root.
  static inline engine::RuntimeRef<::BoostShop> BoostShop;

  BoostType type = BoostType::None;
  engine::WeakRef<engine::Text> boostCount;
  engine::WeakRef<engine::GameObject> plus, counter, check;
  std::optional<BoostProduct> boostProduct;
  bool checkOn = false;  // a pre-level boost is ticked
  engine::WeakRef<engine::GameObject> Lock, Indicator;

  void Awake() override;
  void OnEnable() override;

  void FindBoostProduct();
  // The stored stock of the boost.
  int BoostCount() const;
  void ShowPlus(bool show);
  // A tap on the button.
  void ActivateBoost();
  // Ticks or unticks a pre-level boost: the board's count of items to convert.
  void Check(bool checkIt);
  // Disarms the button without spending its boost.
  void UnCheckBoost();
  bool IsLocked() const;
  // The pre-level popup has opened: unticked, and the board's four pre-level counts cleared.
  void InitBoost();
  void LockBoost();
  void UnLockBoost();

  static void OpenBoostShop(const BoostProduct& product, std::function<void()> callback);

 private:
  // The count label, the stock and plus badges and the check mark, from the stored stock.
  void Refresh();
};

// The picture and the word of each boost, by type.
struct BoostLook {
  const char* picture;
  int nameId;
  const char* name;
  int descriptionId;
  const char* description;
};
const BoostLook& BoostLookOf(BoostType type);

// A boost button with its picture, word and badges ("Indicator" with the stock
// "Counter"/"Count" and the "Plus" badge, "Check" and "Lock").
BoostIconM3* CreateBoostButton(const std::string& name, engine::GameObject* parent, BoostType type,
                               const game::ui::Place& place);
// The pre-level popup's three buttons "Boost1" to "Boost3".
void AddPreLevelBoosts(engine::GameObject* boosters);
