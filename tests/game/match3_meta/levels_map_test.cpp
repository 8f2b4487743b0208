// The levels map: which levels are open, where the character stands and walks, what a
// tap on a marker raises, the clock on time-limited levels, and the map camera's bounds
// and glide.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/levels_map_scene.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/map_camera_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/map_target_icon_m3.h"
#include "game/match3_meta/waypoints_mover.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

class MemoryProgress : public IMapProgressManager {
 public:
  std::map<int, int> stars;
  // The lookup is guarded because operator[] would insert an entry for a level that was merely
  // read, and a test below checks that a refused level has none.
  int LoadLevelStarsCount(int level) override { return stars.contains(level) ? stars[level] : 0; }
  void SaveLevelStarsCount(int level, int count) override { stars[level] = count; }
  void ClearLevelProgress(int level) override { stars.erase(level); }
};

struct Map {
  // First member, so that the camera and map objects are created inside a living runtime.
  engine::TestRuntime rt;
  std::shared_ptr<MemoryProgress> progress = std::make_shared<MemoryProgress>();
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  engine::GameObject* map = engine::GameObject::Create("LevelsMap");
  std::vector<int> selected, reached;
  int walksEnded = 0;
  std::vector<engine::Subscription> listening;

  explicit Map(std::map<int, int> stars, bool win = false) {
    // The progress and the win flag have to be in place before the map is switched on, since its
    // start decides from them which levels are open and whether the character walks.
    progress->stars = std::move(stars);
    LevelsMap::OverrideMapProgressManager(progress);
    CrosssceneData::win = win;
    // The tag lets Camera::main() find this camera, which the drag test uses to turn a marker's
    // position into screen coordinates.
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->orthographic = true;
    lens->orthographicSize = 5.3f;
    // The map stays off until it is built and the listeners are attached, so nothing raised during
    // its start is missed.
    map->SetActive(false);
    BuildLevelsMap(map, camera, 6);
    // The callbacks capture `this`, so the subscriptions are kept in the same object as the lists
    // they fill.
    listening.push_back(LevelsMap::LevelSelected().Add([this](int n) { selected.push_back(n); }));
    listening.push_back(LevelsMap::LevelReached().Add([this](int n) { reached.push_back(n); }));
    listening.push_back(LevelsMap::OnLevelReached().Add([this] { ++walksEnded; }));
    map->SetActive(true);
  }
  LevelsMap& levels() { return *map->GetComponent<LevelsMap>(); }
  engine::Vector3 character() { return levels().waypointsMover->transform()->position(); }
  engine::Vector3 pivot(int n) { return LevelsMap::GetLevel(n)->PathPivot->transform()->position(); }
  // Replaced highlights go at the end of the frame.
  int highlights() {
    // Counting without this frame could still find a highlight that has already been replaced.
    rt.Step();
    return static_cast<int>(engine::FindObjectsOfType<IdleCircleMapEffectM3>().size());
  }
};

TEST(LevelsMapTest, ALevelOpensWithAStarOnTheOneBeforeAndTheCharacterStandsOnTheLast) {
  // A level is open when the one before it has a star. Level 3 is locked because level 2 has 0,
  // level 4 is locked in spite of its own 2 stars because level 3 has none, and level 5 is open
  // through level 4.
  Map m({{1, 3}, {2, 0}, {4, 2}});
  EXPECT_FALSE(LevelsMap::IsLevelLocked(1));
  EXPECT_FALSE(LevelsMap::IsLevelLocked(2));
  EXPECT_TRUE(LevelsMap::IsLevelLocked(3));
  EXPECT_TRUE(LevelsMap::IsLevelLocked(4));
  EXPECT_FALSE(LevelsMap::IsLevelLocked(5)) << "level 4 has stars, whatever came before";
  EXPECT_FALSE(LevelsMap::IsLevelLocked(0));
  // The highest open level counts, even with locked ones below it.
  EXPECT_EQ(LevelsMap::GetLastestReachedLevel(), 5);
  // Level 2 won without a star: the board's record of the win opens level 3.
  engine::Prefs::SetInt("ReachedLevel", 3);
  EXPECT_FALSE(LevelsMap::IsLevelLocked(3));
  // Removed again so that the rest of the test depends on stars alone.
  engine::Prefs::DeleteKey("ReachedLevel");
  EXPECT_EQ(m.levels().CharacterLevel->Number, 5);
  EXPECT_EQ(m.character(), m.pivot(5));
  MapLevel* locked = LevelsMap::GetLevel(4);
  EXPECT_TRUE(locked->Lock->activeSelf());
  EXPECT_FALSE(locked->Star1->activeSelf()) << "a locked level shows no stars";
  MapLevel* first = LevelsMap::GetLevel(1);
  EXPECT_TRUE(first->Star3->activeSelf());
  EXPECT_FALSE(first->Lock->activeSelf());
  EXPECT_EQ(m.highlights(), 1);
  m.rt.Step();
  EXPECT_FALSE(locked->gameObject()->FindChild("Number")->activeSelf()) << "a locked level shows no number";
  EXPECT_TRUE(first->gameObject()->FindChild("Number")->activeSelf());
}

