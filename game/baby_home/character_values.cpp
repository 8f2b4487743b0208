/*
 * Keeps the baby's needs, stocks, coins, level and chosen looks, and moves them between the prefs
 * store, memory and the screen. A load reads the store, charges the time spent away and then
 * refreshes texts and materials; Update does nothing until the first load is done. After that,
 * timers wear the needs down frame by frame, while the eat, bath and fun events raise them.
 * SleepStatus is shared with CharacterController and decides whether sleep recovers and whether
 * crying is checked. Losing focus saves and regaining it reloads, so a value that is not saved is
 * replaced by the stored one.
 */
#include "game/baby_home/character_values.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/bonus_room_timer.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/free_card_timer.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::Prefs;

// A need's counter: the number followed by "%".
void SetPercentText(const engine::WeakRef<engine::Text>& text, int value) {
  if (text) text->text = std::to_string(value) + "%";
}

// Needs are kept within 0 and MAX_PERCENT, so a large loss after a long absence ends at 0 and not
// below.
int ClampPercent(int value) { return std::clamp(value, 0, CharacterValues::MAX_PERCENT); }

// A whole number of percents from the away time, truncated towards zero.
int AwayPercents(double seconds, double period) { return static_cast<int>(seconds / period); }

std::string ReadName(const char* key, const char* fallback) { return Prefs::GetString(key, fallback); }

// Empty stored look names fall back to their default in memory.
void RepairName(std::string& name, const char* fallback) {
  if (name.empty()) name = fallback;
}

}  // namespace

// The pointer has to be set before the load, because the load reaches the shop, the controller and
// the indicators through it.
void CharacterValues::Initialize(Main* m) {
  main = m;
  if (textInputName) textInputName->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  LoadPrefsAndCheckStatus();
}

// Runs at the start and again on each return of focus. The status check comes after LoadPrefs
// because it depends on the loaded SleepStatus and on needs already reduced by the absence.
void CharacterValues::LoadPrefsAndCheckStatus() {
  LoadPrefs();
  if (SleepStatus) {
    // Runs after the load for the buttons too: a full FunPercent makes LoadPrefs enable all of
    // them, and ForceSleeping then narrows them down again.
    if (main && main->m_CharacterController) main->m_CharacterController->ForceSleeping();
  } else {
    CheckForCryDirtyEvents();
  }
  // From now on losing focus or quitting may write to the store.
  AlreadyRun = true;
}

