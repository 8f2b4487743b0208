/*
 * Decides whether the bonus wheel's button shows, from the stored date and count of spins and the
 * server's date. Start waits for that date if needed, and CheckSpin applies the decision.
 */
#include "game/match3_meta/bonus_spin_button_m3.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/match3_meta/bonus_spin_m3.h"
#include "game/match3_meta/server_time_m3.h"

namespace {

constexpr double SERIES_HOURS = 24;

}  // namespace

BonusSpinButtonM3::Decision BonusSpinButtonM3::Decide(const std::string& lastSpin, int spinned, int ladder,
                                                      engine::DateTime now) {
  const std::optional<engine::DateTime> last = engine::DateTime::Parse(lastSpin);
  // With no readable date there is no series to end, so the button shows and the count is left
  // alone.
  if (!last || last->IsZero()) return {true, false};
  const int n = std::clamp(spinned, 0, std::max(ladder, 0));
  const double hours = (now - *last).TotalHours();
  // With a ladder of 4 and 4 spins used, the button is hidden at 23 hours and back at 24, with the
  // count reset.
  const bool newSeries = hours >= SERIES_HOURS;
  return {newSeries || n < ladder, newSeries};
}

void BonusSpinButtonM3::Start() {
  if (ServerTimeM3::Received()) {
    CheckSpin();
    return;
  }
  // The date may arrive after the button is gone, so the handler holds it weakly.
  engine::WeakRef<BonusSpinButtonM3> self(this);
  dateReceived_ = ServerTimeM3::OnDateReceived().Add([self] {
    if (self) self->CheckSpin();
  });
}

void BonusSpinButtonM3::CheckSpin() {
  const BonusSpinM3* wheel = spin ? spin->GetComponent<BonusSpinM3>() : nullptr;
  if (!wheel) return;
  const Decision decision = Decide(engine::Prefs::GetString("Spin", ""), engine::Prefs::GetInt("Spinned", 0),
                                   static_cast<int>(wheel->spinPrice.size()), ServerTimeM3::CurrentDate());
  if (decision.newSeries) {
    engine::Prefs::SetInt("Spinned", 0);
    engine::Prefs::Save();
  }
  gameObject()->SetActive(decision.shown);
}

void BonusSpinButtonM3::OnClick() {
  if (spin) spin->SetActive(true);
}

void BonusSpinButtonM3::OnSpin() {
  // The date goes first, so CheckSpin measures from this spin.
  SetDate();
  CheckSpin();
}

void BonusSpinButtonM3::SetDate() {
  engine::Prefs::SetString("Spin", ServerTimeM3::CurrentDate().ToString());
  // Stored at once, or a kill after the spin would give the series' spins again.
  engine::Prefs::Save();
}
