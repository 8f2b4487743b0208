#pragma once
// The daily free card, on "Class_Object": once a calendar day the card screen draws one of
// CardNames at random; turning it shows what it gives: a bathroom or kids-room style,
// owned for good, or 15 coins. A style already owned is a duplicate and is replaced by a
// coins card when closed. Coins are credited as the card is drawn (a duplicate's 15 with
// the duplicate), so quitting while the card shows loses nothing.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace game {

class Main;

class FreeCardManager : public engine::Behaviour {
 public:
  static constexpr const char* RESOURCES_BATH_WALL_PREFIX = "Bathwall/";
  static constexpr const char* RESOURCES_BATH_TUBE_PREFIX = "Bathtub/";
  static constexpr const char* RESOURCES_BATH_WATER_PREFIX = "Bathwater/";
  static constexpr const char* RESOURCES_BATH_SHOWER_PREFIX = "Bathshower/";
  static constexpr const char* RESOURCES_BATH_SHOWERPIPE_PREFIX = "Bathshowerpipe/";
  static constexpr const char* RESOURCES_CARD_THUMB_PREFIX = "CardsThumb/";
  static constexpr const char* RESOURCES_CARD_BATHROOM = "Cards/Card Bathroom";
  static constexpr const char* RESOURCES_CARD_PLAYROOM_WALL = "Cards/Card Pl Wall";
  static constexpr const char* RESOURCES_CARD_PLAYROOM_FLOOR = "Cards/Card Pl Floor";
  static constexpr const char* RESOURCES_CARD_COINS = "Cards/Card Coins";
  static constexpr const char* CARD_NAME_COINS = "Coins";
  static constexpr const char* ANIM_CARD_PULS = "PulseIdle";
  static constexpr const char* ANIM_CARD_ROTATION = "CardRotation";
  static constexpr const char* CARD_PREFIX_BATHROOM = "Bathroom_";
  static constexpr const char* CARD_PREFIX_PL_WALL = "Pl_Wall";
  static constexpr const char* CARD_PREFIX_PL_FLOOR = "Pl_Floor";
  static constexpr int COINS_CARD_VALUE = 15;
  // Seconds after the turn before the card may be closed.
  static constexpr float EXIT_DELAY = 1.3f;

  void Initialize(Main* m) { main = m; }
  void OpenOrWaitForFreeCard();
  void ShowFreeCard(bool generateCard);
  void GenerateRandomCard();
  void GiveCoinsCard();
  void TouchOverTheFreeCard();
  void HideFreeCard();

  engine::WeakRef<engine::GameObject> canvasMain, freeCardGUI, duplicateObj, buttonOpenFreeCardObj, particleStars;
  engine::WeakRef<engine::Animator> animatorFreeCard;
  // The card's face (its kind) and its picture (the item); they take their materials' colour.
  engine::WeakRef<engine::Image> rendererFreeCard, rendererFreeCardItem;
  // The picture's emoji, by the card's kind.
  engine::WeakRef<engine::Image> pictureFreeCardItem;
  bool duplicate = false;
  bool canExit = false;
  int coinsCountWin = 0;
  // The card drawn last.
  std::string cardName;
  engine::WeakRef<Main> main;

 private:
  void ShowCard(const char* face, const std::string& card, const char* picture);
  void Credit(int coins);
  engine::Routine IWaitForExit();
  // The duplicate shown paid for the coins card that replaces it.
  bool replacementPaid_ = false;
};

}  // namespace game