// Reads raw values first, repairs dates and names next, then applies the absence, and only then
// draws. The needs are read afresh each time, so two loads without a save between them do not
// charge the same absence twice.
void CharacterValues::LoadPrefs() {
  const engine::DateTime now = engine::Clock::Now();
  // Without a saved time each part falls back to the current one, so a first run counts as no time
  // away.
  Seconds = Prefs::GetInt(MainPrefs::PREF_TIME_SEC, now.Second());
  Minutes = Prefs::GetInt(MainPrefs::PREF_TIME_MIN, now.Minute());
  Hour = Prefs::GetInt(MainPrefs::PREF_TIME_HOUR, now.Hour());
  Day = Prefs::GetInt(MainPrefs::PREF_DATE_DAY, now.Day());
  Month = Prefs::GetInt(MainPrefs::PREF_DATE_MONTH, now.Month());
  Year = Prefs::GetInt(MainPrefs::PREF_DATE_YEAR, now.Year());
  EatPercent = Prefs::GetInt(MainPrefs::PREF_EAT_PERCENT, 30);
  BathroomPercent = Prefs::GetInt(MainPrefs::PREF_BATHROOM_PERCENT, 40);
  DiaperPercent = Prefs::GetInt(MainPrefs::PREF_DIAPER_PERCENT, 40);
  FunPercent = Prefs::GetInt(MainPrefs::PREF_FUN_PERCENT, 30);
  SleepPercent = Prefs::GetInt(MainPrefs::PREF_SLEEP_PERCENT, 50);
  SleepStatus = Prefs::GetInt(MainPrefs::PREF_SLEEP_STATUS, 0) == 1;
  // True once a save has been made, since SavePrefs stores 1 under this key.
  FirstTimeShowHowToPlay = Prefs::GetInt(MainPrefs::PREF_FIRST_TIME_HOW_TO_PLAY, 0) == 1;
  xpPercent = Prefs::GetInt(MainPrefs::PREF_XP_PERCENT, 0);
  level = Prefs::GetInt(MainPrefs::PREF_LEVEL, 1);
  MilkCount = Prefs::GetInt(MainPrefs::PREF_MILK_COUNT, 4);
  // What is left of the bottle in use, counted down by Remove1MilkBottle.
  Minus1MilkCount = Prefs::GetInt(MainPrefs::PREF_MINUS1_MILK, 100);
  DiaperCount = Prefs::GetInt(MainPrefs::PREF_DIAPER_COUNT, 2);
  Coins = Prefs::GetInt(MainPrefs::PREF_COINS, 30);
  LastSelectedEyes = ReadName(MainPrefs::PREF_EYES, "tbabEyes_default");
  LastSelectedEyesStyle = ReadName(MainPrefs::PREF_EYES_STYLE, MainPrefs::PREF_EYES_STYLE_EUROPEAN);
  LastSelectedHair = ReadName(MainPrefs::PREF_HAIR, "tbabHair_default");
  LastSelectedBody = ReadName(MainPrefs::PREF_BODY, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE);
  LastSelectedGender = ReadName(MainPrefs::PREF_GENDER, MainPrefs::PREF_GENDER_MALE);
  LastBuyedClothesName = ReadName(MainPrefs::PREF_LAST_BUYED_CLOTHES_NAME, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE);
  LastBuyedFloorName = ReadName(MainPrefs::PREF_LAST_BUYED_FLOOR_NAME, MainPrefs::PREF_FLOOR_DEFAULT);
  LastBuyedWallName = ReadName(MainPrefs::PREF_LAST_BUYED_WALL_NAME, MainPrefs::PREF_WALL_DEFAULT);
  LastBuyedSheetName = ReadName(MainPrefs::PREF_LAST_BUYED_SHEET_NAME, MainPrefs::PREF_SHEET_DEFAULT);
  LastBuyedHatName = ReadName(MainPrefs::PREF_LAST_BUYED_HAT_NAME, MainPrefs::PREF_HAT_DEFAULT);
  LastBuyedShadesName = ReadName(MainPrefs::PREF_LAST_BUYED_SHADES_NAME, "");
  LastSelectedBathName = ReadName(MainPrefs::PREF_LAST_SELECTED_BATH_NAME, MainPrefs::PREF_BATH_DEFAULT);
  // The default is noon of the previous day. A first run at 15:00 thus sees a span of 27 hours,
  // and one at 09:00 a span of 21.
  lastOpenedCardDate = Prefs::GetString(MainPrefs::PREF_LAST_OPENED_CARD_DATE, now.Date().AddHours(-12).ToString());
  // The default lies one hour back, so a first run starts with 3600 seconds since the bonus room.
  lastEnteredInBonusRoom = Prefs::GetString(MainPrefs::PREF_LAST_ENTER_IN_BONUS_ROOM, now.AddHours(-1).ToString());

  // A date that cannot be parsed is replaced by the present, which restarts its count from zero.
  if (!engine::DateTime::Parse(lastOpenedCardDate)) lastOpenedCardDate = now.ToString();
  if (!engine::DateTime::Parse(lastEnteredInBonusRoom)) lastEnteredInBonusRoom = now.ToString();

  // The hat and shades names are left out of these repairs, so an empty one stays empty. SavePrefs
  // likewise writes those two without testing for emptiness.
  RepairName(LastSelectedEyes, "tbabEyes_default");
  RepairName(LastSelectedEyesStyle, MainPrefs::PREF_EYES_STYLE_EUROPEAN);
  RepairName(LastSelectedHair, "tbabHair_default");
  RepairName(LastSelectedBody, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE);
  RepairName(LastSelectedGender, MainPrefs::PREF_GENDER_MALE);
  RepairName(LastBuyedClothesName, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE);
  RepairName(LastBuyedFloorName, MainPrefs::PREF_FLOOR_DEFAULT);
  RepairName(LastBuyedWallName, MainPrefs::PREF_WALL_DEFAULT);
  RepairName(LastBuyedSheetName, MainPrefs::PREF_SHEET_DEFAULT);
  RepairName(LastSelectedBathName, MainPrefs::PREF_BATH_DEFAULT);

  // Needs the saved time, the needs and both dates loaded and repaired. The diaper indicator
  // further down relies on the reduced value.
  HadAwayDecreaseValues();

  UpdateGUIMilkCount();
  UpdateGUIDiaperCount();
  // The counter shows the loaded purse at once; a roll under way ends there.
  tempCoins.x = targetCoins.x = static_cast<float>(Coins);
  isCoinsProcessing = false;
  DrawCoins();
  UpdateGUILevelAndXP();
  UpdateCharacterName();

  if (main) {
    ShopManager* shop = main->m_ShopManager.get();
    CharacterController* controller = main->m_CharacterController.get();
    if (shop) {
      shop->UpdateEyesMaterial(LastSelectedEyes);
      shop->UpdateEyesStyle(LastSelectedEyesStyle);
      shop->UpdateHairMaterial(LastSelectedHair);
      shop->UpdateBodyMaterial(LastSelectedBody);
    }
    if (main->m_BathStyleManager) main->m_BathStyleManager->UpdateBathroomMaterials(LastSelectedBathName);
    if (shop) {
      // During a bath a reload must not dress the baby again, so clothes and gender are skipped. A
      // missing controller counts as not bathing.
      if (!controller || !controller->IsInTheBathroom) {
        shop->UpdateClothesMaterial(LastBuyedClothesName);
        shop->UpdateGender(LastSelectedGender);
      }
      shop->UpdateWallAndGradientMaterial();
      shop->UpdateFloorMaterial();
      shop->UpdateSheetPillowMaterial();
      shop->LoadLastSelectedHat();
      shop->LoadLastSelectedShades();
    }
    if (controller) controller->CheckForDirtySetOnlyMaterials();
    if (IndicatorSystem* indicators = main->m_IndicatorSystem.get()) {
      indicators->ShowIndicators();
      // Uses the same limit of 10 as the smell particles, so both signs appear at the same diaper
      // value.
      indicators->ShowGamesIndicator(DiaperPercent <= 10);
    }
  }
  // Lets Update begin; before this the timers would wear down values that had not been read.
  IsLoadPrefs = true;
}

