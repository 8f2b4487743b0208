/*
 * Hides the popups when the root awakes, then tries the daily reward in Start. If the server date
 * has not come yet, a subscription repeats the attempt with each answer. ShowDailyReward is static
 * and works through the economy's DailyMenu, so it needs no live menu root; the remaining methods
 * act on the root's own popup references and skip a popup that is gone.
 */
#include "game/match3_meta/menu_reference_m3.h"

#include "engine/core/runtime.h"
#include "engine/prefs/prefs.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/daily_reward_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "game/match3_meta/reward_icon_m3.h"
#include "game/match3_meta/server_time_m3.h"

namespace {

// Whole names must match, except for the rate prompts, where "Rate" anywhere in the name is
// enough, in that exact case.
bool KeptShown(const std::string& name) {
  return name == "SettingsButton" || name == "Tutorials" || name == "Orientations" || name == "TutorialManager" ||
         name.find("Rate") != std::string::npos;
}

// The daily check's one subscription for the run: every answer tries again.
struct DailyWait : engine::Service {
  // Kept in a runtime service, not in the menu root, so the wait outlives a destroyed root and a
  // new root finds it already filled instead of subscribing twice.
  engine::Subscription subscription;
};

void CloseByName(const engine::WeakRef<engine::GameObject>& popup) {
  if (auto* events = popup ? popup->GetComponent<AnimationEventManagerM3>() : nullptr) events->CloseMenu();
}

}  // namespace

void MenuReferenceM3::Awake() {
  THIS = this;
  HideAll();
}

void MenuReferenceM3::Start() { ShowDailyReward(); }

void MenuReferenceM3::OnDestroy() {
  // A newer root may have taken THIS already; only the current holder may clear it.
  if (THIS.get() == this) THIS.reset();
}

void MenuReferenceM3::HideAll() {
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    // Kept children are left in whatever state they had, not switched on.
    if (!KeptShown(child->name)) child->SetActive(false);
  }
}

void MenuReferenceM3::ShowDailyReward() {
  if (!ServerTimeM3::Received()) {
    DailyWait& wait = engine::Runtime::Current()->GetService<DailyWait>();
    if (!wait.subscription) wait.subscription = ServerTimeM3::OnDateReceived().Add([] { ShowDailyReward(); });
    return;
  }
  // Away from the map nothing opens, even when the date arrives; a later call has to try again.
  if (M3Context::GetGameStatus() != GameStateM3::Map) return;
  InitScriptM3* economy = InitScriptM3::Instance.get();
  if (economy && economy->DailyMenu && DailyRewardM3::IsDue()) economy->DailyMenu->SetActive(true);
}

void MenuReferenceM3::ShowLifeReward() {
  if (!Reward) return;
  if (auto* icon = Reward->GetComponent<RewardIconM3>()) icon->SetIconSprite(1);
  Reward->SetActive(true);
}

void MenuReferenceM3::CloseGemsShop() { CloseByName(GemsShop); }

void MenuReferenceM3::CloseLiveShop() { CloseByName(LiveShop); }

void MenuReferenceM3::GoOnFailed() {
  if (auto* events = PreFailed ? PreFailed->GetComponent<AnimationEventManagerM3>() : nullptr) events->GoOnFailed();
}
