#pragma once
// A row of a list that reports clicks on its own button with its index and data.
#include <any>
#include <functional>

#include "engine/core/reset_on_copy.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace engine {
class Button;
}

namespace game {

class ClickableListItemZM : public UIMonoBehaviourZM {
 public:
  int Index = 0;
  std::any Data;
  std::function<void(int index, const std::any& data)> OnListItemClicked;

  // Its own button, looked up on first use.
  engine::Button* UIButton();

  void Start() override;

 private:
  void Clicked();

  engine::ResetOnCopy<engine::WeakRef<engine::Button>> uiButton;  // a copy finds its own
};

// A row view of a recycled list of T: made once, given a row each time it is shown.
template <class T>
class RecyclableListItemZM : public ClickableListItemZM {
 public:
  virtual void Initialize(const T& data) = 0;
  virtual void Setup(const T& data) = 0;
  virtual void Removed() = 0;
};

}  // namespace game