// Turns the time since the last save into whole percents for each need. Away for 600 seconds, the
// baby loses 10 eat, 2 bathroom, 6 diaper and 7 fun; sleep falls by 5 if awake or rises by 20 if
// asleep.
void CharacterValues::HadAwayDecreaseValues() {
  const engine::DateTime now = engine::Clock::Now();
  // Stored parts that form no valid date give the present, hence an absence of zero.
  const engine::DateTime saved = engine::DateTime::TryCreate(Year, Month, Day, Hour, Minutes, Seconds).value_or(now);
  mTimeSpan = now - saved;
  // Taken out of mTimeSpan now, because UpdateTotalSecondsNotEnterInBonusRoom below overwrites
  // that field.
  TotalSecondsAway = mTimeSpan.TotalSeconds();
  UpdateTotalDaysNotOpenFreeCard();
  UpdateTotalSecondsNotEnterInBonusRoom();

  // Bounds the span on both sides before the quotients are cast to int, as a double outside the
  // int range has no defined result there. TotalSecondsAway itself keeps the full span.
  const double s = std::clamp(TotalSecondsAway, -MAX_SECONDS_AWAY, MAX_SECONDS_AWAY);
  EatPercent = ClampPercent(EatPercent - AwayPercents(s, 60));
  UpdateGUIEatPercent();
  BathroomPercent = ClampPercent(BathroomPercent - AwayPercents(s, 270));
  UpdateGUIBathroomPercent();
  // Goes through the update method so that the smell particles follow the new value. Passing false
  // also means that no XP is earned for time away.
  UpdateDiaperPercent(AwayPercents(s, 100), false);
  UpdateFunPercent(AwayPercents(s, 85), false);
  if (SleepStatus)
    SleepPercent = ClampPercent(SleepPercent + AwayPercents(s, 30));
  else
    SleepPercent = ClampPercent(SleepPercent - AwayPercents(s, 120));
  UpdateGUISleepPercent();
  if (main && main->m_IndicatorSystem) main->m_IndicatorSystem->ShowFreeCardIndicators();
}

