/*
 * Fills the popup afresh each time it is enabled, from the level named by the "OpenLevel"
 * preference. Awake collects the image slots once; OnEnable hides them all, loads the level, and
 * shows as many slots as there are both pictures and images.
 */
#include "game/match3_meta/menu_target_icon_m3.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_core/target_counter.h"

void MenuTargetIconM3::Awake() {
  // Children without an Image get no entry, so an index in images counts pictures, not children.
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* image = transform()->GetChild(i)->gameObject()->GetComponent<engine::Image>()) images.emplace_back(image);
}

void MenuTargetIconM3::OnEnable() {
  // Hidden before the load, so slots from a longer earlier row do not linger and a failed load
  // shows no pictures.
  for (const auto& image : images)
    if (image) image->gameObject()->SetActive(false);
  // An unset or lower value opens level 1.
  const std::optional<LevelData> level = LoadingManager::LoadForPlay(std::max(1, engine::Prefs::GetInt("OpenLevel", 0)));
  if (!level) return;
  const std::vector<std::shared_ptr<TargetCounter>> shown = level->GetTargetContainersForUI();
  if (description) description->text = shown.empty() || !shown.front() ? "" : shown.front()->targetLevel.GetDescription();
  const std::vector<std::string> pictures = level->GetTargetSprites();
  // A level with more targets than pictures here shows the first ones, side by side in
  // the middle of the row.
  const std::size_t count = std::min(pictures.size(), images.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Image* image = images[i].get();
    if (!image) continue;
    image->sprite = BoardLooks::Get(pictures[i]);
    image->preserveAspect = true;
    // A picture that is not found still keeps its place in the row, with nothing drawn there.
    image->SetEnabled(image->sprite != nullptr);
    image->gameObject()->SetActive(true);
    if (engine::RectTransform* rect = image->rectTransform()) {
      const engine::Vector2 at = rect->anchoredPosition();
      // Centres the row on x = 0 and keeps the height: three pictures stand at -120, 0 and 120,
      // two at -60 and 60.
      rect->SetAnchoredPosition({(static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * SLOT_SPACING, at.y});
    }
  }
}
