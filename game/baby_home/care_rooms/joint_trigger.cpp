/*
 * Feeds the hat's local position to the joint and copies z angles to the drawn parts every frame,
 * after which LateUpdate puts the hat back at the place Start recorded.
 */
#include "game/baby_home/care_rooms/joint_trigger.h"

#include <algorithm>

#include "engine/input/input.h"

namespace game {

void JointTrigger::Start() { defaultPos = transform()->localPosition; }

void JointTrigger::Update() {
  const engine::Vector3 here = transform()->localPosition;
  if (joint) {
    joint->connectedAnchor = here;
    joint->anchor = here;
  }
  // Unequal lists are paired only up to the shorter one.
  for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
    if (!from[i] || !to[i]) continue;
    const engine::Vector3 own = to[i]->localEulerAngles();
    to[i]->SetLocalEulerAngles({own.x, own.y, from[i]->localEulerAngles().z});
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) ResetChristmasHat();
}

void JointTrigger::LateUpdate() { transform()->localPosition = defaultPos; }

void JointTrigger::ResetChristmasHat() {
  for (std::size_t k = 0; k < rigidbodies.size(); ++k) {
    engine::Rigidbody* body = rigidbodies[k].get();
    if (!body) continue;
    body->velocity = {0, 0, 0};
    body->angularVelocity = {0, 0, 0};
    // The angles are offset by one: body 2 takes v3DefAngles[1], while body 0 is only stilled.
    if (k >= 1 && k - 1 < v3DefAngles.size()) body->transform()->SetLocalEulerAngles(v3DefAngles[k - 1]);
  }
}

}  // namespace game