// Writes the state and the current time, from which the next load measures the absence. The two
// dates for the free card and the bonus room are not written here; their reset methods store them.
void CharacterValues::SavePrefs() {
  // A store with a higher level wins and nothing at all is written: with level 5 stored and level
  // 4 in memory the whole save is skipped.
  if (Prefs::GetInt(MainPrefs::PREF_LEVEL, 1) > level) return;
  const engine::DateTime now = engine::Clock::Now();
  Prefs::SetInt(MainPrefs::PREF_LEVEL, level);
  Prefs::SetInt(MainPrefs::PREF_TIME_SEC, now.Second());
  Prefs::SetInt(MainPrefs::PREF_TIME_MIN, now.Minute());
  Prefs::SetInt(MainPrefs::PREF_TIME_HOUR, now.Hour());
  Prefs::SetInt(MainPrefs::PREF_DATE_DAY, now.Day());
  Prefs::SetInt(MainPrefs::PREF_DATE_MONTH, now.Month());
  Prefs::SetInt(MainPrefs::PREF_DATE_YEAR, now.Year());
  Prefs::SetInt(MainPrefs::PREF_EAT_PERCENT, EatPercent);
  Prefs::SetInt(MainPrefs::PREF_BATHROOM_PERCENT, BathroomPercent);
  Prefs::SetInt(MainPrefs::PREF_DIAPER_PERCENT, DiaperPercent);
  Prefs::SetInt(MainPrefs::PREF_FUN_PERCENT, FunPercent);
  Prefs::SetInt(MainPrefs::PREF_SLEEP_PERCENT, SleepPercent);
  Prefs::SetInt(MainPrefs::PREF_SLEEP_STATUS, SleepStatus ? 1 : 0);
  Prefs::SetInt(MainPrefs::PREF_FIRST_TIME_HOW_TO_PLAY, 1);

  // Cleared on each save so that the block of counters in the loop runs again, once.
  isSetProtected = false;
  const std::pair<const char*, const std::string*> names[] = {
      {MainPrefs::PREF_EYES, &LastSelectedEyes},
      {MainPrefs::PREF_EYES_STYLE, &LastSelectedEyesStyle},
      {MainPrefs::PREF_HAIR, &LastSelectedHair},
      {MainPrefs::PREF_BODY, &LastSelectedBody},
      {MainPrefs::PREF_GENDER, &LastSelectedGender},
      {MainPrefs::PREF_LAST_BUYED_CLOTHES_NAME, &LastBuyedClothesName},
      {MainPrefs::PREF_LAST_BUYED_FLOOR_NAME, &LastBuyedFloorName},
      {MainPrefs::PREF_LAST_BUYED_WALL_NAME, &LastBuyedWallName},
      {MainPrefs::PREF_LAST_BUYED_SHEET_NAME, &LastBuyedSheetName},
      {MainPrefs::PREF_LAST_SELECTED_BATH_NAME, &LastSelectedBathName},
  };
  // The counters, hat and shades are written along with the first name that is not empty. If the
  // eyes name is empty and the style is set, that happens on the second round; if all ten names
  // were empty, it would not happen.
  for (const auto& [key, value] : names) {
    // An empty name leaves the stored one as it is.
    if (value->empty()) continue;
    Prefs::SetString(key, *value);
    if (isSetProtected) continue;
    isSetProtected = true;
    Prefs::SetInt(MainPrefs::PREF_XP_PERCENT, xpPercent);
    Prefs::SetInt(MainPrefs::PREF_MILK_COUNT, MilkCount);
    Prefs::SetInt(MainPrefs::PREF_DIAPER_COUNT, DiaperCount);
    Prefs::SetInt(MainPrefs::PREF_MINUS1_MILK, Minus1MilkCount);
    Prefs::SetInt(MainPrefs::PREF_COINS, Coins);
    Prefs::SetString(MainPrefs::PREF_LAST_BUYED_HAT_NAME, LastBuyedHatName);
    Prefs::SetString(MainPrefs::PREF_LAST_BUYED_SHADES_NAME, LastBuyedShadesName);
  }
  Prefs::SetString(MainPrefs::PREF_CHARACTER_NAME, characterName);
  Prefs::Save();
}

void CharacterValues::Update() {
  if (!IsLoadPrefs) return;
  DecreaseValues();
  UpdateCoinsCounter();
  CheckBackKey();
}