TEST(LevelsMapTest, AfterAWinTheCharacterWalksToTheNewLevelInOneSecondEveryTimeTheMapShows) {
  Map m({{1, 3}, {2, 1}}, true);
  // Level 3 is the newest open level, but after a win the character starts one behind it, on 2, to
  // have a way to walk.
  EXPECT_EQ(m.levels().CharacterLevel->Number, 2);
  m.rt.Advance(0.5);
  EXPECT_TRUE(m.levels().waypointsMover->IsRunning());
  EXPECT_EQ(m.walksEnded, 0);
  // 1.1 s in all, just past the walk's one second; at 0.5 s it was still under way.
  m.rt.Advance(0.6);
  EXPECT_EQ(m.walksEnded, 1);
  EXPECT_EQ(m.levels().CharacterLevel->Number, 3);
  EXPECT_LT(glm::length(m.character() - m.pivot(3)), 0.2f) << "close to, not snapped onto, the marker";
  EXPECT_EQ(m.reached, (std::vector<int>{3}));
  EXPECT_EQ(m.highlights(), 1);
  // The win flag is still set, so switching the map on again starts the same walk a second time.
  m.map->SetActive(false);
  m.map->SetActive(true);
  m.rt.Advance(1.2);
  EXPECT_EQ(m.walksEnded, 2) << "the walk is replayed";
}

TEST(LevelsMapTest, ATapRaisesTheOpenLevelAndMovesTheCharacterOnlyWithoutConfirmation) {
  struct Case {
    bool confirmation;
    TranslationType move;
    int level;
    std::vector<int> selected;
    int standsOn;
    const char* log;
  };
  // Stars on levels 1 and 2 open level 3, where the character starts in each case; 4 and 5 are
  // locked. With confirmation a tap only raises the level. A locked level is never raised: a jump
  // to 5 leaves the character on 3, a walk towards it ends on 4.
  for (const Case& c : {Case{true, TranslationType::Walk, 1, {1}, 3, ""},
                        Case{false, TranslationType::Teleportation, 1, {1}, 1, ""},
                        Case{false, TranslationType::Walk, 2, {2}, 2, ""},
                        // Level 1 has no level before it: the character jumps there.
                        Case{false, TranslationType::Walk, 1, {1}, 1, ""},
                        Case{false, TranslationType::Teleportation, 5, {}, 3, "Can't jump to locked level number 5."},
                        Case{false, TranslationType::Walk, 5, {}, 4, "Can't go to locked level number 5."}}) {
    SCOPED_TRACE(c.level);
    // Built anew for each case, because a tap moves the character and the next case counts on
    // finding it on 3.
    Map m(std::map<int, int>{{1, 1}, {2, 2}});
    m.levels().IsConfirmationEnabled = c.confirmation;
    m.levels().translationType = c.move;
    m.rt.Step();
    ASSERT_TRUE(TapMapLevel(m.rt, c.level));
    // Long enough for a walk of one second to finish before the position is read.
    m.rt.Advance(1.2);
    EXPECT_EQ(m.selected, c.selected);
    EXPECT_EQ(m.levels().CharacterLevel->Number, c.standsOn);
    if (*c.log) {
      EXPECT_TRUE(m.rt.LogContains(c.log));
    }
    EXPECT_EQ(m.highlights(), 1);
  }
}

