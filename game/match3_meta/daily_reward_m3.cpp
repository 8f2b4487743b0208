/*
 * Works out which day tile is current, paints the row and pays that tile's gems. Showing the popup
 * runs CheckDaily, which feeds the stored "LatestDay" and "DateReward" to NextDay and colours the
 * tiles around the result. Ok pays the current tile and stores both values anew, which the next
 * CheckDaily and IsDue then read. The map's button polls IsDue to decide whether it shows.
 */
#include "game/match3_meta/daily_reward_m3.h"

#include <charconv>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/m3_popup_parts.h"
#include "game/match3_meta/server_time_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

namespace ui = game::ui;

// Text that does not parse and the zero date both come back as no date, which IsDue takes as due
// and NextDay as no time passed.
std::optional<engine::DateTime> StoredDate() {
  std::optional<engine::DateTime> date = engine::DateTime::Parse(engine::Prefs::GetString("DateReward", ""));
  if (date && date->IsZero()) return std::nullopt;
  return date;
}

// Gems of each day's tile.
constexpr int AMOUNTS[] = {5, 10, 15, 20, 25, 30, 50};

}  // namespace

void DayRewardM3::OnEnable() {
  // BuildDailyReward fills textday only after adding the component, so it can still be empty here.
  if (textday) textday->text = std::to_string(day) + " " + LocalizationManagerM3::GetText(text_id_m3::DAY, "DAY");
}

void DayRewardM3::SetPassedDay() {
  if (image) image->color = PassedDay;
  if (count) count->color = colorPassed;
  if (check) check->SetActive(true);
}

void DayRewardM3::SetCurrentDay() {
  if (image) image->color = CurrentDay;
  if (count) count->color = colorCurrent;
  if (check) check->SetActive(false);
}

void DayRewardM3::SetDayAhead() {
  if (image) image->color = AheadDay;
  if (count) count->color = colorAhead;
  if (check) check->SetActive(false);
}

int DailyRewardM3::NextDay(int latestDay, std::optional<engine::DateTime> last, engine::DateTime today, int tiles) {
  // A missing date counts as today; a clock put back keeps the streak.
  const double hours = last ? (today - *last).TotalHours() : 0;
  // With 7 tiles, latestDay 2 after 30 hours gives 3; after 48 hours it gives 0, and so does
  // latestDay 6 after any time. A clock put back makes the hours negative, which stays under the
  // limit.
  if (latestDay < 0 || latestDay >= tiles - 1 || hours >= STREAK_HOURS) return 0;
  return latestDay + 1;
}

bool DailyRewardM3::IsDue() {
  if (!ServerTimeM3::Received()) return false;
  const std::optional<engine::DateTime> last = StoredDate();
  // Full days are counted from the stored moment, not from midnight: a reward taken at 20:00 is
  // due again at 20:00 the next day.
  return !last || (ServerTimeM3::CurrentDate() - *last).TotalDays() >= 1.0;
}

void DailyRewardM3::OnEnable() {
  // A new showing may pay again, so the flag falls here and not in Ok.
  paid_ = false;
  if (ServerTimeM3::Received()) CheckDaily();
}

void DailyRewardM3::CheckDaily() {
  // The default of -1 means no tile was paid yet and leads NextDay to tile 0.
  const int latest = engine::Prefs::GetInt("LatestDay", -1);
  currentDay = NextDay(latest, StoredDate(), ServerTimeM3::CurrentDate(), static_cast<int>(days.size()));
  for (int i = 0; i < static_cast<int>(days.size()); ++i) {
    DayRewardM3* tile = days[static_cast<std::size_t>(i)].get();
    if (!tile) continue;
    if (i < currentDay)
      tile->SetPassedDay();
    else if (i == currentDay)
      tile->SetCurrentDay();
    else
      tile->SetDayAhead();
  }
}

