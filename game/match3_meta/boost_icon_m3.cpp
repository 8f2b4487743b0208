/*
 * Runs the boost buttons: what they show and what a tap does. ActivateBoost disarms an armed
 * button, opens the shop when the stock is empty, ticks a pre-level boost through Check, or hands
 * an in-level boost to LevelManagerM3 as its activatedBoost. The armed state lives in two places,
 * the button's own checkOn and the manager's activatedBoost, and Refresh reads both, so the state
 * has to change before Refresh runs. CreateBoostButton builds the child objects and wires the tap
 * to ActivateBoost.
 */
#include "game/match3_meta/boost_icon_m3.h"

#include <array>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

namespace ui = game::ui;
using text_id_m3::BOOST_DESCRIPTIONS;
using text_id_m3::BOOST_NAMES;

// Indexed by the numeric value of BoostType in BoostLookOf, so the rows must stay in the enum's
// order and a type passed there must have a value from 0 to 9.
const std::array<BoostLook, 10> LOOKS{{
    {"👣", BOOST_NAMES + 0, "+5 moves", BOOST_DESCRIPTIONS + 0, "Five more moves"},
    {"📦", BOOST_NAMES + 1, "Packages", BOOST_DESCRIPTIONS + 1, "Two packages on the board"},
    {"🍭", BOOST_NAMES + 2, "Stripes", BOOST_DESCRIPTIONS + 2, "Two striped sweets on the board"},
    {"⏰", BOOST_NAMES + 3, "+30 s", BOOST_DESCRIPTIONS + 3, "Thirty more seconds"},
    {"💣", BOOST_NAMES + 4, "Bomb", BOOST_DESCRIPTIONS + 4, "Blows up one sweet"},
    {"🌈", BOOST_NAMES + 5, "Rainbow", BOOST_DESCRIPTIONS + 5, "A rainbow sweet on the board"},
    {"🔀", BOOST_NAMES + 6, "Free move", BOOST_DESCRIPTIONS + 6, "Swap any two sweets"},
    {"💥", BOOST_NAMES + 7, "Blast", BOOST_DESCRIPTIONS + 7, "Blows up the sweets around one"},
    {"🍯", BOOST_NAMES + 8, "Jam", BOOST_DESCRIPTIONS + 8, "A jam sweet on the board"},
    {"🪙", text_id_m3::COINS, "Coins", text_id_m3::COINS, "Coins"},
}};

// These four types match the cases in Check: a tap ticks them and sets a count on the board, while
// other types become the manager's activatedBoost.
bool IsPreLevel(BoostType type) {
  return type == BoostType::Packages || type == BoostType::Stripes || type == BoostType::MulticolorCandy ||
         type == BoostType::Marmalade;
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool OnMap(const LevelManagerM3& board) { return board.gameStatus() == GameStateM3::Map; }

// The menu root's boost shop, taken once the root has it: the pre-level buttons are made
// before the shop.
BoostShop* Shop() {
  if (!BoostIconM3::BoostShop) {
    MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
    if (menus && menus->BoostShop) BoostIconM3::BoostShop = menus->BoostShop->GetComponent<BoostShop>();
  }
  return BoostIconM3::BoostShop.get();
}

}  // namespace

const BoostLook& BoostLookOf(BoostType type) { return LOOKS[static_cast<std::size_t>(type)]; }

void BoostIconM3::Awake() {
  Lock = gameObject()->FindChild("Lock");
  Indicator = gameObject()->FindChild("Indicator");
  Shop();
}

void BoostIconM3::OnEnable() {
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (gameObject()->name == "Main Camera" || !board) return;
  if (OnMap(*board)) SetShown(check, false);
  FindBoostProduct();
  Refresh();
}

void BoostIconM3::FindBoostProduct() {
  // The leading :: is needed, because inside this class BoostShop names the static reference, not
  // the type.
  const ::BoostShop* shop = Shop();
  const BoostProduct* product = shop ? shop->Product(type) : nullptr;
  // A copy is kept, so the button doesn't depend on the shop's list afterwards. Without a match
  // the old value stays; if that is empty, ActivateBoost looks again when a tap needs the shop.
  if (product) boostProduct = *product;
}

int BoostIconM3::BoostCount() const { return engine::Prefs::GetInt(std::string(BoostTypeName(type)), 0); }

void BoostIconM3::ShowPlus(bool show) {
  SetShown(plus, show);
  SetShown(counter, !show);
}

void BoostIconM3::Refresh() {
  const int stock = BoostCount();
  if (boostCount) boostCount->text = std::to_string(stock);
  const LevelManagerM3* board = LevelManagerM3::THIS.get();
  // checkOn covers boosts ticked before the level, activatedBoost the one chosen during it.
  // ExtraMoves never shows as armed.
  const bool armed =
      type != BoostType::ExtraMoves && (checkOn || (board && board->activatedBoost.get() == this));
  SetShown(check, armed);
  // The check mark takes the badge's place while armed.
  if (armed) {
    SetShown(plus, false);
    SetShown(counter, false);
  } else {
    ShowPlus(stock <= 0);
  }
}

bool BoostIconM3::IsLocked() const { return Lock && Lock->activeSelf(); }

void BoostIconM3::LockBoost() {
  SetShown(Lock, true);
  SetShown(Indicator, false);
}

void BoostIconM3::UnLockBoost() {
  SetShown(Lock, false);
  SetShown(Indicator, true);
  Refresh();
}

