#pragma once
// The care rooms opened from the real hub in a headless runtime, with short ways to open
// a room, leave it by its controls, tap its ground and count the sounds it plays.
#include <algorithm>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/main_dr.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "tests/game/baby_home/hub_fixture.h"

namespace game::testing {

class CareRoomTest : public HubTest {
 protected:
  // Opens a room as the hub does and runs its first frame.
  void OpenRoom(int buildIndex) {
    switcher().OpenTheGame(buildIndex, true);
    rt().Step(2);
  }
  static bool RoomLoaded(int buildIndex) { return engine::SceneManager::GetSceneByBuildIndex(buildIndex) != nullptr; }
  // "Button_Go_Home", then "Button_Go_Home_OK" once its dialog has opened; true when both
  // could be clicked.
  bool GoHomeByClicks() {
    if (!rt().Click("Button_Go_Home")) return false;
    rt().Advance(0.6);
    return rt().Click("Button_Go_Home_OK");
  }
  // Taps the ground at world (x, z) through the room's camera.
  void TapGround(float x, float z) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({x, 0, z});
    rt().Tap({screen.x, screen.y});
  }
  // How often `clip` has played on the object named `source`.
  long PlayedOn(const std::string& clip, const std::string& source) {
    const auto& plays = engine::AudioSystem::Current().plays();
    return std::count_if(plays.begin(), plays.end(),
                         [&](const engine::AudioPlay& p) { return p.clip == clip && p.source == source; });
  }
};

}  // namespace game::testing
