#pragma once
// The hub's toast, on "Class_Object": an icon and a fixed text for 3 s, then "Close" and
// hidden 0.5 s later. A new toast replaces a running one at once and starts its 3 s again.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace game {

class Hint : public engine::Behaviour {
 public:
  static constexpr float HINT_WAIT_TIME = 3.0f;
  static constexpr float HINT_CLOSE_TIME = 0.5f;

  static constexpr const char* HINT_TEXT_NOT_ENOUGH_COINS = "Sorry, you don't have enough coins.";
  static constexpr const char* HINT_TEXT_NO_VIDEO = "Sorry, no video availbale. Try again after 10 sec.";
  static constexpr const char* HINT_TEXT_NO_MILK = "Sorry, no milk. Buy milk from the shop.";
  static constexpr const char* HINT_TEXT_MILK_BOTTLE_EMPTY = "Sorry, the bottle is empty. Buy milk from the shop.";
  static constexpr const char* HINT_TEXT_NO_DIAPERS = "Sorry, you don't have any diapers. Buy diapers from the shop.";
  static constexpr const char* HINT_TEXT_NO_HUNGRY = "Your baby isn't hungry...";
  static constexpr const char* HINT_TEXT_THE_BABY_IS_SLEEPING = "The baby is sleeping. Wake up or play other games.";
  static constexpr const char* HINT_TEXT_THE_BABY_IS_CRYING = "The baby is crying. Please take care.";
  static constexpr const char* HINT_TEXT_THE_BABY_IS_DIRTY = "The baby is dirty. Please clean up in the bathroom.";
  static constexpr const char* HINT_TEXT_M3_NOT_ENOUGH_COINS = "Sorry, you don't have enough coins.";
  static constexpr const char* ERROR_DID_NOT_ALLOW_MICROPHONE_PERMISSION =
      "Error! You didn't allow microphone permission :(\n Go To: Settings > Installed Apps > Bimbly > Permissions > "
      "Microphone";

  using Icon = std::shared_ptr<engine::Texture2D>;

  // Stops the toast started last and shows this one.
  void StartCoroutineShowHint(Icon icon, std::string text);
  engine::Routine ShowHint(Icon icon, std::string text);

  engine::WeakRef<engine::GameObject> hint;
  engine::WeakRef<engine::RawImage> hintIcon;
  engine::WeakRef<engine::Text> hintText;
  engine::RoutineHandle numerator;

  Icon iconCoin, iconVideo, iconNoMilk, iconSleep, emoticonCry, iconDirty, iconRec, iconNoDiaper, iconCoinsM3;
};

}  // namespace game
