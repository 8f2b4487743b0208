// EventsManager: the rows of the shop, the bathroom style, the free card and the
// full-screen video offers.
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/full_screen_question_manager.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/main.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/soap_movement.h"
#include "game/shared/main_prefs.h"

namespace game {

// Adds two groups of rows. Those in `rows` go to `atOnce` and are handed the pressed object, which
// the item, style and offer actions need in order to know which button it was. Those in `delayed`
// go to `afterClick` and take no argument, so any value they need is fixed when the row is built.
void EventsManager::AddShopRows() {
  // Looked up at each press rather than stored, and null when the hub or the manager is missing;
  // the callers test the result.
  auto shop = [this] { return main ? main->m_ShopManager.get() : nullptr; };
  auto values = [this] { return main ? main->m_CharacterValues.get() : nullptr; };
  // One row can serve a whole family of buttons, because the choice travels as the name of the
  // pressed object: the select method receives `button.name` and works out the item from it.
  auto item = [shop](void (ShopManager::*select)(const std::string&)) {
    return [shop, select](engine::GameObject& button) {
      if (ShopManager* s = shop()) (s->*select)(button.name);
    };
  };
  // Like `item`, but for hats and shades, whose select methods also take a string by non-const
  // reference. `field` says which member of CharacterValues that is, so the method works on the
  // stored name itself and not on a copy. Both managers must be there, or nothing is selected.
  auto accessory = [shop, values](std::string CharacterValues::*field,
                                  void (ShopManager::*select)(const std::string&, std::string&)) {
    return [shop, values, field, select](engine::GameObject& button) {
      ShopManager* s = shop();
      CharacterValues* v = values();
      if (s && v) (s->*select)(button.name, v->*field);
    };
  };
  // Plays the click from inside the action, for the rows that do so themselves; it is tested first
  // because the member may hold no function.
  auto clickAgain = [this] {
    if (playClick) playClick();
  };
  auto freeCard = [this](void (FreeCardManager::*call)()) {
    return [this, call](engine::GameObject&) {
      if (FreeCardManager* card = main ? main->m_FreeCardManager.get() : nullptr) (card->*call)();
    };
  };
  // The click comes before the lookup, so it is heard even when there is no question manager.
  auto question = [this, clickAgain](void (FullScreenQuestionManager::*call)()) {
    return [this, clickAgain, call](engine::GameObject&) {
      clickAgain();
      if (FullScreenQuestionManager* q = main ? main->fullScreenQuestionManager.get() : nullptr) (q->*call)();
    };
  };
  // Shared by the sleep offer and the free coins offer; passing the button on lets the question
  // manager tell the two apart.
  auto showQuestion = [this](engine::GameObject& button) {
    if (FullScreenQuestionManager* q = main ? main->fullScreenQuestionManager.get() : nullptr) q->Show(button);
  };
  using Then = ButtonDispatcher::Then;
  // The second field is true where the name is a prefix shared by several buttons and false where
  // it is the full name of one control. The last field says what follows the action. A new family
  // of shop items needs a prefix row here, not one row for each button.
  const std::vector<Row> rows = {
      {MainPrefs::BUTTON_CLOTHES_PREFIX, true, item(&ShopManager::SelectNewClothes), Then::Animate},
      {MainPrefs::BUTTON_FLOOR_PREFIX, true, item(&ShopManager::SelectNewFloor), Then::Animate},
      {MainPrefs::BUTTON_WALL_PREFIX, true, item(&ShopManager::SelectNewWall), Then::Animate},
      {MainPrefs::BUTTON_SHEET_PREFIX, true, item(&ShopManager::SelectNewSheet), Then::Animate},
      {MainPrefs::BUTTON_HAT_PREFIX, true, accessory(&CharacterValues::LastBuyedHatName, &ShopManager::SelectNewHat),
       Then::Animate},
      {MainPrefs::BUTTON_SHADES_PREFIX, true,
       accessory(&CharacterValues::LastBuyedShadesName, &ShopManager::SelectNewShades), Then::Animate},
      {MainPrefs::BUTTON_BATHROOM_STYLE_PREFIX, true,
       [this, values](engine::GameObject& button) {
         BathStyleManager* bath = main ? main->m_BathStyleManager.get() : nullptr;
         // Both pointers are needed: the style manager makes the change and the last selected bath
         // name comes from the baby's values.
         if (CharacterValues* v = values(); bath && v) bath->SelectNewBath(button, v->LastSelectedBathName);
       },
       Then::Animate},
      {MainPrefs::BUTTON_SHOP_BODY, false,
       [shop](engine::GameObject&) {
         // Opens the body settings; the two `hideBodySettings` rows further down close them with
         // false.
         if (ShopManager* s = shop()) s->ShowBodySettings(true);
       },
       Then::Stop},
      {MainPrefs::BUTTON_BUY_MILK, false,
       [shop](engine::GameObject&) {
         if (ShopManager* s = shop()) s->BuyMilk();
       },
       Then::Animate},
      {MainPrefs::BUTTON_BUY_DIAPER, false,
       [shop](engine::GameObject&) {
         if (ShopManager* s = shop()) s->BuyDiaper();
       },
       Then::Animate},
      {MainPrefs::BUTTON_FREE_CARD, false, freeCard(&FreeCardManager::OpenOrWaitForFreeCard), Then::Animate},
      {MainPrefs::BUTTON_OPEN_FREE_CARD, false, freeCard(&FreeCardManager::TouchOverTheFreeCard), Then::Stop},
      {MainPrefs::BUTTON_CARD_BACKGROUND, false, freeCard(&FreeCardManager::HideFreeCard), Then::Stop},
      {MainPrefs::BUTTON_SLEEP_VIDEO_AD, false, showQuestion, Then::Stop},
      {MainPrefs::BUTTON_FREE_COINS, false, showQuestion, Then::Stop},
      {MainPrefs::FULL_SCREEN_REWARD_RECEIVED, false,
       [this, clickAgain](engine::GameObject&) {
         clickAgain();
         if (FullScreenRewardReceived* r = main ? main->fullScreenRewardReceived.get() : nullptr) r->ReceivedReward();
       },
       Then::Stop},
      {MainPrefs::BUTTON_QUESTION_X, false, question(&FullScreenQuestionManager::Hide), Then::Stop},
      {MainPrefs::BUTTON_QUESTION_PLAY_AD, false, question(&FullScreenQuestionManager::PlayVideoAd), Then::Stop},
  };
  // Appended, not assigned, because AddBabyActions has already put the touch rows in this list.
  atOnce.insert(atOnce.end(), rows.begin(), rows.end());

  // The `auto` parameter accepts any ShopManager method that can be called without arguments,
  // whatever it returns; the result is dropped.
  auto call = [shop](auto method) {
    return [shop, method] {
      if (ShopManager* s = shop()) (s->*method)();
    };
  };
  // `value` is held as a std::string of the row's own, so each colour, style or gender button
  // carries its choice with it. The select method gets that fixed text, unlike in `item`, where it
  // gets the button's name.
  auto pass = [shop](void (ShopManager::*method)(const std::string&), std::string value) {
    return [shop, method, value] {
      if (ShopManager* s = shop()) (s->*method)(value);
    };
  };
  auto bath = [this](void (BathStyleManager::*method)()) {
    return [this, method] {
      if (BathStyleManager* b = main ? main->m_BathStyleManager.get() : nullptr) (b->*method)();
    };
  };
  // One action for two buttons: the X and Done both just close the body settings, so Done has no
  // saving step of its own here.
  auto hideBodySettings = [shop] {
    if (ShopManager* s = shop()) s->ShowBodySettings(false);
  };
  // The lambdas differ in type, so std::function is what lets them share one array.
  const std::pair<const char*, std::function<void()>> delayed[] = {
      {MainPrefs::BUTTON_SHOP, call(&ShopManager::ShowShop)},
      {MainPrefs::BUTTON_BATH_STYLE, bath(&BathStyleManager::ShowBathStyle)},
      {MainPrefs::BUTTON_BATH_STYLE_X, bath(&BathStyleManager::HideBathStyle)},
      {MainPrefs::BUTTON_COIN_REWARD, call(&ShopManager::ReceiveCoinReward)},
      {MainPrefs::BUTTON_FORM_SHOP_X,
       [shop] {
         ShopManager* s = shop();
         if (!s) return;
         // After the shop closes, the touch area and the bottle and rattle colliders are switched
         // on, so the baby and its props respond again. Each is tested on its own, so a missing
         // one does not keep the others off.
         s->CloseShop();
         if (s->touchObj) s->touchObj->SetActive(true);
         if (s->milkBottleCollider) s->milkBottleCollider->SetEnabled(true);
         if (s->toyRattleCollider) s->toyRattleCollider->SetEnabled(true);
       }},
      {MainPrefs::BUTTON_HIDE_BODY_SETTINGS_X, hideBodySettings},
      {MainPrefs::BUTTON_BODY_DONE, hideBodySettings},
      {MainPrefs::BUTTON_HAIR_BLACK, pass(&ShopManager::SelectNewHair, ShopManager::HAIR_BLACK)},
      {MainPrefs::BUTTON_HAIR_BLONDY, pass(&ShopManager::SelectNewHair, ShopManager::HAIR_DEFAULT)},
      {MainPrefs::BUTTON_HAIR_BROWN, pass(&ShopManager::SelectNewHair, ShopManager::HAIR_BROWN)},
      {MainPrefs::BUTTON_EYE_GREEN, pass(&ShopManager::SelectNewEyes, ShopManager::EYES_DEFAULT)},
      {MainPrefs::BUTTON_EYE_BLUE, pass(&ShopManager::SelectNewEyes, ShopManager::EYES_BLUE)},
      {MainPrefs::BUTTON_EYE_BROWN, pass(&ShopManager::SelectNewEyes, ShopManager::EYES_BROWN)},
      {MainPrefs::BUTTON_EYES_EUROPEAN, pass(&ShopManager::SelectNewEyesStyle, MainPrefs::PREF_EYES_STYLE_EUROPEAN)},
      {MainPrefs::BUTTON_EYES_ASIAN, pass(&ShopManager::SelectNewEyesStyle, MainPrefs::PREF_EYES_STYLE_ASIAN)},
      {MainPrefs::BUTTON_BODY_WHITE, pass(&ShopManager::SelectNewBody, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE)},
      {MainPrefs::BUTTON_BODY_MOLAD, pass(&ShopManager::SelectNewBody, MainPrefs::VALUE_CLOTHES_DEFAULT_MOLAD)},
      {MainPrefs::BUTTON_BODY_BLACK, pass(&ShopManager::SelectNewBody, MainPrefs::VALUE_CLOTHES_DEFAULT_BLACK)},
      {MainPrefs::BUTTON_GENDER_BOY, pass(&ShopManager::SelectNewGender, MainPrefs::PREF_GENDER_MALE)},
      {MainPrefs::BUTTON_GENDER_GIRL, pass(&ShopManager::SelectNewGender, MainPrefs::PREF_GENDER_FEMALE)},
      {MainPrefs::BUTTON_SHOP_BUY_ITEM, call(&ShopManager::BuyItemByCategory)},
      {MainPrefs::BUTTON_SHOP_REMOVE_ITEM, call(&ShopManager::RemoveButtonPressed)},
  };
  // Assigning by name adds to the rows already there. A name that is already in the table has its
  // action replaced, so a control listed twice keeps the later one.
  for (const auto& [name, action] : delayed) afterClick[name] = action;
}

}  // namespace game
