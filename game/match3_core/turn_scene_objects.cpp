/*
 * Creates the interface and helper objects a turn uses and hands the manager references to those
 * it needs. Banners and boost buttons go on one canvas under the level, and the move finder and
 * limit counter become objects of the level itself. The manager's lists are appended to, so this
 * has to run once per manager.
 */
#include "game/match3_core/turn_scene_objects.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/boost_templates.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/timed_banner_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/limit_counter_m3.h"
#include "game/shared/ui_factory.h"

namespace {

using game::ui::Place;

constexpr int SCORE_CANVAS_ORDER = 5;
constexpr int BANNER_FONT = 64;

engine::GameObject* Banner(const std::string& name, engine::GameObject* canvas, const std::string& text) {
  engine::Text* label =
      game::ui::CreateLabel(name, canvas, text, BANNER_FONT, {game::ui::CENTER, {0, 120}, {640, 120}});
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = engine::Color::White();
  engine::GameObject* banner = label->gameObject();
  banner->AddComponent<TimedBannerM3>();
  // Made hidden; activating it later enables TimedBannerM3, which starts the time until it hides
  // again.
  banner->SetActive(false);
  return banner;
}

}  // namespace

void AddTurnSceneObjects(LevelManagerM3& manager, engine::GameObject* level) {
  manager.popupScore = std::string(POPUP_SCORE_TEMPLATE);
  manager.stripesEffect = std::string(STRIPES_EFFECT_TEMPLATE);
  manager.showPopupScores = true;
  // Both lists are filled in step, so a colour number is the index into either of them.
  for (int c = 0; c < MAX_COLORS; ++c) {
    const engine::Color shown = BoardLooks::ItemColor(c);
    manager.scoresColors.push_back(shown);
    // The outline is the same colour taken 60% of the way to black: a channel of 1.0 becomes 0.4.
    manager.scoresColorsOutline.push_back(engine::Color::Lerp(shown, engine::Color::Black(), 0.6f));
  }

  // Created without a parent, unlike the turn canvas below, which belongs to the level. Both use
  // the same order.
  game::ui::CreateCanvas("CanvasScore", nullptr, SCORE_CANVAS_ORDER);
  engine::GameObject* canvas = game::ui::CreateCanvas("CanvasTurn", level, SCORE_CANVAS_ORDER);
  manager.NoMoreMatches = Banner("NoMoreMatches", canvas, "No more matches");
  for (const char* word : {"Great!", "Super!", "Wonderful!"})
    manager.gratzWords.emplace_back(Banner(word, canvas, word));

  float x = -280;
  for (BoostType type :
       {BoostType::ExtraMoves, BoostType::ExtraTime, BoostType::FreeMove, BoostType::Bomb, BoostType::ExplodeArea}) {
    manager.InGameBoosts.emplace_back(CreateBoostButton("Boost_" + std::string(BoostTypeName(type)), canvas, type,
                                                        {game::ui::BOTTOM, {x, 90}, {130, 110}}));
    // ExtraMoves does not advance x, so it shares the place at -280 with ExtraTime; FreeMove, Bomb
    // and ExplodeArea follow at -140, 0 and 140.
    if (type != BoostType::ExtraMoves) x += 140;
  }
  // Carries a bare icon component, so emptyBoostIcon points to a real object that stands for no
  // boost button.
  engine::GameObject* empty = engine::GameObject::Create("EmptyBoost", canvas);
  empty->AddComponent<BoostIconM3>();
  manager.emptyBoostIcon = empty->GetComponent<BoostIconM3>();

  engine::GameObject::Create("MoveFinder", level)->AddComponent<AIM3>();
  engine::GameObject::Create("LimitCounter", level)->AddComponent<LimitCounterM3>();
}
