#pragma once
// Friends' pictures beside the levels they reached on the map. No social service feeds
// this game a friend list, so none is ever made; an avatar given a friend stays hidden
// until the friend's picture has arrived.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"

struct FriendData {
  std::string userID;
  std::string FacebookID;
  std::shared_ptr<engine::Sprite> picture;  // empty until fetched
  int level = 0;                            // the highest level reached
  engine::WeakRef<engine::GameObject> avatar;
};

class FriendAvatarM3 : public engine::Behaviour {
 public:
  // World units between the avatar and the marker it stands beside.
  static constexpr float MARKER_GAP = 1.2f;

  engine::WeakRef<engine::SpriteRenderer> image;

  const std::shared_ptr<FriendData>& friendData() const { return friend_; }
  // Keeps the friend and, for one, waits for the picture to show it.
  void SetFriendData(std::shared_ptr<FriendData> data);
  void ShowPicture();
  // Beside the marker of `level`; where it is when the map has no such level.
  void SetPosition(int level);

  void OnEnable() override { Hide(); }
  void OnDisable() override { Hide(); }

 private:
  void Hide();
  engine::Routine WaitForPicture();
  std::shared_ptr<FriendData> friend_;
};

class AvatarManagerM3 : public engine::Behaviour {
 public:
  static constexpr const char* AVATAR_TEMPLATE = "Prefabs/FriendAvatar";

  std::vector<engine::WeakRef<engine::GameObject>> avatars;

  // The template of a friend's avatar: a round frame with the picture in it.
  static void RegisterTemplate();
  // One avatar per friend of the social layer, in order.
  void CheckFriendsList();
  void CreateAvatar(const std::shared_ptr<FriendData>& data);
};
