#pragma once
// The hub's full-screen video offers ("Button_Sleep_Video_Ad": 25 sleep energy,
// "Button_Free_Coins": 25 coins): a question panel made from its template, which plays
// the offer's rewarded video or closes.
#include <string>

#include "engine/core/game_object.h"

namespace game {

class Main;
class FormComponents;

class FullScreenQuestionManager : public engine::Behaviour {
 public:
  static constexpr const char* PATTERN_Q_SLEEP_50 =
      "WATCH VIDEO AD AND RECEIVE <color=#FCF12A>+{0}% SLEEPING ENERGY </color>";
  static constexpr const char* PATTERN_Q_COINS = "WATCH VIDEO AD AND RECEIVE <color=#FCF12A>+{0} COINS </color>";
  static constexpr const char* PATTERN_PLUS_50_PERCENT = "+ {0}%";
  static constexpr const char* PATTERN_PLUS_COINS = "+ {0}";
  static constexpr const char* PATH_Q_COIN = "Question_coin";
  static constexpr const char* PATH_Q_SLEEP = "Icon_sleep_button_50";
  static constexpr const char* _AD = "_Ad";
  static constexpr int OFFER_VALUE = 25;

  void Initialize(Main* m) { main = m; }
  void Show(engine::GameObject& button);
  void Hide();
  void PlayVideoAd();
  const std::string& GetLastPressedButton() const { return lastPressedButton; }
  // The amount text of the offer pressed last.
  std::string AmountText() const;
  bool IsSleepOffer() const;

  // Shows the icon at `path` on the raw image `object`: the texture when the store has it,
  // else the offer's emoji on its picture child.
  static void ShowIcon(engine::GameObject* image, const std::string& path);

  // Builds a question panel on a new full-screen element.
  engine::Recipe prefabFullScreenQuestion;
  engine::WeakRef<FormComponents> formComponents;
  engine::WeakRef<engine::GameObject> parentQuestion;
  std::string lastPressedButton;
  std::string IconPath;
  engine::WeakRef<Main> main;
};

// `pattern` with "{0}" replaced by `value`.
std::string FormatPattern(const std::string& pattern, int value);

}  // namespace game
