// The in-play and pre-level boosts, the board queries of the bonus items and boosts, and
// the score and stripe effects.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/boost_templates.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/init_script_m3.h"

namespace {

// SetActivatedBoost picks one of these two amounts by the level's limit type, not by which icon
// was pressed.
constexpr int EXTRA_MOVES = 5;
constexpr int EXTRA_SECONDS = 30;
constexpr float STRIPE_SECONDS = 1;
constexpr float POPUP_SECONDS = 0.3f;
constexpr float POPUP_SCALE = 1 / 1.5f;
constexpr int AROUND_CAST_HITS = 3;

// The types LockBoosts may lock. Pre-level types such as Packages or Stripes give false, so an
// icon of that kind is left as it is.
bool InPlay(BoostType type) {
  return type == BoostType::ExtraMoves || type == BoostType::ExtraTime || type == BoostType::Bomb ||
         type == BoostType::FreeMove || type == BoostType::ExplodeArea;
}

// Without an economy object nothing is spent, yet the boost still takes effect.
void Spend(BoostType type) {
  if (InitScriptM3* economy = InitScriptM3::Instance.get()) economy->SpendBoost(type);
}

// Drops z, so casts and distances are measured in the board's plane.
engine::Vector2 Centre(const SquareM3* square) {
  const engine::Vector3 p = square->transform()->position();
  return {p.x, p.y};
}

}  // namespace

// ---- in-play boosts ----

BoostIconM3* LevelManagerM3::ActivatedBoost() const {
  return activatedBoost ? activatedBoost.get() : emptyBoostIcon.get();
}

// Arms an icon, or disarms the current one when given null or emptyBoostIcon. Disarming is what
// spends a boost; arming alone costs nothing. The extra-moves and extra-time icons do both in one
// call, since they need no target on the board.
void LevelManagerM3::SetActivatedBoost(BoostIconM3* icon) {
  if (icon == emptyBoostIcon.get()) icon = nullptr;
  if (BoostIconM3* armed = activatedBoost.get(); !icon && armed) {
    // PrepareGame also disarms through here, but in its own state, so a boost left armed from an
    // earlier level is dropped without being spent.
    if (GameStatus == GameStateM3::Playing) Spend(armed->type);
    // Also outside play, or the other icons would stay locked.
    UnLockBoosts();
  }
  // Must be stored before LockBoosts runs, which reads it to decide which type stays usable.
  activatedBoost = icon;
  if (!icon) return;
  LockBoosts();
  if (icon->type == BoostType::ExtraMoves || icon->type == BoostType::ExtraTime) {
    // The level's own limit grows, whichever of the two icons it was.
    if (levelData) levelData->limit += levelData->limitType == LIMIT::MOVES ? EXTRA_MOVES : EXTRA_SECONDS;
    // The nested call finds this icon armed, spends it if the game is in Playing, unlocks the
    // others and returns at the null check. With a moves limit of 2, the limit is 7 by then; with
    // 10 seconds left, it is 40.
    SetActivatedBoost(nullptr);
  }
}

// Compares types, not icons, so a second icon of the armed type also stays unlocked. With nothing
// armed, each in-play icon is locked.
void LevelManagerM3::LockBoosts() {
  const BoostIconM3* armed = activatedBoost.get();
  for (const auto& icon : InGameBoosts) {
    if (icon && InPlay(icon->type) && (!armed || icon->type != armed->type)) icon->LockBoost();
  }
}

void LevelManagerM3::UnLockBoosts() {
  for (const auto& icon : InGameBoosts)
    if (icon) icon->UnLockBoost();
}

// ---- pre-level boosts ----

