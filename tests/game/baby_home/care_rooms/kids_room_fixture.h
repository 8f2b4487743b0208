#pragma once
// The kids room opened from the real hub, with short ways to its baby, its toys and its
// counter.
#include <string>

#include "care_room_fixture.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game::testing {

class KidsRoomTest : public CareRoomTest {
 protected:
  void OpenKidsRoom() {
    StartHub();
    OpenRoom(GameScenes::SCENE_KIDS_ROOM);
  }
  MainKidsRoom& Room() { return *rt().Find(MainPrefsKidsRoom::CLASS_OBJECT)->GetComponent<MainKidsRoom>(); }
  KidsRoomManager& Manager() { return *Room().m_KidsRoomManager; }
  PlayerNavController& Nav() { return *Room().m_PlayerNavController; }
  engine::NavMeshAgent& Agent() { return *Nav().agent; }
  engine::Vector3 PlayerAt() { return Nav().transform()->position(); }
  // Puts the baby at world (x, z) on the floor, as a walk there would.
  void PutBabyAt(float x, float z) { Agent().Warp({x, 0, z}); }
  int Counted() { return ValuesKidRoom::instance()->CoinsCount; }
  bool Active(const std::string& name) { return rt().Find(name) != nullptr; }
};

}  // namespace game::testing
