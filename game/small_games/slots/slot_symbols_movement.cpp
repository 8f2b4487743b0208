/*
 * Runs the slot machine from frame to frame. Start finds the cell images and links the dispatcher;
 * Spin locks the control and raises isSpining, which lets Update step the reels until the time is
 * up and StopSpin settles the result. cells_ is the truth about what is shown: code changes it
 * first and then calls ShowCells to bring the images into line.
 */
#include "game/small_games/slots/slot_symbols_movement.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/slots/event_manager_slots.h"
#include "game/small_games/slots/pref_slots.h"

namespace game {

void SlotSymbolsMovement::Start() {
  // Start rather than the first OnEnable: the cells are found by name, and they are
  // active in the hierarchy only once the root's own switch-on callbacks have run.
  if (isEnabledAlready) return;
  eventManagerSlots = GetComponent<EventManagerSlots>();
  engine::GameObject* hub = engine::GameObject::Find(MainPrefs::CLASS_OBJECT);
  main = hub ? hub->GetComponent<Main>() : nullptr;
  if (eventManagerSlots) eventManagerSlots->main = this;
  symbols.clear();
  // The cells are one fewer than the symbol sprites, so only a forced win shows the last.
  const int count = std::min(static_cast<int>(symbolsTextures.size()) - 1, static_cast<int>(cells_.size()));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = engine::GameObject::Find(PrefSlots::SLOT_SYMBOLS + std::to_string(i));
    // A missing cell still takes a null entry, so symbols[i] keeps matching cells_[i].
    symbols.push_back(cell ? cell->GetComponent<engine::Image>() : nullptr);
    // After this rename the cell no longer answers to its prefixed name, so the search above works
    // only once.
    if (cell) cell->name = std::to_string(i);
  }
  cells_ = firstSymbols;
  ShowCells();
  isEnabledAlready = true;
}

void SlotSymbolsMovement::Spin() {
  SetSpinButton(BUTTON_SPINNING, false);
  if (auto* source = GetComponent<engine::AudioSource>(); source && spin) source->PlayOneShot(spin);
  isSpining = true;
  // Must be lowered for each spin, or SettleWin would return without paying.
  isWinner = false;
  if (objSlotsSelector) objSlotsSelector->SetActive(false);
}

void SlotSymbolsMovement::Update() {
  if (!isSpining) return;
  // At most one step a frame: a long frame drops the rest of its time.
  speed += engine::Time::deltaTime();
  if (speed > maxSpeed) {
    speed = 0;
    Step();
  }
  spinTimer += engine::Time::deltaTime();
  if (spinTimer > spiningTime) StopSpin();
}

void SlotSymbolsMovement::Step() {
  // The draw is limited by the number of cells, not sprites: with nine cells it gives 0 to 8,
  // while the forced win below can draw 9.
  StepReels(cells_, static_cast<int>(symbols.size()), engine::Random::Source());
  ShowCells();
}

void SlotSymbolsMovement::StopSpin() {
  spinTimer = 0;
  isSpining = false;
  // The forced symbol is written into cells_ before settling, so the images and the check at the
  // end agree with the payout.
  if (auto symbol = ForcedWinSymbol(loseChanse, static_cast<int>(symbolsTextures.size()), engine::Random::Source())) {
    ShowInMiddleRow(cells_, *symbol);
    ShowCells();
    SettleWin();
  }
  SetSpinButton(BUTTON_IDLE, true);
  // Also true after a forced win; isWinner, already raised by then, keeps it from paying twice.
  if (MiddleRowMatches(cells_)) SettleWin();
}

void SlotSymbolsMovement::SettleWin() {
  if (isWinner) return;
  if (objSlotsSelector) {
    objSlotsSelector->SetActive(true);
    if (auto* source = objSlotsSelector->GetComponent<engine::AudioSource>()) source->Play();
  }
  // Counts coins rather than wins: the third win shows 6. The label is updated even when there is
  // no hub to credit.
  rewardCount += COINS_WIN;
  if (textReward) textReward->text = std::to_string(rewardCount);
  isWinner = true;
  if (main && main->m_CharacterValues) {
    main->m_CharacterValues->UpdateCoins(COINS_WIN, true);
    main->m_CharacterValues->UpdateXP(XP_WIN);
  }
}

void SlotSymbolsMovement::ShowCells() {
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const int symbol = cells_[i];
    // An index without a sprite leaves the cell's previous picture in place.
    if (symbols[i] && symbol >= 0 && symbol < static_cast<int>(symbolsTextures.size()))
      symbols[i]->sprite = symbolsTextures[symbol];
  }
}

// The sprite argument indexes buttonType unchecked, so it must be BUTTON_IDLE or BUTTON_SPINNING.
void SlotSymbolsMovement::SetSpinButton(int sprite, bool takesTouches) {
  if (!objSpinButton) return;
  if (auto* image = objSpinButton->GetComponent<engine::Image>()) {
    image->sprite = buttonType[sprite];
    image->raycastTarget = takesTouches;
  }
}

}  // namespace game
