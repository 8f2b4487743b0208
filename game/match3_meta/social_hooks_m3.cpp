/*
 * Switches off the leaderboard's own image and its row objects on enabling.
 */
#include "game/match3_meta/social_hooks_m3.h"

void LeadboardManager::OnEnable() {
  if (auto* panel = GetComponent<engine::Image>()) panel->SetEnabled(false);
  for (const auto& row : playerIconsList)
    if (row) row->gameObject()->SetActive(false);
}
