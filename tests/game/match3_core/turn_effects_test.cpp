/*
 * Checks what LevelManagerM3 shows or removes during a turn: score popups, the stripe effect and
 * the clearing of plain items. Each case builds its own TurnWorld, gives the manager the template
 * or flags it needs, calls the manager directly instead of playing a move, then advances time to
 * see the effect end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "game/match3_core/boost_templates.h"
#include "game/match3_core/level_manager_m3.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// Each row and column holds A, B and C once, so there is no line to match and one swap cannot make
// one.
const std::vector<std::string> EFFECT_COLOURS = {"ABC", "BCA", "CAB"};

engine::Color TextColour(engine::GameObject* popup, std::string_view child) {
  return popup->FindChild(std::string(child))->GetComponent<engine::Text>()->color;
}

TEST(TurnEffects, ScorePopupTakesTheColoursOfItsIndexAndKeepsTheTemplatesBeyondTheTable) {
  struct Case {
    int color;
    bool coloured;
  };
  // The tables below hold two colours, so 1 is the last valid index, 2 is just past the end and -1
  // stands before the start.
  for (const Case c : {Case{1, true}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.color);
    TurnWorld t(FLOWS_3X3, EFFECT_COLOURS);
    LevelManagerM3* m = t.manager();
    m->popupScore = std::string(POPUP_SCORE_TEMPLATE);
    m->showPopupScores = true;
    m->scoresColors = {engine::Color::Red(), engine::Color::Green()};
    m->scoresColorsOutline = {engine::Color::Blue(), engine::Color::Black()};
    engine::GameObject* canvas = engine::GameObject::Create("CanvasScore");
    // Loaded to read the template's own colours, which a popup with an index outside the tables
    // must keep.
    engine::GameObject* prefab = engine::Resources::LoadPrefab(m->popupScore);
    m->ShowPopupScore(40, {1, 2, 0}, c.color);
    ASSERT_EQ(canvas->childCount(), 1);
    engine::GameObject* popup = canvas->GetChild(0);
    EXPECT_EQ(popup->FindChild(std::string(POPUP_TEXT_CHILD))->GetComponent<engine::Text>()->text, "40");
    EXPECT_EQ(TextColour(popup, POPUP_TEXT_CHILD),
              c.coloured ? engine::Color::Green() : TextColour(prefab, POPUP_TEXT_CHILD));
    EXPECT_EQ(TextColour(popup, POPUP_OUTLINE_CHILD),
              c.coloured ? engine::Color::Black() : TextColour(prefab, POPUP_OUTLINE_CHILD));
    // The popup removes itself from the canvas within this time.
    t.world.rt.Advance(0.4);
    EXPECT_EQ(canvas->childCount(), 0);
  }
}

TEST(TurnEffects, PopupsOffShowNothing) {
  TurnWorld t(FLOWS_3X3, EFFECT_COLOURS);
  engine::GameObject* canvas = engine::GameObject::Create("CanvasScore");
  t.manager()->popupScore = std::string(POPUP_SCORE_TEMPLATE);
  // The canvas and the template are both in place, so the flag alone keeps the popup away.
  t.manager()->showPopupScores = false;
  t.manager()->ShowPopupScore(40, {0, 0, 0}, 0);
  EXPECT_EQ(canvas->childCount(), 0);
}

TEST(TurnEffects, StripeEffectLiesAlongItsLineForASecond) {
  for (const bool horizontal : {true, false}) {
    SCOPED_TRACE(horizontal);
    TurnWorld t(FLOWS_3X3, EFFECT_COLOURS);
    t.manager()->stripesEffect = std::string(STRIPES_EFFECT_TEMPLATE);
    ItemM3* item = t.At(1, 1);
    t.manager()->StripedShow(item->gameObject(), horizontal);
    engine::GameObject* effect = engine::GameObject::Find("Stripes(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform()->position().x, item->transform()->position().x, 1e-4);
    // The effect lies flat for a row and is turned a quarter about z for a column.
    EXPECT_NEAR(effect->transform()->eulerAngles().z, horizontal ? 0 : 90, 1e-3);
    t.world.rt.Advance(1.1);
    EXPECT_EQ(engine::GameObject::Find("Stripes(Clone)"), nullptr);
  }
}

TEST(TurnEffects, DestroyItemsTakesOnlyPlainItems) {
  TurnWorld t(FLOWS_3X3, EFFECT_COLOURS);
  ItemM3* bonus = t.At(1, 1);
  bonus->SetNextType(ItemsTypesM3::PACKAGE);
  bonus->ChangeType(nullptr, false, false);
  t.world.rt.Step();
  // Read from the square again after the change of type, so the checks look at the item the board
  // holds now.
  bonus = t.At(1, 1);
  ASSERT_EQ(bonus->currentType, ItemsTypesM3::PACKAGE);
  t.manager()->DestroyItems(true);  // only the "disappear" animation
  t.world.rt.Advance(0.5);
  EXPECT_EQ(t.board->GetItems().size(), 9u);
  // This call really removes items: of the nine, the eight plain ones go and the package stays.
  // With no enter points nothing falls in to replace them, so exactly one is left.
  t.manager()->DestroyItems(false);
  t.world.rt.Advance(1);
  const std::vector<ItemM3*> left = t.board->GetItems();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->currentType, ItemsTypesM3::PACKAGE);
}

}  // namespace
