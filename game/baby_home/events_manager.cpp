/*
 * Fills the dispatcher's tables, which map a control's name to what it does, when the component
 * awakes. Awake finds Main, builds small helper lambdas that turn a method or an index into an
 * action, and then lets three further functions add their own rows. The actions look managers up
 * through `main` at the moment of the press, so a manager that is not there makes its part of the
 * press do nothing.
 */
#include "game/baby_home/events_manager.h"

#include "game/baby_home/audio_player.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/games_manager.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {

void EventsManager::Awake() {
  main = engine::FindObjectOfType<Main>();
  silentControls = {MainPrefs::FORM_REC_X};
  // Kept as a member because the shop rows also call it, to play the click themselves.
  playClick = [this] {
    if (main && main->audioPlayer) main->audioPlayer->PlayAudioClick();
  };

  auto forms = [this] { return main ? main->m_Forms.get() : nullptr; };
  auto showForm = [forms](int index) {
    return [forms, index] {
      if (Forms* f = forms()) f->ShowForm(index);
    };
  };
  // The closing sound does not depend on the forms being there; it plays first.
  auto closeForm = [this, forms] {
    if (main && main->audioPlayer) main->audioPlayer->PlayAudioFormX();
    if (Forms* f = forms()) f->HideForm();
  };
  auto games = [this](void (GamesManager::*call)()) {
    return [this, call] {
      if (GamesManager* g = main ? main->m_GamesManager.get() : nullptr) (g->*call)();
    };
  };
  auto open = [this](int game, bool hideMainGame) {
    return [this, game, hideMainGame] { OpenGame(game, hideMainGame); };
  };

  // This assignment replaces the whole table, so it must come before the Add calls below, which
  // insert into it by name; run later, it would drop their rows.
  afterClick = {
      {MainPrefs::BUTTON_GAMES, games(&GamesManager::ShowAllGames)},
      {MainPrefs::BUTTON_FORM_GAMES_X, games(&GamesManager::HideAllGames)},
      {MainPrefs::BUTTON_ABOUT, showForm(Forms::FORM_ABOUT)},
      {MainPrefs::BUTTON_FORM_X, closeForm},
      {MainPrefs::BUTTON_GAME_KIDS_ROOM,
       [this, open] {
         if (!main || !main->m_CharacterValues) return;
         // A sleeping baby cannot go to the kids' room: the press shows a hint and ends here.
         if (main->m_CharacterValues->SleepStatus) {
           if (Hint* hint = main->m_Hint.get())
             hint->StartCoroutineShowHint(hint->iconSleep, Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
           return;
         }
         // `open` only builds the action; the trailing call runs it at once.
         open(GameSwitcher::SCENE_KIDS_ROOM, true)();
       }},
      {MainPrefs::BUTTON_GAME_BONUS_ROOM, games(&GamesManager::OpenOrWaitForBonusRoom)},
      {MainPrefs::BUTTON_GAME_BASKETBALL, open(GameSwitcher::SCENE_BASKETBALL, true)},
      {MainPrefs::BUTTON_GAME_TICTACTOE, open(GameSwitcher::GAME_TIC_TAC_TOE, false)},
      {MainPrefs::BUTTON_GAME_SNAKE, open(GameSwitcher::SCENE_SNAKE, true)},
      {MainPrefs::BUTTON_GAME_DOTS, open(GameSwitcher::SCENE_DOTS, true)},
      {MainPrefs::BUTTON_GAME_BRAIN, open(GameSwitcher::GAME_BRAIN_GAME, false)},
      {MainPrefs::BUTTON_GAME_RACING, open(GameSwitcher::SCENE_RACING, true)},
      {MainPrefs::BUTTON_GAME_DIAPER_ROOM, games(&GamesManager::OpenDiaperRoom)},
      {MainPrefs::BUTTON_GAME_MATCH_3_CANDOREL, open(GameSwitcher::SCENE_MATCH_3_CANDOREL, true)},
      {BUTTON_GAME_SLOTS, open(GAME_SLOTS, false)},
      {MainPrefs::BUTTON_HOW_TO_PLAY,
       [forms] {
         if (Forms* f = forms()) {
           f->HideFormFast();
           f->ShowForm(Forms::FORM_HOW_TO_PLAY);
         }
       }},
      {MainPrefs::BUTTON_RARING, showForm(Forms::FORM_RATE)},
      {MainPrefs::BUTTON_GAME_EXIT, showForm(Forms::FORM_EXIT)},
      {MainPrefs::BUTTON_LEVEL_UP_FORM_X,
       [this, forms, closeForm] {
         // One reward a level-up: a press that lands while the dialog closes, or after,
         // pays nothing.
         Forms* f = forms();
         // The size test keeps the index below within the list; with no more than FORM_LEVEL_UP
         // forms the press ends here.
         if (!f || f->isClosingForm || f->currentFormIndex != Forms::FORM_LEVEL_UP ||
             f->forms.size() <= Forms::FORM_LEVEL_UP)
           return;
         engine::GameObject* dialog = f->forms[Forms::FORM_LEVEL_UP].get();
         if (!dialog || !dialog->activeSelf()) return;
         // `main` needs no test here, since `forms` returns a non-null pointer only when it is
         // set.
         if (main->m_CharacterValues) main->m_CharacterValues->UpdateCoins(100, true);
         closeForm();
       }},
  };
  AddBabyActions();
  AddShopRows();
  AddServiceRows();
}

// Closes the games dialog before switching. The rows pass true for the SCENE_ games and false for
// the GAME_ ones, which leave the main game showing.
void EventsManager::OpenGame(int game, bool hideMainGame) {
  if (!main) return;
  if (GamesManager* games = main->m_GamesManager.get()) games->HideAllGames();
  if (GameSwitcher* switcher = main->m_GameSwitcher.get()) switcher->OpenTheGame(game, hideMainGame);
}

}  // namespace game
