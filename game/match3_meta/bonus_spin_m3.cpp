/*
 * Runs the prize wheel popup, from payment to reward. OnEnable sets the price by the number of
 * spins counted, BuyStartSpin takes the gems or asks for a video, and Spin turns the wheel, waits
 * for it to rest and hands over to CheckSpin for the prize. FixedUpdate drives the body by two
 * shared flags: `spin` while the speed is held and `stopspin` while it brakes, and either one
 * blocks a second start. BuildBonusSpin assembles the popup, its slots and the pointer.
 */
#include "game/match3_meta/bonus_spin_m3.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/physics/colliders_2d.h"
#include "engine/prefs/prefs.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "game/ads_services/video_ad.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/m3_popup_parts.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/reward_icon_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/match3_meta/text_ids_m3.h"
#include "game/shared/main_prefs.h"

namespace {

namespace ui = game::ui;

constexpr const char* BUY_PLAY = "Image/BuyPlay";

}  // namespace

std::string RewardWheelM3::GetDescription() const {
  return LocalizationManagerM3::GetText(descriptionLocalizationRefrence, description);
}

// Runs as a pin of the turning wheel enters the pointer's trigger, which gives the ticking.
void TongueM3::OnTriggerEnter2D(engine::Collider2D&) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayLimitSound(clip);
}

// The second sort is stable, so it keeps the order by x among equal heights: of (0, 5), (3, 9) and
// (-3, 9) the result is index 1. An empty list also gives 0, so callers check for that first.
std::size_t BonusSpinM3::HighestSlot(const std::vector<engine::Vector2>& positions) {
  std::vector<std::size_t> order(positions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a].x > positions[b].x; });
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a].y > positions[b].y; });
  return order.empty() ? 0 : order.front();
}

void BonusSpinM3::SetClickable(engine::GameObject* button, bool on) {
  if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr) control->interactable = on;
}

void BonusSpinM3::OnEnable() {
  SetClickable(gameObject()->FindChild(BUY_PLAY), true);
  SetClickable(closeButton.get(), true);
  // Cleared at each opening, so a spin cut short by hiding the popup does not block the next one.
  spin = stopspin = false;
  const int n = engine::Prefs::GetInt("Spinned", 0);
  const int last = static_cast<int>(spinPrice.size()) - 1;
  // The last price repeats once the ladder is used up: with 0, 5, 10, 15 a count of 1 costs 5,
  // while 3 and 6 both cost 15. A count of 0 or an empty ladder leads to the video instead.
  const int k = std::min(n, last);
  const bool paid = n >= 0 && k >= 1;
  if (priceButton) {
    // BuyStartSpin reads this text to choose between gems and video, so it is set even when the
    // label is not drawn.
    priceButton->text = paid ? std::to_string(spinPrice[static_cast<std::size_t>(k)]) : TEXT_WATCH_VIDEO;
    // The video's picture says it; the words would not fit the badge.
    priceButton->SetEnabled(paid);
  }
  if (coins) coins->SetActive(paid);
  if (txtAdObj) txtAdObj->SetActive(!paid);
}

void BonusSpinM3::FixedUpdate() {
  engine::Rigidbody2D* body = rb.get();
  if (!body) return;
  // While `spin` is set the speed is written anew at each physics step, so drag cannot slow the
  // wheel. Afterwards drag does the braking, and a negative speed also gains 1 per second here.
  if (spin)
    body->angularVelocity = velocity;
  else if (stopspin && body->angularVelocity < 0)
    body->angularVelocity += engine::Time::fixedDeltaTime();
}

void BonusSpinM3::BuyStartSpin() {
  engine::GameObject* buy = gameObject()->FindChild(BUY_PLAY);
  // Switched off before anything else, so a second press cannot pay again. It comes back on when
  // gems are short, or at the next opening.
  SetClickable(buy, false);
  const std::string label = priceButton ? priceButton->text : TEXT_WATCH_VIDEO;
  if (label != TEXT_WATCH_VIDEO) {
    int price = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), price);
    InitScriptM3* economy = InitScriptM3::Instance.get();
    if (error != std::errc() || end != label.data() + label.size() || !economy) return;
    if (InitScriptM3::Gems < price) {
      SetClickable(buy, true);
      MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
      if (menus && menus->GemsShop) menus->GemsShop->SetActive(true);
      return;
    }
    // Gems go only for a spin that starts.
    if (spin || stopspin) return;
    economy->SpendGems(price);
    StartSpin();
    return;
  }
  engine::GameObject* ads = engine::GameObject::Find(game::MainPrefs::ADS);
  // The spin does not start here: this path only asks for the video.
  if (auto* video = ads ? ads->GetComponent<game::VideoAd>() : nullptr) video->PlayVideoAd(game::VideoAd::AD_TYPE_FREE_M3_WHEEL_SPIN);
}

