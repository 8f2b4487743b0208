// The small extras around the board in play: where the tap-to-skip hint stands for the
// screen's shape, the character's cheer at a combo, and the score words over the board.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/win_templates.h"
#include "game/match3_meta/character_anim_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/taptoskip_m3.h"
#include "game/shared/ui_factory.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

namespace ui = game::ui;

// Unknown is in the list because it must fall back to the horizontal position; only Portrait uses
// the vertical one.
TEST(BoardExtrasTest, TheTapToSkipHintStandsWhereTheBoardsLayoutLeavesRoom) {
  for (OrientationM3 orientation : {OrientationM3::Portrait, OrientationM3::Landscape, OrientationM3::Unknown}) {
    SCOPED_TRACE(static_cast<int>(orientation));
    engine::TestRuntime rt;
    RegisterTapToSkip();
    // This value is static and belongs to no object, so each round sets it anew, before the hint
    // is created and takes its place.
    OrientationGameCameraHandle::currentOrientation.value() = orientation;
    engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
    engine::Instantiate(engine::Resources::LoadPrefab(std::string(TAP_TO_SKIP_TEMPLATE)), canvas);
    rt.Step(1);
    auto* hint = engine::FindObjectOfType<TaptoskipM3>();
    ASSERT_NE(hint, nullptr);
    const bool portrait = orientation == OrientationM3::Portrait;
    EXPECT_EQ(hint->rectTransform->anchoredPosition(),
              portrait ? hint->verticalOrientationPosition : hint->horizontalOrientationPosition);
    // If both positions were equal, the check above would pass whichever one the hint had chosen.
    EXPECT_NE(hint->verticalOrientationPosition, hint->horizontalOrientationPosition);
  }
}

// Follows the animator through its states by name: Game after being shown, Idle once that has
// played out, and Cool after the combo event.
TEST(BoardExtrasTest, TheCharacterWavesWhenShownAndCheersAtEachCombo) {
  engine::TestRuntime rt;
  engine::GameObject* character = engine::GameObject::Create("Character");
  // Kept inactive while it is put together, so that the cheer component is first enabled with its
  // animator already assigned.
  character->SetActive(false);
  ui::Animate(character, "animators/m3_character");
  auto* cheer = character->AddComponent<CharacterAnimM3>();
  cheer->anim = character->GetComponent<engine::Animator>();
  character->SetActive(true);
  rt.Step(2);
  EXPECT_TRUE(cheer->anim->GetCurrentAnimatorStateInfo(0).IsName("Game"));
  rt.Advance(2);
  EXPECT_TRUE(cheer->anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  LevelManagerM3::OnCombo().Raise();
  rt.Step(2);
  EXPECT_TRUE(cheer->anim->GetCurrentAnimatorStateInfo(0).IsName("Cool"));
}

// Reaches play the way a player does, from the map through the level's popup, because the check
// compares screen positions under the real camera and canvas.
TEST(BoardExtrasTest, AScoreWordShowsOnThePlaceThatScored) {
  engine::TestRuntime rt;
  engine::Prefs::SetInt(InitScriptM3::GetLevelKey(1), 3);
  LoadM3Alone(rt);
  ASSERT_TRUE(TapMapLevel(rt, 2));
  rt.Advance(0.6);
  ASSERT_TRUE(rt.Click("Play"));
  ASSERT_TRUE(rt.RunUntil([] { return LevelManagerM3::GetGameStatus() == GameStateM3::Playing; }, 15));
  ItemM3* item = LevelManagerM3::THIS->field()->GetItems(true).front();
  // Taken before the item is destroyed, since afterwards its transform can no longer be relied on
  // to mark the place.
  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(item->transform()->position());
  item->DestroyItem(true, true, nullptr, false);
  engine::GameObject* words = rt.Find("CanvasScore");
  ASSERT_TRUE(rt.RunUntil([&] { return words->childCount() > 0; }, 1));
  // One more frame lets the new word be laid out before its rectangle is measured.
  rt.Step(1);
  // ScreenRect belongs to RectTransform, so the cast must succeed before the word's area can be
  // compared with the item's point.
  auto* word = dynamic_cast<engine::RectTransform*>(words->GetChild(0)->FindChild("Text")->transform());
  ASSERT_NE(word, nullptr);
  EXPECT_TRUE(word->ScreenRect().Contains({at.x, at.y})) << at.x << "," << at.y;
}

}  // namespace
