/*
 * Shows the packs of one bundle as pooled list entries and lets two arrows change the bundle.
 * Every change goes through SetBundleIndex, which checks the index, redraws with UpdateUI and then
 * announces the bundle. UpdateUI returns all entries to the pool and fills them again from the
 * pack data, so an entry holds no state of its own between redraws. Clicking an entry leads either
 * to the locked popup or to the pack's levels.
 */
#include "game/line_puzzle/bundle_screen_zm.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/clone_remap.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/progress_bar_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/game_manager_zm.h"

namespace game {
namespace {

constexpr float PACK_SPACING = 10;

void SetActive(const engine::WeakRef<engine::RectTransform>& panel, bool on) {
  if (engine::RectTransform* p = panel.get()) p->gameObject()->SetActive(on);
}

}  // namespace

// The copied references still point at the parts of the object this one was copied from. Each is
// swapped for the matching part in this copy, as Setup would otherwise write into the original. An
// object that is not a copy keeps its references.
void PackListItemZM::Awake() {
  const engine::GameObject* original = copiedFrom();
  if (!original) return;
  for (auto* text : {&nameText, &descriptionText, &starsText, &progressText})
    *text = engine::RemapIntoCopy(*text, original, gameObject());
  for (auto* panel : {&lockedPanel, &starsPanel, &progressPanel}) *panel = engine::RemapIntoCopy(*panel, original, gameObject());
  progressBar = engine::RemapIntoCopy(progressBar, original, gameObject());
}

// Entries are reused, so each panel is switched explicitly on or off, whatever the last pack left
// behind. The stars panel also needs the lock to be of the Stars kind; another kind of lock shows
// only the locked panel.
void PackListItemZM::Setup(PackInfoZM& pack) {
  GameManagerZM* manager = GameManagerZM::Instance();
  if (engine::Text* t = nameText.get()) t->text = pack.packName;
  if (engine::Text* t = descriptionText.get()) t->text = pack.packDescription;
  const bool locked = manager && manager->IsPackLocked(pack);
  SetActive(lockedPanel, locked);
  SetActive(starsPanel, locked && pack.unlockType == PackInfoZM::UnlockType::Stars);
  SetActive(progressPanel, !locked);
  if (engine::Text* t = starsText.get()) t->text = "Collect " + std::to_string(pack.unlockStarsAmount) + " ";
  if (locked || !manager) return;
  const int total = static_cast<int>(pack.LevelDatas().size());
  if (ProgressBarZM* bar = progressBar.get()) bar->SetProgress(manager->GetPackProgress(pack));
  if (engine::Text* t = progressText.get())
    t->text = std::to_string(manager->GetNumCompletedLevels(pack)) + " / " + std::to_string(total);
}

void BundleScreenZM::Initialize() {
  PackListItemZM* prefab = packListItemPrefab.get();
  engine::RectTransform* container = packListContainer.get();
  if (prefab && container) pool_ = std::make_unique<ObjectPoolZM>(prefab->gameObject(), 1, container->gameObject());
  if (engine::Button* prev = prevBundleButton.get())
    prev->onClick.Add(*this, [this](engine::GameObject*) { SetBundleIndex(bundleIndex_ - 1); });
  if (engine::Button* next = nextBundleButton.get())
    next->onClick.Add(*this, [this](engine::GameObject*) { SetBundleIndex(bundleIndex_ + 1); });
  previousBundleIndex_ = -1;
  // Comes after the pool is made, since the redraw takes its entries from it. bundleIndex_ starts
  // at 0, so old and new index match and the first bundle appears without a slide.
  SetBundleIndex(0);
}

// Redraws on each showing, so locks and progress that changed while the screen was away are read
// again.
void BundleScreenZM::Show(bool back, bool immediate) {
  ScreenZM::Show(back, immediate);
  UpdateUI(false);
}

std::shared_ptr<BundleInfoZM> BundleScreenZM::CurrentBundle() const {
  GameManagerZM* manager = GameManagerZM::Instance();
  if (!manager || bundleIndex_ < 0 || bundleIndex_ >= static_cast<int>(manager->bundleInfos.size())) return nullptr;
  return manager->bundleInfos[static_cast<std::size_t>(bundleIndex_)];
}

// An index past either end, or a press during a slide, is ignored without an event. Choosing the
// current bundle again redraws it without a slide but still sends the event.
void BundleScreenZM::SetBundleIndex(int index) {
  GameManagerZM* manager = GameManagerZM::Instance();
  const int count = manager ? static_cast<int>(manager->bundleInfos.size()) : 0;
  if (index < 0 || index >= count || IsSliding()) return;
  previousBundleIndex_ = bundleIndex_;
  bundleIndex_ = index;
  UpdateUI(previousBundleIndex_ != bundleIndex_);
  if (GameEventManagerZM* bus = GameEventManagerZM::Instance())
    bus->SendEvent(GameEventManagerZM::EventId_BundleSelected, CurrentBundle());
}

void BundleScreenZM::UpdateUI(bool animate) {
  std::shared_ptr<BundleInfoZM> bundle = CurrentBundle();
  GameManagerZM* manager = GameManagerZM::Instance();
  const int count = manager ? static_cast<int>(manager->bundleInfos.size()) : 0;
  if (engine::Button* prev = prevBundleButton.get()) prev->interactable = bundleIndex_ > 0;
  if (engine::Button* next = nextBundleButton.get()) next->interactable = bundleIndex_ + 1 < count;
  if (engine::Text* title = bundleNameText.get()) {
    const std::string name = bundle ? bundle->bundleName : std::string();
    if (animate)
      UIAnimationZM::SwapText(title, name, 0.5f);
    else
      title->text = name;
  }
  // Every entry comes back first, so none of an earlier bundle stays on the list.
  if (!pool_) return;
  pool_->ReturnAllObjectsToPool();
  if (!bundle) return;
  engine::RectTransform* container = packListContainer.get();
  float y = 0;
  for (const std::shared_ptr<PackInfoZM>& pack : bundle->packInfos) {
    auto* item = pool_->GetObject<PackListItemZM>(container->gameObject());
    if (!item) continue;
    // Entries stack down from the container's top edge.
    engine::RectTransform* rect = item->RectT();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // y is the top edge of the next entry. With entries 100 high, the first sits at -50, y drops
    // to -110 for the spacing, and the second sits at -160.
    rect->SetAnchoredPosition({0, y - rect->sizeDelta.y / 2});
    y -= rect->sizeDelta.y + PACK_SPACING;
    item->gameObject()->name = "Pack_" + pack->packId;
    item->Setup(*pack);
    // The click handler stays on the pooled entry, so it holds the pack weakly: it does not keep
    // the pack alive, and a click after the pack is gone does nothing.
    std::weak_ptr<PackInfoZM> weak = pack;
    item->OnListItemClicked = [this, weak](int, const std::any&) {
      if (auto p = weak.lock()) OnPackClicked(p);
    };
  }
  if (!animate) return;
  // The new bundle's packs come in from the side of the arrow pressed.
  const float width = container->rect().width;
  // The whole container slides, not the single entries. Going from bundle 1 to 2 starts it one
  // width to the right, going back one width to the left, and both end at x = 0.
  const float from = bundleIndex_ > previousBundleIndex_ ? width : -width;
  UIAnimationZM* slide = UIAnimationZM::PositionX(container, from, 0, 0.5f);
  slide->style = UIAnimationZM::Style::EaseOut;
  slide->Play();
}

// Looks for the same PositionX animation on the container that UpdateUI starts, so no separate
// flag has to be kept.
bool BundleScreenZM::IsSliding() const {
  engine::RectTransform* container = packListContainer.get();
  UIAnimationZM* slide = container ? UIAnimationZM::GetAnimation(container->gameObject(), UIAnimationZM::Type::PositionX) : nullptr;
  return slide && !slide->isDestroyed && slide->IsPlaying();
}

// The lock is asked again at the click rather than taken from how the entry was drawn. For an open
// pack the event goes out before the screen changes, because Show is given only the screen's name
// and not the pack.
void BundleScreenZM::OnPackClicked(const std::shared_ptr<PackInfoZM>& pack) {
  GameManagerZM* manager = GameManagerZM::Instance();
  if (!manager) return;
  if (manager->IsPackLocked(*pack)) {
    if (PopupManagerZM* popups = PopupManagerZM::Instance()) popups->Show(POPUP_PACK_LOCKED);
    return;
  }
  if (GameEventManagerZM* bus = GameEventManagerZM::Instance())
    bus->SendEvent(GameEventManagerZM::EventId_PackSelected, pack);
  if (ScreenManagerZM* screens = ScreenManagerZM::Instance()) screens->Show(SCREEN_PACK_LEVELS);
}

}  // namespace game
