/*
 * Shows and hides the games dialog and decides whether the bonus room and the diaper room may
 * open. Both room entries check the baby's state in CharacterValues, then close the dialog before
 * handing a scene to GameSwitcher. Everything is reached through main, so Initialize must come
 * first.
 */
#include "game/baby_home/games_manager.h"

#include "game/baby_home/character_values.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {

void GamesManager::Initialize(Main* m) { main = m; }

void GamesManager::ShowAllGames() {
  IsGamesFromOpened = true;
  if (!main) return;
  if (main->m_Forms) main->m_Forms->ShowForm(Forms::FORM_GAMES);
  if (main->m_IndicatorSystem) main->m_IndicatorSystem->ShowBonusRoomIndicators(true);
  if (main->m_CharacterValues && main->m_CharacterValues->CheckDiaperPercent() && animatorButtonDiaper)
    animatorButtonDiaper->Play(MainPrefs::ANIM_NOSE_IDLE);
}

void GamesManager::HideAllGames() {
  IsGamesFromOpened = false;
  if (!main) return;
  if (main->m_Forms) main->m_Forms->HideFormFast();
  CharacterValues* values = main->m_CharacterValues.get();
  IndicatorSystem* indicators = main->m_IndicatorSystem.get();
  if (values && indicators && values->CheckDiaperPercent()) indicators->ShowGamesIndicator(true);
}

void GamesManager::OpenOrWaitForBonusRoom() {
  if (!main) return;
  CharacterValues* values = main->m_CharacterValues.get();
  Hint* hint = main->m_Hint.get();
  if (!values) return;
  // Sleep is tested before the hour, so a tap refused here leaves the bonus room's stored time
  // untouched.
  if (values->SleepStatus) {
    if (hint) hint->StartCoroutineShowHint(hint->iconSleep, Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
    return;
  }
  if (!main->m_IndicatorSystem || !main->m_IndicatorSystem->CheckFor1HourPassed()) return;
  values->ResetDateTimeInBonusRoom();
  HideAllGames();
  if (main->m_GameSwitcher) main->m_GameSwitcher->OpenTheGame(GameSwitcher::SCENE_BONUS_ROOM, true);
}

void GamesManager::OpenDiaperRoom() {
  if (!main) return;
  CharacterValues* values = main->m_CharacterValues.get();
  Hint* hint = main->m_Hint.get();
  // Unlike in the bonus room, a missing hint ends the attempt, because the refusals below use it
  // unchecked.
  if (!values || !hint) return;
  if (values->SleepStatus) {
    hint->StartCoroutineShowHint(hint->iconSleep, Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
  } else if (values->BathroomPercent < CharacterValues::MIN_BATHROOM_PERCENT) {
    // Only the first failing check shows a toast: a dirty baby without diapers gets the dirty one.
    // A percent equal to the minimum passes.
    hint->StartCoroutineShowHint(hint->iconDirty, Hint::HINT_TEXT_THE_BABY_IS_DIRTY);
  } else if (values->DiaperCount == 0) {
    hint->StartCoroutineShowHint(hint->iconNoDiaper, Hint::HINT_TEXT_NO_DIAPERS);
  } else {
    HideAllGames();
    // Counted before the switch, which saves the baby before it opens the scene.
    values->UpdateDiaperCount(1, false);
    if (main->m_GameSwitcher) main->m_GameSwitcher->OpenTheGame(GameSwitcher::SCENE_DIAPER_ROOM, true);
  }
}

}  // namespace game