// Each need has its own timer, which takes one percent when its period has passed and then
// restarts from zero. The overshoot is dropped, so even a very long frame costs a need no more
// than one percent per timer.
void CharacterValues::DecreaseValues() {
  const float dt = engine::Time::deltaTime();
  timerDecreaseEat += dt;
  timerDecreaseBathroom += dt;
  timerDecreaseDiaper += dt;
  timerDecreaseFun += dt;
  timerDecreaseSleep += dt;
  timerIncreaseSleep += dt;
  if (timerDecreaseEat > TIMER_DECREASE_EAT) {
    EatPercent = ClampPercent(EatPercent - 1);
    UpdateGUIEatPercent();
    timerDecreaseEat = 0;
    CheckForCryDirtyEvents();
  }
  if (timerDecreaseBathroom > TIMER_DECREASE_BATHROOM) {
    BathroomPercent = ClampPercent(BathroomPercent - 1);
    UpdateGUIBathroomPercent();
    timerDecreaseBathroom = 0;
    CheckForCryDirtyEvents();
  }
  // No cry check follows here, since neither the dirt test nor the crying test reads
  // DiaperPercent.
  if (timerDecreaseDiaper > TIMER_DECREASE_DIAPER) {
    UpdateDiaperPercent(1, false);
    timerDecreaseDiaper = 0;
  }
  if (timerDecreaseFun > TIMER_DECREASE_FUN) {
    UpdateFunPercent(1, false);
    timerDecreaseFun = 0;
    CheckForCryDirtyEvents();
  }
  if (timerDecreaseSleep > TIMER_DECREASE_SLEEP) {
    SleepPercent = ClampPercent(SleepPercent - 1);
    UpdateGUISleepPercent();
    timerDecreaseSleep = 0;
    CheckForCryDirtyEvents();
  }
  if (timerIncreaseSleep > TIMER_INCREASE_SLEEP) {
    // Only a sleeping baby gains, but the timer restarts either way. Otherwise the waking hours
    // would add up and give a percent the moment sleep began.
    if (SleepStatus) {
      SleepPercent = ClampPercent(SleepPercent + 1);
      UpdateGUISleepPercent();
      CheckForCryDirtyEvents();
    }
    timerIncreaseSleep = 0;
  }
}

// Coins changes at once, and only the shown number rolls after it. With 30 coins and 20 added, the
// purse holds 50 immediately while the counter starts from 30.
void CharacterValues::UpdateCoins(int value, bool increase) {
  // A roll still under way jumps to its end first, so the new one starts from the true old amount.
  tempCoins.x = static_cast<float>(Coins);
  if (increase) {
    Coins += value;
  } else if (Coins == 0) {
    // An empty purse refuses the payment and leaves the counter as it is.
    engine::Log::Info("Sorry! No money");
    return;
  } else {
    Coins -= value;
  }
  targetCoins.x = static_cast<float>(Coins);
  isCoinsProcessing = true;
  DrawCoins();
}

// The shown purse, rounded to the nearest integer with halves to the even neighbour.
void CharacterValues::DrawCoins() {
  if (textCoins) textCoins->text = std::to_string(static_cast<long>(std::nearbyint(tempCoins.x)));
}

void CharacterValues::UpdateCoinsCounter() {
  if (!isCoinsProcessing) return;
  // Capped at 1 so that a long frame lands on the target instead of going past it. With a step of
  // 0.1, a roll from 30 to 50 goes to 32 and then to 33.8, shown as 34.
  const float step = std::min(1.0f, engine::Time::deltaTime() * COINS_SPEED);
  tempCoins.x += (targetCoins.x - tempCoins.x) * step;
  DrawCoins();
  if (std::abs(targetCoins.x - tempCoins.x) < FLOAT_MIN) isCoinsProcessing = false;
}

// One call raises the level at most once. XP then restarts at 1 and any surplus is dropped, so
// reaching the limit exactly or by a wide margin gives the same result.
void CharacterValues::UpdateXP(int value) {
  xpPercent += value;
  if (xpPercent >= MAX_PERCENT) {
    xpPercent = 1;
    level++;
    if (main && main->m_Forms) main->m_Forms->ShowForm(Forms::FORM_LEVEL_UP);
  }
  UpdateGUILevelAndXP();
}

// A rise earns one XP when the new sum is a multiple of xpStep, tested before clamping. Fed one
// percent at a time from 30 to 60 with step 10, the baby passes 40, 50 and 60 and earns three; a
// single jump from 35 to 45 earns none. xpStep must not be zero.
int CharacterValues::ChangeNeed(int current, int value, bool increase, int xpStep) {
  if (!increase) return ClampPercent(current - value);
  const int sum = current + value;
  if (sum % xpStep == 0) UpdateXP(1);
  return ClampPercent(sum);
}

void CharacterValues::UpdateEatPercent(int value, bool increase) {
  EatPercent = ChangeNeed(EatPercent, value, increase, 10);
  UpdateGUIEatPercent();
}

void CharacterValues::UpdateBathroomPercent(int value, bool increase) {
  BathroomPercent = ChangeNeed(BathroomPercent, value, increase, 20);
  UpdateGUIBathroomPercent();
}

void CharacterValues::UpdateDiaperPercent(int value, bool increase) {
  DiaperPercent = ChangeNeed(DiaperPercent, value, increase, 20);
  // Must follow the change, as it decides by the new DiaperPercent.
  CheckAndEnableDiaperSmellParticles();
  UpdateGUIDiaperPercent();
}

