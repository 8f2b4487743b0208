/*
 * Subscribes to the row's button in Start and passes each click to the callback with the index and
 * data held at that moment, so a reused row reports its latest values.
 */
#include "game/line_puzzle/framework/clickable_list_item_zm.h"

#include "engine/log/log.h"
#include "engine/ui/button.h"

namespace game {

engine::Button* ClickableListItemZM::UIButton() {
  // An empty reference is looked up again, so a button added later is still found.
  if (!*uiButton) uiButton = engine::WeakRef<engine::Button>(GetComponent<engine::Button>());
  return uiButton->get();
}

void ClickableListItemZM::Start() {
  engine::Button* button = UIButton();
  if (!button) {
    engine::Log::Error("[ClickableListItem] " + gameObject()->name + " has no Button to be clicked with");
    return;
  }
  button->onClick.Add(*this, [this](engine::GameObject*) { Clicked(); });
}

void ClickableListItemZM::Clicked() {
  if (!OnListItemClicked) {
    engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + gameObject()->name);
    return;
  }
  OnListItemClicked(Index, Data);
}

}  // namespace game