// A spin in progress or a hidden popup refuses the start, so one call can never count two spins.
void BonusSpinM3::StartSpin() {
  if (spin || stopspin || !isActiveAndEnabled()) return;
  StartRoutine(Spin());
}

engine::Routine BonusSpinM3::Spin() {
  // The popup cannot be closed by its button while the wheel turns; OnEnable makes the button
  // clickable again.
  SetClickable(closeButton.get(), false);
  // Stored at once: a spin is counted even if the game is killed while the wheel turns.
  engine::Prefs::SetInt("Spinned", engine::Prefs::GetInt("Spinned", 0) + 1);
  engine::Prefs::Save();
  spin = true;
  rb = wheel ? wheel->GetComponent<engine::Rigidbody2D>() : nullptr;
  if (rb) rb->angularVelocity = velocity;
  // The random part of up to 2 seconds varies where the wheel comes to rest.
  co_await engine::Seconds(stoptime + engine::Random::Range(0.0f, 2.0f));
  // The speed is no longer held from here on, while `stopspin` keeps StartSpin refusing until the
  // prize is due.
  spin = false;
  stopspin = true;
  // The prize is read only once the wheel rests.
  const double braking = engine::Time::time();
  // A missing body ends the wait at once, and the timeout ends it for a wheel that never gets slow
  // enough, so the prize is still given.
  co_await engine::Until([this, braking] {
    return !rb || std::abs(rb->angularVelocity) < STOPPED_SPEED || engine::Time::time() - braking >= BRAKE_TIMEOUT;
  });
  // The remaining crawl is removed, or the wheel could drift to another slot during the pause
  // before the prize is read.
  if (rb) rb->angularVelocity = 0;
  co_await engine::Seconds(SHOW_SECONDS);
  stopspin = false;
  CheckSpin();
  // Raised after the prize is given and with the spin already counted, so listeners see the new
  // count; hiding the popup comes last.
  OnSpin.Raise();
  gameObject()->SetActive(false);
}

void BonusSpinM3::CheckSpin() {
  std::vector<RewardWheelM3*> slots;
  std::vector<engine::Vector2> positions;
  for (const auto& slot : boosts) {
    // Lost slots are left out of both lists, which keeps their indexes in step for HighestSlot's
    // answer.
    if (!slot) continue;
    slots.push_back(slot.get());
    const engine::Vector3 p = slot->transform()->position();
    positions.push_back({p.x, p.y});
  }
  if (slots.empty()) return;
  const RewardWheelM3& prize = *slots[HighestSlot(positions)];
  if (InitScriptM3* economy = InitScriptM3::Instance.get()) {
    // A slot without a boost type pays its count in gems; the others grant boosts at price 0, as
    // the spin was already paid for.
    if (prize.type == BoostType::None)
      economy->AddGems(prize.count);
    else
      economy->BuyBoost(prize.type, 0, prize.count);
  }
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  // The popup's own reward window is preferred, and the menus' one is kept for later spins if none
  // was set. The prize is granted even when neither exists.
  if (!rewardWindow && menus) rewardWindow = menus->Reward;
  if (!rewardWindow) return;
  rewardWindow->SetActive(true);
  if (auto* icon = rewardWindow->GetComponent<RewardIconM3>()) icon->SetWheelReward(prize);
}

