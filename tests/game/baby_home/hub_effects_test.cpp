// The hub's small decorations over time: the photo's flash, a sleep letter, a prop's shadow.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "game/baby_home/hub_effects.h"
#include "game/baby_home/smart_shadow.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

TEST(HubEffectsTest, TheFlashGoesToWhiteInHalfASecondAndBackInTheNext) {
  engine::TestRuntime rt;
  GameObject* object = GameObject::Create("White_Pano");
  auto* pano = object->AddComponent<WhitePano>();
  GameObject* panel = GameObject::Create("Background", object);
  pano->background = panel->AddComponent<engine::Image>();
  pano->alpha = Color::Rgb(255, 255, 255, 0);
  pano->alpha2 = Color::Rgb(255, 255, 255, 0);
  // Starts hidden, so the active panel seen right after Fade can only come from that call.
  panel->SetActive(false);
  rt.Step();
  pano->Fade();
  EXPECT_TRUE(panel->activeSelf());
  rt.Advance(0.25);
  // A quarter of a second into a half-second fade is half the way: 0.25 / 0.5 = 0.5.
  EXPECT_NEAR(pano->background->color.a, 0.5f, 0.05f);
  // Brings the total to 0.52 s, just past the turning point.
  rt.Advance(0.27);
  EXPECT_FALSE(pano->fadeIn) << "white reached";
  rt.Advance(0.25);
  // The tolerance is wider than on the way up, because the way back starts some frames before this
  // wait does.
  EXPECT_NEAR(pano->background->color.a, 0.5f, 0.15f) << "halfway back";
  rt.Advance(0.8);
  EXPECT_FALSE(panel->activeSelf());
}

TEST(HubEffectsTest, ASleepLetterFloatsAwayAndIsGoneAfterThreeSeconds) {
  engine::TestRuntime rt;
  GameObject* letter = GameObject::Create("Z");
  letter->AddComponent<Z>();
  rt.Step();
  // The starting size may be anything from 1 to 1.6, so it is kept and the later size is compared
  // with it.
  const float size = letter->transform()->localScale.x;
  EXPECT_TRUE(size >= 1 && size <= 1.6f);
  rt.Advance(2);
  EXPECT_GT(letter->transform()->localPosition.y, 100) << "it rises fast";
  EXPECT_LT(letter->transform()->localScale.x, size) << "and shrinks after 1.5 s";
  // 3.1 s in all, just past the letter's three seconds.
  rt.Advance(1.1);
  EXPECT_EQ(rt.Find("Z"), nullptr);
}

TEST(HubEffectsTest, AShadowShowsOnlyWhileItsPropIsNearItsRestPlace) {
  engine::TestRuntime rt;
  GameObject* prop = GameObject::Create("Prop");
  GameObject* shadow = GameObject::Create("Shadow");
  auto* smart = shadow->AddComponent<SmartShadow>();
  smart->target = prop->transform();
  shadow->transform()->localScale = {0, 0, 0};
  rt.Advance(0.5);
  EXPECT_NEAR(shadow->transform()->localScale.x, 0.52f, 0.01f);
  // Lifting the prop by 0.31 is enough to count as away from its place, and the shadow shrinks
  // from about 0.52 back to nothing.
  prop->transform()->localPosition = {0, 0.31f, 0};
  rt.Advance(0.5);
  EXPECT_NEAR(shadow->transform()->localScale.x, 0, 0.01f);
}

}  // namespace
}  // namespace game
