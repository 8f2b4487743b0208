/*
 * Builds the boost shop, daily reward and bonus wheel popups, then the map buttons that open them.
 * MenuReferenceM3 joins the two halves: AddMapSideButtons finds it through THIS and copies its
 * Daily and BonusSpin references as it runs, so both must be set before that call. The shop is
 * looked up afresh at each tap instead.
 */
#include "game/match3_meta/m3_reward_popups.h"

#include <memory>

#include "game/match3_meta/bonus_spin_button_m3.h"
#include "game/match3_meta/bonus_spin_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/daily_reward_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/m3_popup_parts.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

namespace ui = game::ui;

const engine::Vector2 SIDE_BUTTON{100, 100};

engine::Button* SideButton(engine::GameObject* parent, const char* name, const engine::Vector2& anchor, float x,
                           int wordId, const char* word, const char* picture) {
  engine::Button* button =
      ui::CreateControl(name, parent, word, m3_popup::SHOP, {anchor, {x, 75}, SIDE_BUTTON}, picture);
  LocalizeWord(button->gameObject(), wordId);
  return button;
}

}  // namespace

void BuildRewardPopups(engine::GameObject* canvas, MenuReferenceM3& menus) {
  BuildBoostShop(canvas, menus.BoostShop);
  BuildDailyReward(canvas, menus.Daily);
  // Comes after the daily popup is built; with no economy in the scene the link is skipped.
  if (InitScriptM3* economy = InitScriptM3::Instance.get()) economy->DailyMenu = menus.Daily;
  BuildBonusSpin(canvas, menus.BonusSpin);
}

void AddMapSideButtons(engine::GameObject* mapCanvas) {
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (!mapCanvas || !menus) return;

  // Each tap offers the next boost's pack.
  engine::Button* shop =
      SideButton(mapCanvas, "BoostShopButton", ui::BOTTOM_RIGHT, -60, text_id_m3::BOOSTS, "Boosts", "🛒");
  // The counter is shared with the listener, so it outlives this function and keeps its place
  // between taps: three products come up as 0, 1, 2, then 0 again.
  auto next = std::make_shared<int>(0);
  shop->onClick.Add(*shop, [next](engine::GameObject*) {
    BoostShop* boostShop = BoostIconM3::BoostShop.get();
    if (!boostShop && MenuReferenceM3::THIS && MenuReferenceM3::THIS->BoostShop)
      boostShop = MenuReferenceM3::THIS->BoostShop->GetComponent<BoostShop>();
    if (!boostShop || boostShop->boostProducts.empty()) return;
    // The index is wrapped again on reading because the list may have changed size since the last
    // tap: a stored 2 with two products left picks product 0.
    const BoostProduct& product = boostShop->boostProducts[static_cast<std::size_t>(*next) % boostShop->boostProducts.size()];
    *next = (*next + 1) % static_cast<int>(boostShop->boostProducts.size());
    boostShop->SetBoost(product, nullptr);
  });

  engine::GameObject* dailyHolder = ui::CreateStretched("DailyButtonHolder", mapCanvas);
  engine::Button* daily =
      SideButton(dailyHolder, "DailyButton", ui::BOTTOM_LEFT, 60, text_id_m3::DAILY_GIFT, "Daily gift", "🎁");
  // The link sits on the holder, so it stays active even if the button object it refers to is
  // switched off.
  auto* dailyLink = dailyHolder->AddComponent<DailyRewardButtonM3>();
  dailyLink->button = daily->gameObject();
  dailyLink->popup = menus->Daily;
  engine::WeakRef<engine::GameObject> dailyPopup = menus->Daily;
  daily->onClick.Add(*daily, [dailyPopup](engine::GameObject*) {
    // Whether the gift is due is asked at the tap, not when the button is built; the weak
    // reference makes a tap harmless once the popup is gone.
    if (dailyPopup && DailyRewardM3::IsDue()) dailyPopup->SetActive(true);
  });

  // At -170 its centre is 110 from the shop button's at -60, which leaves 10 between two buttons
  // 100 wide.
  engine::Button* wheelButton =
      SideButton(mapCanvas, "BonusSpinButton", ui::BOTTOM_RIGHT, -170, text_id_m3::LUCKY_WHEEL, "Lucky wheel", "🎡");
  auto* link = wheelButton->gameObject()->AddComponent<BonusSpinButtonM3>();
  link->spin = menus->BonusSpin;
  wheelButton->onClick.Add(*link, [link](engine::GameObject*) { link->OnClick(); });
  if (auto* wheel = menus->BonusSpin ? menus->BonusSpin->GetComponent<BonusSpinM3>() : nullptr)
    wheel->OnSpin.Add(*link, [link] { link->OnSpin(); });
}
