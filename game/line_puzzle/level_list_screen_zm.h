#pragma once
// The "pack_levels" screen: the levels of the selected pack in a recycled list, each row
// its number and one mark (star, done, locked or play). An open row starts its level.
#include <memory>

#include "engine/core/subscription.h"
#include "game/line_puzzle/framework/recyclable_list_handler_zm.h"
#include "game/line_puzzle/framework/screen_zm.h"
#include "game/line_puzzle/level_data_zm.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

using LevelRowZM = std::shared_ptr<LevelDataZM>;

class LevelListItemZM : public RecyclableListItemZM<LevelRowZM> {
 public:
  static constexpr const char* ICON_STAR = "⭐";
  static constexpr const char* ICON_COMPLETE = "✅";
  static constexpr const char* ICON_LOCKED = "🔒";
  static constexpr const char* ICON_PLAY = "▶️";

  engine::WeakRef<engine::Text> levelText;
  engine::WeakRef<engine::Image> icon;
  // Which icon shows, for the player and for tests.
  std::string shownIcon;

  void Initialize(const LevelRowZM&) override {}
  void Setup(const LevelRowZM& level) override;
  void Removed() override {}
  // A pooled copy takes its own parts.
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelListItemZM>(*this); }
};

class LevelListScreenZM : public ScreenZM {
 public:
  engine::WeakRef<LevelListItemZM> levelListItemPrefab;
  engine::WeakRef<engine::RectTransform> levelListContainer;
  engine::WeakRef<engine::ScrollRect> levelListScrollRect;

  void Initialize() override;
  void Show(bool back, bool immediate) override;
  const RecyclableListHandlerZM<LevelRowZM>* List() const { return list_.get(); }

 private:
  void OnPackSelected(const std::shared_ptr<PackInfoZM>& pack);
  void UpdateList();

  std::shared_ptr<PackInfoZM> currentPack_;
  std::unique_ptr<RecyclableListHandlerZM<LevelRowZM>> list_;
  engine::Subscription packSelected_;
};

}  // namespace game