void CharacterValues::UpdateFunPercent(int value, bool increase) {
  // With a step of 24, a climb in single percents earns XP at 24, 48, 72 and 96.
  FunPercent = ChangeNeed(FunPercent, value, increase, 24);
  UpdateGUIFunPercent();
  // Full fun gives all the buttons back. The test looks at the value and not at a change, so it
  // also holds when a load finds the need still full.
  if (FunPercent == MAX_PERCENT) EnableGUIButtons(true, BUTTON_NO_BUTTON);
}

// Does not go through ChangeNeed, so sleep earns no XP.
void CharacterValues::UpdateSleepPercent(int value, bool increase) {
  SleepPercent = ClampPercent(increase ? SleepPercent + value : SleepPercent - value);
  UpdateGUISleepPercent();
}

// Taking from an empty stock is logged and changes neither the count nor the text.
// UpdateDiaperCount follows the same rule.
void CharacterValues::UpdateMilkCount(int value, bool increase) {
  if (increase) {
    MilkCount += value;
  } else if (MilkCount == 0) {
    engine::Log::Info("Sorry! No milk");
    return;
  } else {
    MilkCount -= value;
  }
  UpdateGUIMilkCount();
}

void CharacterValues::UpdateDiaperCount(int value, bool increase) {
  if (increase) {
    DiaperCount += value;
  } else if (DiaperCount == 0) {
    engine::Log::Info("Sorry! No diapers");
    return;
  } else {
    DiaperCount -= value;
  }
  UpdateGUIDiaperCount();
}

// Meant to be called on each frame of a meal: once the collected time exceeds the limit, one
// percent is eaten and one portion leaves the bottle.
void CharacterValues::UpdateEatEvent() {
  timerIncreaseEat += engine::Time::deltaTime();
  if (timerIncreaseEat <= timerEatIncreaseFrameMaxTime) return;
  // A full baby ends the meal before any more milk is taken.
  if (EatPercent == MAX_PERCENT) {
    FinishedEatEvent();
    return;
  }
  timerIncreaseEat = 0;
  UpdateEatPercent(1, true);
  Remove1MilkBottle();
}

// A bottle is used up in small portions. From 100, a hundred calls bring the counter to 0, and the
// next one removes the bottle and opens a new count.
void CharacterValues::Remove1MilkBottle() {
  if (Minus1MilkCount > 0) {
    Minus1MilkCount--;
    return;
  }
  UpdateMilkCount(1, false);
  Minus1MilkCount = MAX_PERCENT;
  // Only the last bottle ends the meal and shows the hint; otherwise feeding goes on from the next
  // one.
  if (MilkCount > 0) return;
  FinishedEatEvent();
  if (main && main->m_Hint) main->m_Hint->StartCoroutineShowHint(main->m_Hint->iconNoMilk, Hint::HINT_TEXT_MILK_BOTTLE_EMPTY);
}

void CharacterValues::FinishedEatEvent() {
  EnableGUIButtons(true, BUTTON_NO_BUTTON);
  if (main && main->m_CharacterController) main->m_CharacterController->MilkFinishedGiveAFun();
}

// Adds one percent of cleanliness each time the collected time passes the current interval, which
// UpdateBathEventTimerValue changes.
void CharacterValues::UpdateBathEvent() {
  timerIncreaseBath += engine::Time::deltaTime();
  if (timerIncreaseBath <= tempTimerBathIncreaseFrameMaxTime) return;
  timerIncreaseBath = 0;
  UpdateBathroomPercent(1, true);
}

void CharacterValues::UpdateBathEventTimerValue() {
  if (tempTimerBathIncreaseFrameMaxTime < TIMER_BATH_INCREASE_FRAME_MAX_TIME)
    tempTimerBathIncreaseFrameMaxTime = TIMER_BATH_INCREASE_FRAME_MAX_TIME;
  else
    tempTimerBathIncreaseFrameMaxTime -= stepTempTimerBathIncreaseMaxTime;
}

// Play raises fun by one percent per interval. When the need is full, the buttons are already
// back, and the play itself stops one interval later.
void CharacterValues::UpdateFunEvent() {
  timerIncreaseFun += engine::Time::deltaTime();
  if (timerIncreaseFun <= timerFunIncreaseFrameMaxTime) return;
  if (FunPercent < MAX_PERCENT)
    UpdateFunPercent(1, true);
  else if (main && main->m_CharacterController)
    main->m_CharacterController->StopFun();
  timerIncreaseFun = 0;
}

