// The social layer on the map: a friend's avatar waits for the picture and then stands
// beside the friend's level; the pieces that need a signed-in player hide themselves.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/font.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/match3_meta/friend_avatar_m3.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/social_hooks_m3.h"
#include "game/shared/ui_factory.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

namespace ui = game::ui;

// The picture and the avatar stay unset, as for a friend whose download has not finished; level 3
// gives the id friend3.
std::shared_ptr<FriendData> FriendAt(int level) {
  auto data = std::make_shared<FriendData>();
  data->userID = "friend" + std::to_string(level);
  data->level = level;
  return data;
}

// False both when the avatar has no image and when its image is switched off.
bool AvatarShows(const FriendAvatarM3& avatar) { return avatar.image && avatar.image->enabled(); }

TEST(SocialTest, AFriendShowsBesideTheirLevelOnceThePictureArrives) {
  engine::TestRuntime rt;
  LoadM3Alone(rt);
  auto* manager = engine::FindObjectOfType<AvatarManagerM3>();
  ASSERT_NE(manager, nullptr);
  // Taken before any avatar exists, as the place expected for a friend whose level is not on the
  // map.
  const engine::Vector3 made = manager->transform()->position();
  auto near = FriendAt(3), far = FriendAt(999);
  // The list shares these objects with the test, so a picture set on near or far later reaches the
  // avatars without another call to CheckFriendsList.
  FacebookManager::Friends = std::vector<std::shared_ptr<FriendData>>{near, far};
  manager->CheckFriendsList();
  ASSERT_EQ(manager->avatars.size(), 2u);
  // CheckFriendsList stores each avatar it makes on the friend's own data, which is how the test
  // gets from a friend to the avatar.
  ASSERT_TRUE(near->avatar && far->avatar);
  auto* nearAvatar = near->avatar->GetComponent<FriendAvatarM3>();
  auto* farAvatar = far->avatar->GetComponent<FriendAvatarM3>();
  rt.Step(5);
  EXPECT_FALSE(AvatarShows(*nearAvatar)) << "no picture yet";
  EXPECT_FALSE(near->avatar->GetComponent<engine::SpriteRenderer>()->enabled());

  // A glyph drawn from the font stands in for a downloaded picture, so the test needs no network.
  const auto picture = engine::Fonts::Current().Picture("🙂");
  near->picture = picture;
  far->picture = picture;
  rt.Step(2);
  EXPECT_TRUE(AvatarShows(*nearAvatar));
  EXPECT_EQ(nearAvatar->image->sprite, picture);
  // Beside means 1.2 units to the left: a level at x = 5 would put the avatar at x = 3.8, with y
  // and z unchanged.
  const engine::Vector3 beside = LevelsMap::GetLevel(3)->transform()->position() - engine::Vector3{1.2f, 0, 0};
  EXPECT_EQ(near->avatar->transform()->position(), beside);
  EXPECT_TRUE(AvatarShows(*farAvatar));
  EXPECT_EQ(far->avatar->transform()->position(), made) << "a level the map lacks leaves it where it was made";
}

TEST(SocialTest, ThePiecesOfASignedInPlayerHideThemselves) {
  engine::TestRuntime rt;
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
  engine::GameObject* login = ui::CreateElement("FaceBook", canvas, {});
  login->AddComponent<FBButtonM3>();
  engine::GameObject* avatar = ui::CreateElement("PlayerAvatar", canvas, {});
  auto* player = avatar->AddComponent<PlayerAvatarM3>();
  player->image = ui::CreatePicture("Picture", avatar, "🙂", {});
  engine::Image* board = ui::CreatePanel("Leadboard", canvas, ui::PANEL_COLOR, {});
  engine::GameObject* row = ui::CreateElement("Row", board->gameObject(), {});
  auto* leaderboard = board->gameObject()->AddComponent<LeadboardManager>();
  // The list is filled after the component was added, so an enable at that earlier moment would
  // have found no rows; switching the board off and on below gives one that sees this row.
  leaderboard->playerIconsList = {row->AddComponent<LeadboardObject>()};
  // Enabled once more, as the map is shown again.
  board->gameObject()->SetActive(false);
  // The image and the row are put back on while the board is inactive, so the checks at the end
  // cannot pass on a state left by the first enable.
  board->SetEnabled(true);
  row->SetActive(true);
  board->gameObject()->SetActive(true);
  rt.Step();
  // Two kinds of hiding are told apart: the login button and the row become inactive as whole
  // objects, while the player's avatar and the board only lose their image.
  EXPECT_FALSE(login->activeSelf());
  EXPECT_FALSE(player->image->enabled());
  EXPECT_FALSE(board->enabled());
  EXPECT_FALSE(row->activeSelf());
}

TEST(SocialTest, TheFirstSocialLayerStaysForTheRun) {
  engine::TestRuntime rt;
  auto* first = engine::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
  engine::GameObject* second = engine::GameObject::Create("FacebookManager");
  second->AddComponent<FacebookManager>();
  // Counted after a frame, which leaves room for a removal that is carried out at the frame's end.
  // The surviving object must be the first, not the latest.
  rt.Step();
  EXPECT_EQ(FacebookManager::Instance.get(), first);
  EXPECT_EQ(engine::FindObjectsOfType<FacebookManager>().size(), 1u);
}

}  // namespace