void LevelManagerM3::SetPreBoosts() {
  // GenerateLevel calls this after the boards have been built, because it converts items already
  // lying there. PrepareGame has set the sub-level to 1, so the boosts go to the first board.
  // Without a board it returns early and the counts are kept.
  FieldBoardM3* board = field();
  if (!board) return;
  struct PreBoost {
    // Points at the manager's own counter, so the loop can clear it once used and the next level
    // start does not apply it again.
    int* count;
    BoostType spent;
    ItemsTypesM3 kind;  // NONE: striped, either way at random
  };
  const PreBoost boosts[] = {
      {&BoostPackage, BoostType::Packages, ItemsTypesM3::PACKAGE},
      {&BoostColorfullBomb, BoostType::MulticolorCandy, ItemsTypesM3::MULTICOLOR},
      {&BoostStriped, BoostType::Stripes, ItemsTypesM3::NONE},
      {&BoostMarmalade, BoostType::Marmalade, ItemsTypesM3::MARMALADE},
  };
  for (const PreBoost& boost : boosts) {
    if (*boost.count <= 0) continue;
    // One call for each boost kind, however many items are converted: a count of 3 makes one call
    // here and asks the board for 3 items.
    Spend(boost.spent);
    for (ItemM3* item : board->GetRandomItems(*boost.count)) {
      // Copied for each item so that the striped direction is drawn afresh each time; two striped
      // items may end up with different directions.
      ItemsTypesM3 kind = boost.kind;
      if (kind == ItemsTypesM3::NONE)
        kind = engine::Random::Range(0, 2) == 0 ? ItemsTypesM3::VERTICAL_STRIPED : ItemsTypesM3::HORIZONTAL_STRIPED;
      // The wanted type has to be set first, as ChangeType is not passed one.
      item->SetNextType(kind);
      item->ChangeType(nullptr, true, false);
    }
    *boost.count = 0;
  }
}

// ---- board queries ----

SquareM3* LevelManagerM3::GetSquare(int col, int row, bool safe) const {
  FieldBoardM3* board = field();
  return board ? board->GetSquare(col, row, safe) : nullptr;
}

std::vector<SquareM3*> LevelManagerM3::GetRowSquare(int row) const {
  std::vector<SquareM3*> out;
  const FieldBoardM3* board = field();
  if (!board) return out;
  for (int col = 0; col < board->fieldData.maxCols; ++col) {
    SquareM3* square = GetSquare(col, row, true);
    // Gaps are skipped, so an index in the result is not a column number: if only column 2 is a
    // gap, column 3 sits at index 2.
    if (square && !square->IsNone()) out.push_back(square);
  }
  return out;
}

std::vector<SquareM3*> LevelManagerM3::GetColumnSquare(int col) const {
  std::vector<SquareM3*> out;
  const FieldBoardM3* board = field();
  if (!board) return out;
  for (int row = 0; row < board->fieldData.maxRows; ++row) {
    SquareM3* square = GetSquare(col, row, true);
    if (square && !square->IsNone()) out.push_back(square);
  }
  return out;
}

// Squares without an item are left out too, so the list can be shorter than the one from
// GetRowSquare.
std::vector<ItemM3*> LevelManagerM3::GetRow(int row) const {
  std::vector<ItemM3*> out;
  for (SquareM3* square : GetRowSquare(row))
    if (ItemM3* item = square->Item()) out.push_back(item);
  return out;
}

std::vector<ItemM3*> LevelManagerM3::GetColumn(int col) const {
  std::vector<ItemM3*> out;
  for (SquareM3* square : GetColumnSquare(col))
    if (ItemM3* item = square->Item()) out.push_back(item);
  return out;
}

std::vector<SquareM3*> LevelManagerM3::GetSquaresAroundSquare(SquareM3* square) const {
  std::vector<SquareM3*> out;
  if (!square) return out;
  // Covers the 3 by 3 block, the given square included, row by row. For row 4, column 2 it looks
  // up rows 3 to 5 and columns 1 to 3. Positions where the lookup gives null are skipped, but
  // unlike in GetRowSquare, squares reporting IsNone are kept.
  for (int row = square->row - 1; row <= square->row + 1; ++row) {
    for (int col = square->col - 1; col <= square->col + 1; ++col) {
      if (SquareM3* around = GetSquare(col, row, true)) out.push_back(around);
    }
  }
  return out;
}