void BoostIconM3::ActivateBoost() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager || manager->tutorialTime) return;
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->click);
  // Disarming comes before the lock and state tests, so an armed button can be tapped off whatever
  // the game state.
  if (checkOn || manager->activatedBoost.get() == this) {
    UnCheckBoost();
    return;
  }
  const GameStateM3 state = manager->gameStatus();
  if (IsLocked() || (state != GameStateM3::Map && state != GameStateM3::Playing)) return;
  if (BoostCount() <= 0) {
    if (!boostProduct) FindBoostProduct();
    // The shop keeps the callback and may outlive this button, hence the weak reference. Run once
    // a purchase has raised the stock, it enters ActivateBoost again, which then arms the boost
    // instead of opening the shop.
    engine::WeakRef<BoostIconM3> self(this);
    if (boostProduct) OpenBoostShop(*boostProduct, [self] {
        if (self) self->ActivateBoost();
      });
  } else if (IsPreLevel(type)) {
    Check(true);
  } else if (!manager->dragBlocked) {
    // While the board is busy the tap is let go: a tick would arm nothing.
    manager->SetActivatedBoost(this);
  }
  Refresh();
}

void BoostIconM3::Check(bool checkIt) {
  checkOn = checkIt && type != BoostType::ExtraMoves;
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) {
    // The counts are set, not added up: ticking Stripes makes BoostStriped 2, a repeated tick
    // leaves it at 2, and unticking makes it 0.
    switch (type) {
      case BoostType::Packages:
        manager->BoostPackage = checkIt ? 2 : 0;
        break;
      case BoostType::Stripes:
        manager->BoostStriped = checkIt ? 2 : 0;
        break;
      case BoostType::MulticolorCandy:
        manager->BoostColorfullBomb = checkIt ? 1 : 0;
        break;
      case BoostType::Marmalade:
        manager->BoostMarmalade = checkIt ? 1 : 0;
        break;
      default:
        break;
    }
  }
  Refresh();
}

// The four counts are shared by all buttons, but checkOn is reset just for this one. Calling it on
// one button after another has been ticked would leave that tick showing with a count of 0.
void BoostIconM3::InitBoost() {
  checkOn = false;
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get())
    manager->BoostColorfullBomb = manager->BoostPackage = manager->BoostStriped = manager->BoostMarmalade = 0;
  Refresh();
}

void BoostIconM3::UnCheckBoost() {
  checkOn = false;
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager) return;
  if (OnMap(*manager)) {
    Check(false);
    return;
  }
  // activatedBoost is emptied before Refresh, which compares it with this button and would
  // otherwise still show the check mark.
  manager->activatedBoost.reset();
  manager->UnLockBoosts();
  Refresh();
}

void BoostIconM3::OpenBoostShop(const BoostProduct& product, std::function<void()> callback) {
  if (::BoostShop* shop = Shop()) shop->SetBoost(product, std::move(callback));
}

BoostIconM3* CreateBoostButton(const std::string& name, engine::GameObject* parent, BoostType type,
                               const ui::Place& place) {
  const BoostLook& look = BoostLookOf(type);
  engine::Button* button = ui::CreateControl(name, parent, look.name, engine::Color::Rgb(250, 200, 80), place, look.picture);
  engine::GameObject* object = button->gameObject();
  LocalizeWord(object, look.nameId);
  engine::GameObject* indicator = ui::CreateElement("Indicator", object, {ui::TOP_RIGHT, {-4, -4}, {48, 48}});
  engine::GameObject* counter =
      ui::CreateCard("Counter", indicator, engine::Color::Rgb(90, 170, 240), {ui::CENTER, {0, 0}, {48, 48}})->gameObject();
  engine::Text* count = ui::CreateLabel("Count", counter, "0", ui::WORD, {ui::CENTER, {0, 0}, {48, 48}});
  count->color = engine::Color::White();
  engine::GameObject* plusBadge = ui::CreatePicture("Plus", indicator, "➕", {ui::CENTER, {0, 0}, {44, 44}})->gameObject();
  engine::GameObject* checkMark =
      ui::CreatePicture("Check", object, "✅", {ui::TOP_RIGHT, {-4, -4}, {48, 48}})->gameObject();
  checkMark->SetActive(false);
  engine::GameObject* lock =
      ui::CreateCard("Lock", object, engine::Color::Rgb(30, 30, 30, 160), {ui::CENTER, {0, 0}, place.size})->gameObject();
  ui::CreatePicture("Picture", lock, "🔒", {ui::CENTER, {0, 0}, {56, 56}});
  // The shade doesn't take taps itself; a tap on a locked button is refused by IsLocked in
  // ActivateBoost.
  lock->GetComponent<engine::Image>()->raycastTarget = false;
  lock->SetActive(false);
  // Added after the children, as Awake finds "Lock" and "Indicator" by name.
  auto* icon = object->AddComponent<BoostIconM3>();
  icon->type = type;
  icon->boostCount = count;
  icon->counter = counter;
  icon->plus = plusBadge;
  icon->check = checkMark;
  button->onClick.Add(*icon, [icon](engine::GameObject*) { icon->ActivateBoost(); });
  return icon;
}

void AddPreLevelBoosts(engine::GameObject* boosters) {
  const BoostType types[] = {BoostType::Stripes, BoostType::Packages, BoostType::MulticolorCandy};
  // The centres fall at -180, 0 and 180, so buttons 150 wide leave gaps of 30.
  for (int i = 0; i < 3; ++i)
    CreateBoostButton("Boost" + std::to_string(i + 1), boosters, types[i],
                      {ui::CENTER, {(static_cast<float>(i) - 1) * 180, -25}, {150, 130}});
}
