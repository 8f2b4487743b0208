#pragma once
// The social layer's pieces of the map screen. The game signs in to no social service,
// so each hides itself: the login button, the player's own picture and the leaderboard.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class FBButtonM3 : public engine::Behaviour {
 public:
  void OnEnable() override { gameObject()->SetActive(false); }
};

class PlayerAvatarM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Image> image;
  void Start() override {
    if (image) image->SetEnabled(false);
  }
};

// One row of the leaderboard.
class LeadboardObject : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Image> icon;
  engine::WeakRef<engine::Text> place, playerName, score;
};

class LeadboardManager : public engine::Behaviour {
 public:
  std::vector<engine::WeakRef<LeadboardObject>> playerIconsList;
  void OnEnable() override;
};