TEST(LevelsMapTest, ADragOverAMarkerIsNoTap) {
  Map m(std::map<int, int>{{1, 1}});
  m.rt.Step();
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 at = camera->WorldToScreenPoint(LevelsMap::GetLevel(1)->transform()->position());
  // The press starts on an open level's marker, so only the 200 pixels of movement keep it from
  // being a tap.
  m.rt.Drag({at.x, at.y}, {at.x, at.y + 200});
  EXPECT_TRUE(m.selected.empty());
}

TEST(LevelsMapTest, ATimeLimitedLevelShowsAClockBesideItsMarker) {
  Map m({});
  m.rt.Advance(0.2);
  // Level 4 is the counterpart without a time limit: its icon must have no sprite.
  for (int n : {4, 5}) {
    SCOPED_TRACE(n);
    auto* icon = LevelsMap::GetLevel(n)->gameObject()->FindChild("TargetIcon")->GetComponent<MapTargetIconM3>();
    EXPECT_EQ(icon->num, n);
    const auto* shown = icon->GetComponent<engine::SpriteRenderer>();
    // Level 5 of the level set is played against the clock.
    EXPECT_EQ(shown->sprite, n == 5 ? icon->targetSprite[MapTargetIconM3::TIME_PICTURE] : nullptr);
  }
  // The digits must follow "Level" and run to the end of the name: "Level7b" gives no number
  // rather than 7.
  for (const auto& [name, number] : std::vector<std::pair<const char*, std::optional<int>>>{
           {"Level12", 12}, {"Level7", 7}, {"Level", std::nullopt}, {"Level7b", std::nullopt}, {"Road", std::nullopt}})
    EXPECT_EQ(MapTargetIconM3::LevelNumberOf(name), number) << name;
}

TEST(LevelsMapTest, AMarkerUnderTheTopBarIsNeitherSeenNorTapped) {
  engine::TestRuntime rt;
  // This test loads the real scene, so progress goes into the store under the economy's keys, and
  // before loading. All six levels get stars so that level 6 is open and only the bar can stop the
  // tap.
  for (int n = 1; n <= 6; ++n) engine::Prefs::SetInt(InitScriptM3::GetLevelKey(n), 3);
  LoadM3Alone(rt);
  // Scrolled so that an open level stands under the coin counter.
  auto* camera = engine::FindObjectOfType<MapCameraM3>();
  const engine::Vector3 marker = LevelsMap::GetLevel(6)->transform()->position();
  const float barMiddle = engine::Screen::height() - 70.0f * engine::Screen::height() / 1280;
  // One pixel is 2 * 5.3 / height world units. At a height of 1280 the bar's middle is at 1210,
  // 570 pixels above the centre, so the camera goes about 4.72 units below the marker.
  camera->SetPosition(0, marker.y - (barMiddle - engine::Screen::height() / 2.0f) * 2 * 5.3f / engine::Screen::height());
  rt.Step(2);
  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(marker);
  // The camera may not end up exactly where it was sent, so the test stops here if the marker is
  // not under the bar; otherwise the closed menu below would prove nothing.
  ASSERT_GT(at.y, engine::Screen::height() - 175.0f * engine::Screen::height() / 1280) << "the marker is under the bar";
  rt.Tap({at.x, at.y});
  rt.Advance(0.5);
  EXPECT_FALSE(MenuReferenceM3::THIS->MenuPlay->activeSelf());
}

TEST(LevelsMapTest, CompletingKeepsTheBestCountAndRefusesLockedLevelsAndBadCounts) {
  // Level 5 is open through level 4 and level 2 through level 1, while level 3 is locked because
  // level 2 has no entry.
  Map m({{1, 1}, {5, 3}, {4, 1}});
  // A worse result of 2 leaves the stored 3 as it is.
  LevelsMap::CompleteLevel(5, 2);
  EXPECT_EQ(m.progress->stars[5], 3);
  LevelsMap::CompleteLevel(5, 4);
  EXPECT_TRUE(m.rt.LogContains("Can't complete level 5. Invalid stars count 4."));
  LevelsMap::CompleteLevel(3, 2);
  EXPECT_TRUE(m.rt.LogContains("Can't complete locked level 3."));
  EXPECT_FALSE(m.progress->stars.contains(3));
  // The first star on level 2 is what opens level 3, and its marker must show that without the map
  // being reloaded.
  LevelsMap::CompleteLevel(2, 2);
  EXPECT_EQ(m.progress->stars[2], 2);
  EXPECT_FALSE(LevelsMap::GetLevel(3)->IsLocked) << "the markers follow at once";
}