void BuildBonusSpin(engine::GameObject* canvas, engine::WeakRef<engine::GameObject>& role) {
  namespace pp = m3_popup;
  pp::Popup p = pp::AddPopup(canvas, BonusSpinM3::OBJ_NAME, "🎡", text_id_m3::LUCKY_WHEEL, "Lucky wheel", 900);
  auto* bonus = p.root->AddComponent<BonusSpinM3>();
  // The first step is never shown as a price: at a count of 0 the video takes its place.
  bonus->spinPrice = {0, 5, 10, 15};

  constexpr float RADIUS = 170;
  constexpr float CENTRE_Y = -50;
  engine::GameObject* wheel =
      ui::CreatePicture("Wheel", p.image, "🟡", {ui::CENTER, {0, CENTRE_Y}, {2 * RADIUS + 90, 2 * RADIUS + 90}})->gameObject();
  auto* body = wheel->AddComponent<engine::Rigidbody2D>();
  // Without this the body would fall out of the popup.
  body->gravityScale = 0;
  // Drag that brings the wheel from full speed to rest in about 3 s.
  body->angularDrag = 2.2f;
  bonus->wheel = wheel;
  struct Prize {
    BoostType type;
    int count;
  };
  const Prize prizes[] = {{BoostType::None, 5},  {BoostType::Bomb, 1},    {BoostType::None, 10},
                          {BoostType::Stripes, 1}, {BoostType::None, 3},  {BoostType::ExtraMoves, 1},
                          {BoostType::None, 20}, {BoostType::Packages, 1}};
  constexpr int SLOTS = static_cast<int>(std::size(prizes));
  for (int i = 0; i < SLOTS; ++i) {
    // Slots run clockwise from the top, 45 degrees apart: slot 1 is at (0, 170) and slot 3 at
    // (170, 0).
    const float angle = 2 * 3.14159265f * static_cast<float>(i) / SLOTS;
    const engine::Vector2 at{RADIUS * std::sin(angle), RADIUS * std::cos(angle)};
    const BoostLook& look = BoostLookOf(prizes[i].type);
    engine::Image* card = ui::CreateCard("Slot" + std::to_string(i + 1), wheel,
                                         i % 2 ? pp::CALM : pp::CARD, {ui::CENTER, at, {96, 96}});
    card->raycastTarget = false;
    engine::GameObject* object = card->gameObject();
    ui::CreatePicture("Picture", object, look.picture, {ui::CENTER, {0, 10}, {60, 60}});
    // Gems show a bare number such as "5", boosts a multiplier such as "x1".
    ui::CreateLabel("Count", object, (prizes[i].type == BoostType::None ? "" : "x") + std::to_string(prizes[i].count),
                    ui::WORD, {ui::BOTTOM, {0, 14}, {90, 28}});
    auto* slot = object->AddComponent<RewardWheelM3>();
    slot->type = prizes[i].type;
    slot->count = prizes[i].count;
    slot->description = look.name;
    slot->descriptionLocalizationRefrence = look.nameId;
    bonus->boosts.emplace_back(slot);
    // A pin between this slot and the next, for the pointer to tick against.
    const float between = angle + 3.14159265f / SLOTS;
    // The pins are children of the wheel, so they turn with it; the first sits at 22.5 degrees,
    // halfway to the second slot.
    engine::GameObject* pin = ui::CreateElement("Pin" + std::to_string(i + 1), wheel,
                                                {ui::CENTER, {RADIUS * std::sin(between), RADIUS * std::cos(between)}, {8, 8}});
    pin->AddComponent<engine::CircleCollider2D>()->radius = 6;
  }
  engine::GameObject* tongue =
      ui::CreatePicture("Tongue", p.image, "🔻", {ui::CENTER, {0, CENTRE_Y + RADIUS + 50}, {70, 70}})->gameObject();
  auto* pointer = tongue->AddComponent<engine::BoxCollider2D>();
  // Measured from the wheel's centre, the box spans 130 to 230 at the top, so pins on the radius
  // of 170 pass through it.
  pointer->size = {20, 100};
  pointer->offset = {0, -40};
  // As a trigger it reports the pins without pushing against them, so the ticking does not slow
  // the wheel.
  pointer->isTrigger = true;
  tongue->AddComponent<TongueM3>()->clip = engine::AudioClip::Load("m3_click");

  engine::Button* buy =
      pp::AddButton(p.image, "BuyPlay", text_id_m3::SPIN, "Spin", pp::GO, {ui::BOTTOM, {0, 100}, pp::BUTTON}, "🎡");
  // Adds the "Price" and "Coin" children that the next lines look up, so it has to come first;
  // OnEnable replaces the 0.
  pp::AddPrice(buy, 0);
  bonus->priceButton = buy->gameObject()->FindChild("Price")->GetComponent<engine::Text>();
  bonus->coins = buy->gameObject()->FindChild("Coin");
  bonus->txtAdObj = ui::CreatePicture("Video", buy->gameObject(), "🎬", {ui::TOP_RIGHT, {-16, -22}, {34, 34}})->gameObject();
  buy->onClick.Add(*bonus, [bonus](engine::GameObject*) { bonus->BuyStartSpin(); });
  // Creates the "Close" button, so the lookup has to follow it.
  pp::AddClose(p);
  bonus->closeButton = p.image->FindChild("Close");
  role = p.root;
}