// Returns true only if it has put the baby into a dirty or crying state. A baby that is asleep,
// busy, bathing or talking is left alone, and so is one being recorded or played back, or with the
// shop open.
bool CharacterValues::CheckForCryDirtyEvents() {
  if (SleepStatus || !main) return false;
  if (CharacterController* c = main->m_CharacterController.get()) {
    if (c->waitingForMilk || c->isMilking || c->IsStillHungryIsDontWantNothing() || c->waitingForToy ||
        c->isPlayingLeft || c->isPlayingRight || c->IsInTheBathroom || c->isTalking)
      return false;
    if (Rec* rec = main->m_Recording.get(); rec && (rec->IsRecording || rec->IsPlayingRecordedAudio)) return false;
    if (ShopManager* shop = main->m_ShopManager.get(); shop && shop->IsShopOpened) return false;
    // Dirt is tested before crying, so a baby that is both dirty and hungry is only made dirty by
    // this call.
    if (BathroomPercent < MIN_BATHROOM_PERCENT) {
      c->SetDirty(true);
      return true;
    }
    if (CheckForCryEvent()) {
      c->SetCrying(true);
      return true;
    }
  }
  return false;
}

// The comparisons are strict: a need exactly at the minimum does not cause crying.
bool CharacterValues::CheckForCryEvent() const {
  return EatPercent < MIN_EAT_FUN_SLEEP_PERCENT || FunPercent < MIN_EAT_FUN_SLEEP_PERCENT ||
         SleepPercent < MIN_EAT_FUN_SLEEP_PERCENT;
}

// Shows the reason for a refusal itself, so a caller needs only the result. CheckIfIsHungry works
// the same way.
bool CharacterValues::CheckForMilk() {
  if (MilkCount > 0) return true;
  if (main && main->m_Hint) main->m_Hint->StartCoroutineShowHint(main->m_Hint->iconNoMilk, Hint::HINT_TEXT_NO_MILK);
  return false;
}

bool CharacterValues::CheckIfIsHungry() {
  if (EatPercent < MAX_PERCENT) return true;
  if (main && main->m_Hint) main->m_Hint->StartCoroutineShowHint(main->m_Hint->iconNoMilk, Hint::HINT_TEXT_NO_HUNGRY);
  return false;
}

void CharacterValues::EnableGUIButton(bool enable, int button) {
  // An index outside the list is ignored, so callers need not check it against the buttons set up
  // in the scene.
  if (button < 0 || button >= static_cast<int>(guiButtons.size())) return;
  engine::Button* control = guiButtons[button].get();
  if (!control) return;
  const auto& pictures = enable ? guiButtonsEnabled : guiButtonsDisabled;
  // The picture lists may be shorter than the button list; such a button keeps its picture but
  // still changes its interactable state below.
  if (auto* image = control->GetComponent<engine::Image>(); image && button < static_cast<int>(pictures.size()))
    image->sprite = pictures[button];
  control->interactable = enable;
}

// The named button ends up enabled whatever the first argument is. So false with a button means
// only that one is on, and true with BUTTON_NO_BUTTON means all are.
void CharacterValues::EnableGUIButtons(bool enable, int button) {
  for (int i = 0; i < static_cast<int>(guiButtons.size()); ++i) EnableGUIButton(enable, i);
  if (button != BUTTON_NO_BUTTON) EnableGUIButton(true, button);
}

void CharacterValues::UpdateGUIEatPercent() { SetPercentText(textEatPercent, EatPercent); }
void CharacterValues::UpdateGUIBathroomPercent() { SetPercentText(textBathroomPercent, BathroomPercent); }
void CharacterValues::UpdateGUIDiaperPercent() { SetPercentText(textDiaperPercent, DiaperPercent); }
void CharacterValues::UpdateGUIFunPercent() { SetPercentText(textFunPercent, FunPercent); }
void CharacterValues::UpdateGUISleepPercent() { SetPercentText(textSleepPercent, SleepPercent); }

void CharacterValues::UpdateGUILevelAndXP() {
  if (textLevel) textLevel->text = std::to_string(level);
  if (textXP) textXP->text = std::to_string(xpPercent) + " xp";
}

void CharacterValues::UpdateGUIMilkCount() {
  if (textMilkCount) textMilkCount->text = std::to_string(MilkCount);
}

void CharacterValues::UpdateGUIDiaperCount() {
  if (textDiapersCount) textDiapersCount->text = std::to_string(DiaperCount);
}

void CharacterValues::OnEndEditCharacterName() {
  if (inputCharacterName) characterName = inputCharacterName->text();
  // Stored at once, because each load reads the name back from the store and would otherwise
  // replace the edit.
  Prefs::SetString(MainPrefs::PREF_CHARACTER_NAME, characterName);
}

