/*
 * Makes the balls ahead of play and lends them out by tag. PreCreateTiles fills the queues and
 * sorts the tags into special and ordinary; the random getters pick a tag from one of these lists,
 * and GetNextBall takes that queue's front ball. A ball handed out is in no queue until
 * ReturnBlockToQueue puts it at the back, under its own tag.
 */
#include "game/small_games/basketball/ball_pooling.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/time/random.h"
#include "game/small_games/basketball/basketball_rules.h"

namespace game::basketball {

void BallPooling::Awake() { instance = this; }

void BallPooling::OnDestroy() {
  // A pool destroyed after a newer one has awoken must not clear the newer one's reference.
  if (instance.get() == this) instance = nullptr;
}

void BallPooling::Start() { PreCreateTiles(""); }

void BallPooling::PreCreateTiles(const std::string& tag) {
  for (BallType& entry : entries) {
    if (!tag.empty() && entry.ballTag != tag) continue;
    engine::GameObject* original = entry.ball.get();
    if (!original) continue;
    std::vector<engine::WeakRef<engine::GameObject>> queue;
    for (int i = 0; i < entry.length; ++i) {
      engine::GameObject* ball = engine::Instantiate(original, emptyTransform.get());
      ball->SetActive(false);
      // The list only grows: balls of an earlier batch may still be in flight and have to keep
      // pushing the net.
      colliders.push_back({ball->GetComponent<engine::SphereCollider>(), {}});
      queue.emplace_back(ball);
      entry.ballTag = ball->tag;
    }
    if (hoopNetCloth) hoopNetCloth->sphereColliders = colliders;
    poolDictionary[entry.ballTag] = std::move(queue);
    if (std::find(allKeys.begin(), allKeys.end(), entry.ballTag) == allKeys.end()) allKeys.push_back(entry.ballTag);
  }
  onlySpecial.clear();
  noSpecial.clear();
  for (const std::string& key : allKeys) (TagEndsWith(key, specialBallName) ? onlySpecial : noSpecial).push_back(key);
}

engine::GameObject* BallPooling::GetNextBall(const std::string& tag) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) return nullptr;
  // Destroyed balls go first, else a queue of dead references would count as filled.
  std::erase_if(found->second, [](const engine::WeakRef<engine::GameObject>& ball) { return !ball; });
  if (found->second.empty()) {
    engine::Log::Warning("No more Balls with this Tag: " + tag + " adding more to the pool..");
    // The lookup is repeated below because erasing ends the old iterator. With length 5 and five
    // balls out, the sixth request makes five more; once all are back the queue holds ten.
    poolDictionary.erase(found);
    PreCreateTiles(tag);
    found = poolDictionary.find(tag);
    if (found == poolDictionary.end() || found->second.empty()) return nullptr;
  }
  engine::GameObject* ball = found->second.front().get();
  found->second.erase(found->second.begin());
  return ball;
}

engine::GameObject* BallPooling::RandomOf(const std::vector<std::string>& tags,
                                          const std::vector<std::string>& fallback) {
  const std::vector<std::string>& from = tags.empty() ? fallback : tags;
  if (from.empty()) return nullptr;
  return GetNextBall(from[engine::Random::Pick(from.size())]);
}

engine::GameObject* BallPooling::GetRandomBall() { return RandomOf(noSpecial, onlySpecial); }

engine::GameObject* BallPooling::GetSpecialBall() { return RandomOf(onlySpecial, noSpecial); }

void BallPooling::ReturnBlockToQueue(engine::GameObject* ball) {
  if (ball) poolDictionary[ball->tag].emplace_back(ball);
}

}  // namespace game::basketball
