/*
 * Fills the score bar and lights its star marks. InitBar runs when a level loads, and Update then
 * recomputes the fill from the score on every frame with a level in play. Both go through
 * UpdateDisplay, which ends in CheckStars; that compares the score itself with the thresholds, not
 * the capped fill. The awarded flags are static and so shared between bars.
 */
#include "game/match3_meta/progress_bar_script_m3.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

// Null for a missing mark or one without children, which callers then skip.
engine::GameObject* Lit(const engine::WeakRef<engine::GameObject>& mark) {
  return mark && mark->transform()->childCount() > 0 ? mark->transform()->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

float ProgressBarScriptM3::Fill(int score, int star3) {
  // A level without a third-star score would divide by 0: its bar stays empty.
  if (star3 <= 0) return 0;
  // 500 points of 2000 give 0.25. The result can pass 1; UpdateDisplay caps it.
  return static_cast<float>(score) / static_cast<float>(star3);
}

void ProgressBarScriptM3::OnEnable() {
  Instance = this;
  slider = GetComponent<engine::Image>();
  maxWidth = 1;
  loaded_ = LevelManagerM3::OnLevelLoaded().Add([this] { InitBar(); });
  // Past PrepareGame the loading event may already have been raised, so the bar sets itself up
  // here.
  if (static_cast<int>(LevelManagerM3::GetGameStatus()) > static_cast<int>(GameStateM3::PrepareGame)) InitBar();
}

void ProgressBarScriptM3::OnDisable() { loaded_->Reset(); }

void ProgressBarScriptM3::OnDestroy() {
  // Another bar may have taken over Instance by now, and its reference must stay.
  if (Instance.get() == this) Instance.reset();
}

// PrepareStars comes second because UpdateDisplay may light marks through CheckStars. All start
// dark, and the next Update relights those already reached.
void ProgressBarScriptM3::InitBar() {
  UpdateDisplay(0);
  PrepareStars();
}

void ProgressBarScriptM3::PrepareStars() {
  const LevelData* level = LevelInPlay();
  if (!LevelManagerM3::THIS || !level) return;
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  const float width = rect ? rect->rect().width : 0;
  // Each mark at its score's share of the bar, measured from the bar's centre.
  for (int i = 0; i < 2; ++i) {
    if (!stars[i]) continue;
    const int score = i == 0 ? level->star1 : level->star2;
    engine::Transform* mark = stars[i]->transform();
    const engine::Vector3 at = mark->localPosition;
    // On a bar 400 wide, a first star at 500 of 2000 lands at 400 * 0.25 - 200 = -100. The third
    // mark is not moved.
    mark->localPosition = {width * Fill(score, level->star3) - width * 0.5f, at.y, 0};
  }
  for (const auto& mark : stars)
    if (engine::GameObject* lit = Lit(mark)) lit->SetActive(false);
}

void ProgressBarScriptM3::UpdateDisplay(float x) {
  if (engine::Image* image = slider.get()) image->fillAmount = std::min(maxWidth * x, maxWidth);
  CheckStars();
}

// While a level is in play, the next Update replaces this sum with the fill for the score.
void ProgressBarScriptM3::AddValue(float x) {
  const float now = slider ? slider->fillAmount : 0;
  UpdateDisplay(now / maxWidth + x);
}

// Asking also empties a full bar, so a second call straight after returns false.
bool ProgressBarScriptM3::IsFull() {
  if (!slider || slider->fillAmount < maxWidth) return false;
  slider->fillAmount = 0;
  return true;
}

void ProgressBarScriptM3::Update() {
  const LevelData* level = LevelInPlay();
  if (level) UpdateDisplay(Fill(LevelManagerM3::Score.value(), level->star3));
}

void ProgressBarScriptM3::CheckStars() {
  const LevelData* level = LevelInPlay();
  if (!LevelManagerM3::THIS || !level) return;
  const int thresholds[3] = {level->star1, level->star2, level->star3};
  auto& awarded = starsAwarded.value();
  for (int i = 0; i < 3; ++i) {
    if (LevelManagerM3::Score.value() < thresholds[i]) continue;
    engine::GameObject* lit = Lit(stars[i]);
    if (!lit) continue;
    // The flag keeps a mark silent when it is relit after InitBar has darkened it.
    if (!lit->activeSelf() && !awarded[i]) {
      if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->getStarIngr);
    }
    lit->SetActive(true);
    awarded[i] = true;
  }
}
