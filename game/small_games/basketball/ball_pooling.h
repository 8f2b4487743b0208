#pragma once
// The balls, pooled by tag: one queue per tag, each filled with `length` switched-off
// copies of its template; a queue that runs dry is replaced by a new batch. Every pooled
// ball's sphere collider is handed to the net's cloth, so each can push the net.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"
#include "engine/physics/cloth.h"

namespace game::basketball {

class BallPooling : public engine::Behaviour {
 public:
  struct BallType {
    engine::WeakRef<engine::GameObject> ball;  // the template
    std::string ballTag;  // taken from the template's tag when its balls are made
    int length = 5;
  };

  static inline engine::RuntimeRef<BallPooling> instance;

  // Scene values.
  std::vector<BallType> entries;
  engine::WeakRef<engine::GameObject> emptyTransform;
  engine::WeakRef<engine::Cloth> hoopNetCloth;
  // The suffix of special balls' tags (the game's settings).
  std::string specialBallName = "Special";

  std::vector<engine::ClothSphereColliderPair> colliders;
  std::map<std::string, std::vector<engine::WeakRef<engine::GameObject>>> poolDictionary;
  std::vector<std::string> allKeys, onlySpecial, noSpecial;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Makes the balls of every entry (an empty tag), or of the entries of `tag`.
  void PreCreateTiles(const std::string& tag);
  // The next ball of `tag`, switched off; a dry queue is refilled first. Nullptr for a
  // tag with no entry.
  engine::GameObject* GetNextBall(const std::string& tag);
  // A ball of a random ordinary tag, or of a special one; each falls back to the other
  // kind when its own has no tag.
  engine::GameObject* GetRandomBall();
  engine::GameObject* GetSpecialBall();
  void ReturnBlockToQueue(engine::GameObject* ball);

 private:
  engine::GameObject* RandomOf(const std::vector<std::string>& tags, const std::vector<std::string>& fallback);
};

}  // namespace game::basketball
