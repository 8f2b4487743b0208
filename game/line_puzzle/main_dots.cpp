#include "game/line_puzzle/main_dots.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

GameSwitcher* FindSwitcher() {
  engine::GameObject* object = engine::GameObject::Find(MainPrefs::GAME_SWITCHER);
  return object ? object->GetComponent<GameSwitcher>() : nullptr;
}

}  // namespace

ValuesDots* ValuesDots::Find() {
  engine::GameObject* object = engine::GameObject::Find(MainPrefsZM::VALUES_DOTS);
  return object ? object->GetComponent<ValuesDots>() : nullptr;
}

void ValuesDots::UpdateCoinsCount(int value) {
  CoinsCount += value;
  if (engine::GameObject* label = engine::GameObject::Find(MainPrefsZM::TEXT_ZM_COINS))
    if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(CoinsCount);
}

void ValuesDots::CreditToHub() {
  if (CoinsCount <= 0) return;
  GameSwitcher* switcher = FindSwitcher();
  if (!switcher) return;
  switcher->UpdateCoins(CoinsCount);
  CoinsCount = 0;
}

void ValuesDots::OnApplicationPause(bool paused) {
  if (paused) CreditToHub();
}

void ValuesDots::OnApplicationQuit() { CreditToHub(); }

void MainDots::Start() {
  engine::GameObject* hub = engine::GameObject::Find(MainPrefs::CLASS_OBJECT);
  Main* main = hub ? hub->GetComponent<Main>() : nullptr;
  if (main && main->m_GameSwitcher) main->m_GameSwitcher->HideLoading();
}

void MainDots::QuitGame() {
  GameSwitcher* switcher = FindSwitcher();
  if (!switcher) return;
  int coins = 0;
  if (ValuesDots* values = ValuesDots::Find()) {
    coins = values->CoinsCount;
    values->CoinsCount = 0;
  }
  switcher->CloseTheGame(coins);
}

}  // namespace game