// Finds items by their colliders rather than by asking each square for its item: it casts a line
// from the given square to each square of the block and keeps the item nearest the line's far end.
std::vector<ItemM3*> LevelManagerM3::GetItemsAround8(SquareM3* square) const {
  std::vector<ItemM3*> out;
  if (!square) return out;
  const int mask = engine::LayerMask::GetMask({std::string(ITEM_PHYSICS_LAYER)});
  const engine::Vector2 from = Centre(square);
  for (SquareM3* target : GetSquaresAroundSquare(square)) {
    const engine::Vector2 to = Centre(target);
    ItemM3* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::RaycastHit2D& hit : engine::Physics2D::Linecast(from, to, mask, AROUND_CAST_HITS)) {
      ItemM3* item = hit.collider ? hit.collider->GetComponent<ItemM3>() : nullptr;
      if (!item) continue;
      const engine::Vector3 p = item->transform()->position();
      // Measured to the target's centre, because a line can also hit the item it starts from. With
      // items 1.2 apart, the starting one scores 1.2 and one resting on the target scores 0, so
      // the latter wins.
      const float distance = glm::length(engine::Vector2{p.x, p.y} - to);
      if (distance < best) {
        best = distance;
        nearest = item;
      }
    }
    if (nearest) out.push_back(nearest);
  }
  return out;
}

std::vector<ItemM3*> LevelManagerM3::GetItemsAround9(SquareM3* square) const {
  std::vector<ItemM3*> out = GetItemsAround8(square);
  // The square's own item goes last. A null square gives an empty list.
  if (square) out.push_back(square->Item());
  return out;
}

// ---- effects ----

void LevelManagerM3::DestroyItems(bool withoutEffects) {
  FieldBoardM3* board = field();
  if (!board) return;
  for (ItemM3* item : board->GetItems(false, nullptr, true)) {
    // Items that have become a bonus type, such as striped or package, stay on the board.
    if (item->currentType != ItemsTypesM3::NONE) continue;
    if (withoutEffects) {
      item->PlayDestroyAnimation("disappear");
    } else {
      item->DestroyItem(false, true, nullptr, false);
    }
  }
}

void LevelManagerM3::StripedShow(engine::GameObject* obj, bool horizontal) {
  engine::GameObject* prefab = obj ? engine::Resources::LoadPrefab(stripesEffect) : nullptr;
  if (!prefab) return;
  engine::GameObject* effect = engine::Instantiate(prefab, obj->transform()->position(), engine::Quat::identity);
  // The effect is used unrotated for a horizontal line, so a vertical one needs a quarter turn
  // about z.
  if (!horizontal) effect->transform()->Rotate(engine::Vector3{0, 0, 1}, 90, engine::Space::World);
  engine::Destroy(effect, STRIPE_SECONDS);
}

void LevelManagerM3::ShowPopupScore(int value, engine::Vector3 position, int color) {
  if (!showPopupScores) return;
  engine::GameObject* prefab = engine::Resources::LoadPrefab(popupScore);
  if (!prefab) return;
  engine::GameObject* popup = engine::Instantiate(prefab, position, engine::Quat::identity);
  engine::GameObject* shown = popup->FindChild(std::string(POPUP_TEXT_CHILD));
  engine::GameObject* outline = popup->FindChild(std::string(POPUP_OUTLINE_CHILD));
  // An index outside the palette, such as -1, still shows the score, in the template's own
  // colours.
  const bool coloured = color >= 0 && color < static_cast<int>(scoresColors.size());
  for (engine::GameObject* label : {shown, outline}) {
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) continue;
    text->text = std::to_string(value);
    if (!coloured) continue;
    if (label == shown) {
      // The outline palette is checked separately, as it may be shorter than the main one.
      text->color = scoresColors[static_cast<std::size_t>(color)];
    } else if (color < static_cast<int>(scoresColorsOutline.size())) {
      text->color = scoresColorsOutline[static_cast<std::size_t>(color)];
    }
  }
  if (engine::GameObject* canvas = engine::GameObject::Find("CanvasScore")) popup->SetParent(canvas, true);
  // Set after parenting, so that the final scale is relative to the canvas and is not altered by
  // the change of parent.
  popup->transform()->localScale = {POPUP_SCALE, POPUP_SCALE, POPUP_SCALE};
  engine::Destroy(popup, POPUP_SECONDS);
}