void DailyRewardM3::Ok() {
  InitScriptM3* economy = InitScriptM3::Instance.get();
  // An index outside the row gives null, and the test below then leaves without paying.
  DayRewardM3* tile =
      currentDay >= 0 && currentDay < static_cast<int>(days.size()) ? days[static_cast<std::size_t>(currentDay)].get() : nullptr;
  if (paid_ || !economy || !tile || !tile->count) return;
  int amount = 0;
  const std::string& text = tile->count->text;
  // The amount is read from the tile's label, which must hold nothing but the number: "30" pays
  // 30, while "+30" or "30 gems" returns before anything is stored. Decorating that label would
  // stop the reward.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (error != std::errc() || end != text.data() + text.size()) return;
  // Raised before the payment, so a second press in the same showing returns early. The day and
  // date are saved before the gems are added.
  paid_ = true;
  engine::Prefs::SetInt("LatestDay", currentDay);
  engine::Prefs::SetString("DateReward", ServerTimeM3::CurrentDate().ToString());
  engine::Prefs::Save();
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->cash);
  economy->AddGems(amount);
  if (description) description->text = "You got " + std::to_string(amount) + " coins";
  gameObject()->SetActive(false);
}

void BuildDailyReward(engine::GameObject* canvas, engine::WeakRef<engine::GameObject>& role) {
  namespace pp = m3_popup;
  pp::Popup p = pp::AddPopup(canvas, "Daily", "🎁", text_id_m3::DAILY_GIFT, "Daily gift", 820);
  auto* daily = p.root->AddComponent<DailyRewardM3>();
  engine::GameObject* row = ui::CreateElement("Days", p.image, {ui::CENTER, {0, 0}, {560, 330}});
  // Four tiles above, three below; the seventh is the big one.
  constexpr float TILE = 128;
  for (int i = 0; i < 7; ++i) {
    const bool top = i < 4;
    // Tiles stand 136 units apart, centred in their row: x is -204, -68, 68 and 204 above, and
    // -136, 0 and 136 below.
    const float x = top ? (static_cast<float>(i) - 1.5f) * (TILE + 8) : (static_cast<float>(i - 4) - 1) * (TILE + 8);
    engine::Image* card = ui::CreateCard("Day" + std::to_string(i + 1), row, pp::CALM,
                                         {ui::CENTER, {x, top ? 84.0f : -84.0f}, {TILE, 160}});
    card->raycastTarget = false;
    engine::GameObject* object = card->gameObject();
    auto* tile = object->AddComponent<DayRewardM3>();
    tile->image = card;
    tile->day = i + 1;
    tile->CurrentDay = pp::SHOP;
    tile->AheadDay = pp::CALM;
    tile->PassedDay = engine::Color::Rgb(200, 200, 200);
    tile->colorCurrent = ui::TEXT_COLOR;
    tile->colorAhead = ui::TEXT_COLOR;
    tile->colorPassed = engine::Color::Rgb(120, 120, 120);
    tile->textday = ui::CreateLabel("Day", object, "", ui::WORD_SMALL, {ui::TOP, {0, -18}, {TILE, 30}});
    ui::CreatePicture("Coin", object, i == 6 ? "💰" : "🪙", {ui::CENTER, {0, 4}, {64, 64}});
    tile->count = ui::CreateLabel("Count", object, std::to_string(AMOUNTS[i]), 30, {ui::BOTTOM, {0, 24}, {TILE, 38}});
    tile->check = ui::CreatePicture("Check", object, "✅", {ui::TOP_RIGHT, {-20, -20}, {44, 44}})->gameObject();
    tile->check->SetActive(false);
    // The order matters: CheckDaily and Ok use the position in this list as the day index, so
    // "Day1" has to be entry 0.
    daily->days.emplace_back(tile);
  }
  daily->description = ui::CreateLabel("Description", p.image, "", 28, {ui::CENTER, {0, -200}, {pp::CARD_WIDTH - 40, 40}});
  engine::Button* take =
      pp::AddButton(p.image, "Take", text_id_m3::TAKE, "Take", pp::GO, {ui::BOTTOM, {0, 110}, pp::BUTTON}, "👐");
  take->onClick.Add(*daily, [daily](engine::GameObject*) { daily->Ok(); });
  role = p.root;
}

void DailyRewardButtonM3::Update() {
  if (!button) return;
  // The open popup hides the button even while the reward is due; a missing popup counts as
  // closed.
  const bool shown = DailyRewardM3::IsDue() && !(popup && popup->activeSelf());
  // SetActive is called on a change only, since this runs in each update.
  if (button->activeSelf() != shown) button->SetActive(shown);
}