void CharacterValues::UpdateCharacterName() {
  characterName = Prefs::GetString(MainPrefs::PREF_CHARACTER_NAME, MainPrefs::MAIN_CHARACTER_NAME_DEFAULT);
  if (inputCharacterName) inputCharacterName->SetText(characterName);
}

void CharacterValues::ShowHintNoMilk() { StartRoutine(IShowHintNoMilk()); }

engine::Routine CharacterValues::IShowHintNoMilk() {
  if (objHintNoMilk) objHintNoMilk->SetActive(true);
  // The object is tested again after the wait, as it may have gone during those three seconds.
  co_await engine::Seconds(3);
  if (objHintNoMilk) objHintNoMilk->SetActive(false);
}

void CharacterValues::CheckForSleepButtonVideoAd() { ShowSleepButtonVideoAd(SleepPercent < MIN_SLEEP_PERCENT_FOR_VIDEO_AD); }

void CharacterValues::ShowSleepButtonVideoAd(bool show) {
  if (sleepButtonVideoAdObj) sleepButtonVideoAdObj->SetActive(show);
}

// At 10 the smell starts and at 11 it stops; in the bathroom it is off at any value.
void CharacterValues::CheckAndEnableDiaperSmellParticles() {
  const bool inBathroom = main && main->m_CharacterController && main->m_CharacterController->IsInTheBathroom;
  if (inBathroom || DiaperPercent > 10)
    StopDiaperSmell();
  else
    StartDiaperSmell();
}

void CharacterValues::StartDiaperSmell() {
  if (diaperSmellObj) diaperSmellObj->SetActive(true);
}

void CharacterValues::StopDiaperSmell() {
  if (diaperSmellObj && diaperSmellObj->activeSelf()) diaperSmellObj->SetActive(false);
}

void CharacterValues::ResetCardOpenedDateTime() {
  // Only the date is kept, so the span is measured from midnight and not from the time of opening.
  // A card opened at 22:00 shows a span of just over 24 hours soon after the next midnight.
  lastOpenedCardDate = engine::Clock::Now().Date().ToString();
  Prefs::SetString(MainPrefs::PREF_LAST_OPENED_CARD_DATE, lastOpenedCardDate);
  // The count is renewed before the timer is told, so it is current by then.
  UpdateTotalDaysNotOpenFreeCard();
  if (main && main->m_FreeCardTimer) main->m_FreeCardTimer->UpdateNextDay();
}

// Keeps the time of day as well, since this wait is counted in seconds.
void CharacterValues::ResetDateTimeInBonusRoom() {
  lastEnteredInBonusRoom = engine::Clock::Now().ToString();
  Prefs::SetString(MainPrefs::PREF_LAST_ENTER_IN_BONUS_ROOM, lastEnteredInBonusRoom);
  UpdateTotalSecondsNotEnterInBonusRoom();
  if (main && main->m_BonusRoomTimer) main->m_BonusRoomTimer->UpdateNextSeconds();
}

void CharacterValues::UpdateTotalDaysNotOpenFreeCard() {
  const engine::DateTime now = engine::Clock::Now();
  // An unreadable date counts as the present and gives a span of zero.
  mDaysSpan = now - engine::DateTime::Parse(lastOpenedCardDate).value_or(now);
  TotalDaysNotOpenFreeCard = mDaysSpan.Days();
}

void CharacterValues::UpdateTotalSecondsNotEnterInBonusRoom() {
  const engine::DateTime now = engine::Clock::Now();
  mTimeSpan = now - engine::DateTime::Parse(lastEnteredInBonusRoom).value_or(now);
  TotalSecondsNotEnterInBonusRoom = mTimeSpan.TotalSeconds();
}

// Asks for the exit form on Escape, but not over a form already shown or during a small game.
void CharacterValues::CheckBackKey() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !main) return;
  Forms* forms = main->m_Forms.get();
  GameSwitcher* switcher = main->m_GameSwitcher.get();
  if ((forms && forms->IsFormShowed()) || (switcher && switcher->IsSmallGameOpened)) return;
  if (forms) forms->ShowForm(Forms::FORM_EXIT);
}

void CharacterValues::OnApplicationFocus(bool focus) {
  // Focus can change before the first load; saving then would store values that were never read.
  if (!AlreadyRun) return;
  if (focus)
    LoadPrefsAndCheckStatus();
  else
    SavePrefs();
}

void CharacterValues::OnApplicationQuit() {
  // A baby never loaded holds no values worth keeping: saving it would overwrite the store.
  if (AlreadyRun) SavePrefs();
}

}  // namespace game
