/*
 * Turns a press on Play into a spent life and a board set to PrepareGame, or into the life shop.
 */
#include "game/match3_meta/gui_utils_m3.h"

#include "game/match3_core/debug_settings_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"

void GUIUtilsM3::Awake() {
  THIS = this;
  DebugSettings = LoadDebugSettings();
}

void GUIUtilsM3::OnDestroy() {
  // Clears the reference only if it is still this object, so a newer instance keeps its place.
  if (THIS.get() == this) THIS.reset();
}

void GUIUtilsM3::StartGame() {
  if (InitScriptM3::lifes > 0 || DebugSettings.AI) {
    // In automatic play with no lives, SpendLife changes nothing and the level still starts.
    if (InitScriptM3* economy = InitScriptM3::Instance.get()) economy->SpendLife(1);
    if (LevelManagerM3* board = LevelManagerM3::THIS.get()) board->SetGameStatus(GameStateM3::PrepareGame);
    return;
  }
  BuyLifeShop();
}

void GUIUtilsM3::BuyLifeShop() {
  InitScriptM3* economy = InitScriptM3::Instance.get();
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (economy && InitScriptM3::lifes < economy->CapOfLife && menus && menus->LiveShop) menus->LiveShop->SetActive(true);
}
