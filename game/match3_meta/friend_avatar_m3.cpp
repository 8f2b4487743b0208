/*
 * Makes map avatars for the friends in FacebookManager's list and stands each beside its level's
 * marker. CreateAvatar copies the template that RegisterTemplate registers and hands the friend to
 * the copy, which then waits in a routine until the picture is there. Without a template no avatar
 * is made, so registration has to come first.
 */
#include "game/match3_meta/friend_avatar_m3.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/font.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/ads_manager_m3.h"

namespace {
constexpr int AVATAR_ORDER = 7;  // over the markers and the character
}  // namespace

void FriendAvatarM3::SetFriendData(std::shared_ptr<FriendData> data) {
  friend_ = std::move(data);
  if (friend_) ShowPicture();
}

void FriendAvatarM3::ShowPicture() { StartRoutine(WaitForPicture()); }

// Looks again each frame, so a picture that arrives late is still found; the level is read only
// after that, not when the wait began.
engine::Routine FriendAvatarM3::WaitForPicture() {
  while (!friend_ || !friend_->picture) co_await engine::NextFrame();
  if (!image) co_return;
  image->sprite = friend_->picture;
  image->SetEnabled(true);
  SetPosition(friend_->level);
}

void FriendAvatarM3::SetPosition(int level) {
  if (MapLevel* marker = LevelsMap::GetLevel(level))
    transform()->SetPosition(marker->transform()->position() - engine::Vector3{MARKER_GAP, 0, 0});
}

void FriendAvatarM3::Hide() {
  if (auto* frame = GetComponent<engine::SpriteRenderer>()) frame->SetEnabled(false);
  if (image) image->SetEnabled(false);
}

void AvatarManagerM3::RegisterTemplate() {
  engine::Resources::RegisterPrefab(AVATAR_TEMPLATE, [](engine::GameObject& avatar) {
    auto* frame = avatar.AddComponent<engine::SpriteRenderer>();
    frame->sprite = engine::Fonts::Current().Picture("⚪");
    frame->sortingOrder = AVATAR_ORDER;
    engine::GameObject* picture = engine::GameObject::Create("Picture", &avatar);
    picture->transform()->localScale = {0.8f, 0.8f, 1};
    auto* image = picture->AddComponent<engine::SpriteRenderer>();
    // One order above the frame, so the picture is drawn over the disc and not behind it.
    image->sortingOrder = AVATAR_ORDER + 1;
    avatar.AddComponent<FriendAvatarM3>()->image = image;
  });
}

void AvatarManagerM3::CheckFriendsList() {
  for (const auto& data : FacebookManager::Friends.value()) CreateAvatar(data);
}

void AvatarManagerM3::CreateAvatar(const std::shared_ptr<FriendData>& data) {
  engine::GameObject* original = engine::Resources::LoadPrefab(AVATAR_TEMPLATE);
  if (!original || !data) return;
  engine::GameObject* avatar = engine::Instantiate(original, gameObject());
  avatars.emplace_back(avatar);
  // The link runs both ways: the friend's record points at its avatar, and the avatar shares
  // ownership of the record.
  data->avatar = avatar;
  if (auto* face = avatar->GetComponent<FriendAvatarM3>()) face->SetFriendData(data);
}