TEST(MapCameraTest, BoundsKeepTheViewOnTheMap) {
  engine::TestRuntime rt;
  engine::Screen::SetSize(720, 1280);
  engine::GameObject* object = engine::GameObject::Create("Camera");
  auto* lens = object->AddComponent<engine::Camera>();
  lens->orthographicSize = 5;
  auto* camera = object->AddComponent<MapCameraM3>();
  camera->Camera = lens;
  camera->boundsMin = {-4, -10};
  camera->boundsMax = {4, 20};
  // Half the view's width: 5 * 0.5625 = 2.8125. Half its height is the orthographic size, 5.
  const float w = 5 * 720.0f / 1280.0f;
  struct Case {
    engine::Vector2 in, out;
  };
  // The camera's centre stays half a view inside the bounds: x = -9 becomes -4 + 2.8125 = -1.1875,
  // and y = 30 becomes 20 - 5 = 15. A point already inside is returned unchanged.
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{-9, -30}, {-4 + w, -5}}, Case{{9, 30}, {4 - w, 15}}}) {
    EXPECT_EQ(camera->ApplyBounds(c.in.x, c.in.y), c.out);
  }
  // A map narrower than the view stays in the view's middle.
  camera->boundsMin = {-1, -10};
  camera->boundsMax = {3, 20};
  // The map is 4 wide and the view 5.625, so no x keeps the view inside; the middle of -1 and 3 is
  // used whatever was asked.
  EXPECT_FLOAT_EQ(camera->ApplyBounds(-5, 0).x, 1);
  // A screen of no height is taken as square instead of dividing by 0.
  engine::Screen::SetSize(720, 0);
  EXPECT_TRUE(std::isfinite(camera->ApplyBounds(0, 0).x));
}

TEST(MapCameraTest, TheGlideDecaysSteadilyAndNeverTurnsBack) {
  const engine::Vector2 v{60, -30};
  const engine::Vector2 frame = MapCameraM3::Decay(v, 1.0f / 60);
  EXPECT_NEAR(frame.x / v.x, 0.846f, 0.01f) << "about a sixth lost each frame at 60 per second";
  // Two steps of 0.05 s must equal one of 0.1 s. This holds for exponential decay, but not for
  // taking off a fixed share per frame.
  const engine::Vector2 twice = MapCameraM3::Decay(MapCameraM3::Decay(v, 0.05f), 0.05f);
  EXPECT_NEAR(twice.x, MapCameraM3::Decay(v, 0.1f).x, 1e-4f) << "the same at any frame rate";
  // One long frame of half a second: 0.846 to the power of 30 is about 0.007, so under 1% is left,
  // and each component keeps its sign instead of overshooting past zero.
  const engine::Vector2 hitch = MapCameraM3::Decay(v, 0.5f);
  EXPECT_GT(hitch.x, 0);
  EXPECT_LT(hitch.x, v.x * 0.01f);
  EXPECT_LT(hitch.y, 0);
}

TEST(MapCameraTest, ADragMovesTheMapWithTheFingerAndItGlidesOn) {
  Map m({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}});
  m.rt.Step();
  const float start = m.camera->transform()->position().y;
  m.rt.Drag({360, 300}, {360, 700}, 4);  // the finger goes up: the map follows, the view goes down
  const float dragged = m.camera->transform()->position().y;
  EXPECT_LT(dragged, start);
  // No finger is down during these five frames, so further movement can only come from the glide.
  m.rt.Step(5);
  EXPECT_LT(m.camera->transform()->position().y, dragged) << "the glide goes on after the finger lifts";
}

}  // namespace
