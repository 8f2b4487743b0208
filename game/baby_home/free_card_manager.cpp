/*
 * Decides when the daily card is due, draws it, pays for it and steps its screen from the draw to
 * the close. Control runs through ShowFreeCard, TouchOverTheFreeCard and HideFreeCard, and canExit
 * blocks the last until the turn's delay is over. Ownership and coins are settled at the draw, not
 * at the turn or the close. A duplicate makes one extra round: HideFreeCard reopens the screen
 * with a coins card, and replacementPaid_ carries over so the coins are not credited twice.
 */
#include "game/baby_home/free_card_manager.h"

#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/time/random.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/card_names.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::Prefs;
using look::SetActive;
using look::StartsWith;

// Takes only the colour from the material; when the path loads nothing, the image keeps the colour
// it had.
void Paint(const engine::WeakRef<engine::Image>& image, const std::string& materialPath) {
  if (!image) return;
  if (auto material = engine::Material::Load(materialPath)) image->color = material->color;
}

}  // namespace

void FreeCardManager::OpenOrWaitForFreeCard() {
  if (!main || !main->m_IndicatorSystem || !main->m_IndicatorSystem->CheckFor1DayPassed()) return;
  if (main->m_CharacterValues) main->m_CharacterValues->ResetCardOpenedDateTime();
  ShowFreeCard(true);
}

void FreeCardManager::ShowFreeCard(bool generateCard) {
  if (main && main->m_ShopManager) main->m_ShopManager->CloseShop();
  SetActive(canvasMain, false);
  SetActive(freeCardGUI, true);
  SetActive(buttonOpenFreeCardObj, true);
  if (animatorFreeCard) animatorFreeCard->Play(ANIM_CARD_PULS);
  // Cleared before the draw, because GenerateRandomCard sets duplicate and GiveCoinsCard sets
  // coinsCountWin; clearing them afterwards would lose the result.
  duplicate = false;
  canExit = false;
  coinsCountWin = 0;
  if (generateCard)
    GenerateRandomCard();
  else
    GiveCoinsCard();
  SetActive(duplicateObj, false);
}

void FreeCardManager::GenerateRandomCard() {
  const int index = engine::Random::Range(0, static_cast<int>(CardNames::ARRAY_OF_ALL_CARDS.size()));
  cardName = CardNames::ARRAY_OF_ALL_CARDS[index];
  if (cardName == CARD_NAME_COINS) return GiveCoinsCard();
  if (StartsWith(cardName, CARD_PREFIX_BATHROOM))
    ShowCard(RESOURCES_CARD_BATHROOM, cardName, "🛁");
  else if (StartsWith(cardName, CARD_PREFIX_PL_WALL))
    ShowCard(RESOURCES_CARD_PLAYROOM_WALL, cardName, "🖼️");
  else
    ShowCard(RESOURCES_CARD_PLAYROOM_FLOOR, cardName, "🧸");
  // Read before the flag is written below; the other way round, a newly won style would read 1 and
  // count as a duplicate.
  duplicate = Prefs::GetInt(cardName, 0) == 1;
  if (duplicate) {
    // The coins card that replaces it on closing is paid now, once.
    Credit(COINS_CARD_VALUE);
    replacementPaid_ = true;
    return;
  }
  Prefs::SetInt(cardName, 1);
  Prefs::SetInt(cardName + MainPrefs::INDICATOR_PREFIX, 1);
}

void FreeCardManager::Credit(int coins) {
  if (main && main->m_CharacterValues) main->m_CharacterValues->UpdateCoins(coins, true);
}

void FreeCardManager::GiveCoinsCard() {
  cardName = CARD_NAME_COINS;
  ShowCard(RESOURCES_CARD_COINS, CARD_NAME_COINS, "🪙");
  coinsCountWin = COINS_CARD_VALUE;
  // Credited as the card is drawn, so closing it adds nothing; a duplicate's replacement
  // was paid with the duplicate.
  if (!replacementPaid_) Credit(coinsCountWin);
  replacementPaid_ = false;
}

void FreeCardManager::ShowCard(const char* face, const std::string& card, const char* picture) {
  Paint(rendererFreeCard, face);
  Paint(rendererFreeCardItem, RESOURCES_CARD_THUMB_PREFIX + card);
  if (pictureFreeCardItem) pictureFreeCardItem->ShowGlyph(picture);
}

void FreeCardManager::TouchOverTheFreeCard() {
  if (animatorFreeCard) animatorFreeCard->Play(ANIM_CARD_ROTATION);
  SetActive(particleStars, true);
  if (main && main->audioPlayer) {
    main->audioPlayer->PlayAudioCardFlip();
    main->audioPlayer->PlayAudioExplosionStars();
  }
  SetActive(duplicateObj, duplicate);
  SetActive(buttonOpenFreeCardObj, false);
  StartRoutine(IWaitForExit());
}

engine::Routine FreeCardManager::IWaitForExit() {
  co_await engine::Seconds(EXIT_DELAY);
  canExit = true;
}

void FreeCardManager::HideFreeCard() {
  if (!canExit) return;
  const bool wasDuplicate = duplicate;
  if (!wasDuplicate && main && main->m_ShopManager) main->m_ShopManager->ShowShop();
  SetActive(canvasMain, true);
  SetActive(freeCardGUI, false);
  // Has to follow the two SetActive calls above, which would otherwise hide the new card. No style
  // is drawn this time: GiveCoinsCard shows 15 coins, finds replacementPaid_ set, skips the credit
  // and clears the flag, so the next close goes to the shop.
  if (wasDuplicate) ShowFreeCard(false);
  if (main && main->m_IndicatorSystem) {
    main->m_IndicatorSystem->ShowIndicators();
    main->m_IndicatorSystem->ShowFreeCardIndicators();
  }
  SetActive(particleStars, false);
}

}  // namespace game
