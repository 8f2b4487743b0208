#pragma once
// The bar over every screen of the puzzle: the screen's title and the star count. Its way
// back is a ScreenBackButtonZM, which fades itself.
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

struct BundleInfoZM;

class TopBarZM : public UIMonoBehaviourZM {
 public:
  engine::WeakRef<engine::Text> headerText;
  engine::WeakRef<engine::Text> starAmountText;

  // Registers for its events before the screens start, so the first bundle is not missed.
  void Awake() override;
  void Start() override;
  void SetStarAmount();
  std::string HeaderFor(const std::string& screenId) const;

 private:
  void OnSwitchingScreens(const std::string& from, const std::string& to);
  void SetHeader(const std::string& text, bool animate);

  std::shared_ptr<BundleInfoZM> selectedBundle_;
  std::string header_;
  engine::Subscription bundleSelected_, levelStarted_, starsIncreased_, switching_;
};

}  // namespace game
