#pragma once
// The "bundles" screen: one bundle of packs at a time, switched by two arrows, each pack
// an entry with its name, description, progress, or the stars that open it.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/line_puzzle/framework/clickable_list_item_zm.h"
#include "game/line_puzzle/framework/object_pool_zm.h"
#include "game/line_puzzle/framework/screen_zm.h"
#include "game/line_puzzle/level_data_zm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ProgressBarZM;

class PackListItemZM : public ClickableListItemZM {
 public:
  engine::WeakRef<engine::Text> nameText;
  engine::WeakRef<engine::Text> descriptionText;
  engine::WeakRef<engine::RectTransform> lockedPanel;
  engine::WeakRef<engine::RectTransform> starsPanel;
  engine::WeakRef<engine::Text> starsText;
  engine::WeakRef<engine::RectTransform> progressPanel;
  engine::WeakRef<ProgressBarZM> progressBar;
  engine::WeakRef<engine::Text> progressText;

  void Setup(PackInfoZM& pack);
  // A pooled copy takes its own parts.
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PackListItemZM>(*this); }
};

class BundleScreenZM : public ScreenZM {
 public:
  static constexpr const char* POPUP_PACK_LOCKED = "pack_locked";
  static constexpr const char* SCREEN_PACK_LEVELS = "pack_levels";

  engine::WeakRef<PackListItemZM> packListItemPrefab;
  engine::WeakRef<engine::RectTransform> packListContainer;
  engine::WeakRef<engine::Text> bundleNameText;
  engine::WeakRef<engine::Button> prevBundleButton;
  engine::WeakRef<engine::Button> nextBundleButton;

  void Initialize() override;
  void Show(bool back, bool immediate) override;
  void SetBundleIndex(int index);
  int BundleIndex() const { return bundleIndex_; }
  std::shared_ptr<BundleInfoZM> CurrentBundle() const;

 private:
  void UpdateUI(bool animate);
  void OnPackClicked(const std::shared_ptr<PackInfoZM>& pack);
  // The arrows wait while a new bundle slides in.
  bool IsSliding() const;

  std::unique_ptr<ObjectPoolZM> pool_;
  int bundleIndex_ = 0;
  int previousBundleIndex_ = -1;
};

}  // namespace game
