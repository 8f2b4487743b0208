/*
 * Builds the marker with its rising clip, and later plays that clip while adding time to the
 * level. BuildPlusFive stores the badge and the animation in the bonus, and Destroy relies on
 * both. BuildPlusFive sets only the destination of BindSortingOrder, whose Update does nothing
 * until a source renderer is set as well.
 */
#include "game/match3_core/plus_five_bonus.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/m3_context.h"

namespace {

constexpr float RISE_SECONDS = 1;
// On the item's lower right, clear of most of its face; item-local units.
const engine::Vector3 CORNER{0.75f, -0.75f, 0};

}  // namespace

void BindSortingOrder::Update() {
  if (!sourceObject || !destObjectSR) return;
  destObjectSR->sortingLayerID = sourceObject->sortingLayerID;
  destObjectSR->sortingOrder = sourceObject->sortingOrder + offset;
}

void PlusFiveBonus::Destroy() {
  // Leaves the item first, so what happens to the item no longer reaches the marker.
  transform()->SetParent(nullptr, true);
  if (sprite)
    if (auto* bind = sprite->GetComponent<BindSortingOrder>()) bind->SetEnabled(false);
  // The binding is off by now, so the badge keeps its last drawing order while it rises.
  if (animation) animation->Play();
  // The clip lasts RISE_SECONDS too, so the object goes just as the movement ends.
  engine::Destroy(gameObject(), RISE_SECONDS);
  // Tested after the visual part: the marker rises in any state, but only play adds time, for
  // example from 20 to 25.
  if (M3Context::GetGameStatus() != GameStateM3::Playing) return;
  if (LevelData* level = LevelInPlay()) level->limit += SECONDS;
}

void BuildPlusFive(engine::GameObject& g, int sortingOrder) {
  auto* bonus = g.AddComponent<PlusFiveBonus>();
  engine::GameObject* badge = engine::GameObject::Create("Sprite", &g);
  badge->transform()->localPosition = CORNER;
  auto* renderer = badge->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = BoardLooks::Get(std::string(BoardLooks::PLUS_FIVE_SPRITE));
  renderer->sortingOrder = sortingOrder;
  badge->AddComponent<BindSortingOrder>()->destObjectSR = renderer;
  bonus->sprite = badge;
  auto* label = engine::GameObject::Create("Label", badge)->AddComponent<engine::TextMesh>();
  label->text = "+" + std::to_string(PlusFiveBonus::SECONDS);
  label->color = engine::Color::White();
  label->characterSize = 0.5f;
  label->sortingOrder = sortingOrder + 2;
  // Rises and swells a little once its item is gone.
  auto rise = std::make_shared<engine::AnimationClip>();
  rise->name = "PlusFive";
  rise->length = RISE_SECONDS;
  // The track finds its target by the child's name, "Sprite", and lifts it from (0.75, -0.75) to
  // (0.75, 0.75).
  rise->tracks.emplace_back("Sprite", engine::TrackProperty::LocalPosition,
                            std::vector<engine::TrackKey>{{0, CORNER},
                                                          {RISE_SECONDS, CORNER + engine::Vector3{0, 1.5f, 0}}});
  rise->tracks.emplace_back("Sprite", engine::TrackProperty::LocalScale,
                            std::vector<engine::TrackKey>{{0, engine::Vector3{1, 1, 1}},
                                                          {RISE_SECONDS, engine::Vector3{1.4f, 1.4f, 1}}});
  auto* animation = g.AddComponent<engine::Animation>();
  animation->clip = rise;
  // The clip has to wait for PlusFiveBonus::Destroy to play it.
  animation->playAutomatically = false;
  animation->AddClip(rise);
  bonus->animation = animation;
}
