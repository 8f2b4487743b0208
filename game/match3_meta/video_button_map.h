#pragma once
// The map's button that gives coins (gems) for watching a rewarded video. It stays out of
// sight until a video is there to watch, then pops in through its animator's "show".
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"

class VideoButtonMap : public engine::Behaviour {
 public:
  // The hub's reward type of match-3 gems.
  static constexpr int VIDEO_REWARD_TYPE = 2;
  // From the map showing to the first look for a video, and between later looks.
  static constexpr float PREPARE_SECONDS = 2;
  static constexpr const char* SHOW_TRIGGER = "show";

  engine::WeakRef<engine::Animator> anim;
  engine::WeakRef<engine::Button> button;

  // A rewarded video can be played now, by the hub or by the game's own ad hook.
  static bool VideoReady();
  void ShowVideoAds();
  void ShowButton();
  void Hide();
  // Shows the button once a video is ready.
  void Prepare();

  void OnEnable() override;

 private:
  engine::Routine PrepareLater();
  bool shown_ = false;
};
