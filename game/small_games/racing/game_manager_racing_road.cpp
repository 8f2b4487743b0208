// The race manager's road: pools made once at start-up, tiles recycled from behind the
// camera to the front and dressed anew, traffic returned to its pool once passed.
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "game/small_games/racing/car_controller.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/racing_tags.h"
#include "game/small_games/racing/road_rules.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// A tile's first or last child with this tag.
GameObject* ChildWithTag(GameObject* tile, const char* tag, bool last) {
  GameObject* found = nullptr;
  for (GameObject* child : tile->children()) {
    if (!child->CompareTag(tag)) continue;
    found = child;
    if (!last) break;
  }
  return found;
}

// Null for a missing or empty pool. The child is not detached: the caller must give it a new
// parent, or a later draw can pick it again.
GameObject* PickChild(GameObject* pool) {
  if (!pool || pool->childCount() == 0) return nullptr;
  return pool->GetChild(static_cast<int>(engine::Random::Pick(static_cast<std::size_t>(pool->childCount()))));
}

GameObject* PickTemplate(const std::vector<engine::WeakRef<GameObject>>& templates) {
  if (templates.empty()) return nullptr;
  return templates[engine::Random::Pick(templates.size())].get();
}

// Copies of templates drawn from the list, switched off under `pool`.
void FillPool(GameObject* pool, const std::vector<engine::WeakRef<GameObject>>& templates, int count) {
  if (!pool) return;
  for (int i = 0; i < count; ++i) {
    GameObject* original = PickTemplate(templates);
    // An empty list or a reference whose object is gone ends the fill, so the pool may hold fewer
    // than `count`.
    if (!original) return;
    GameObject* copy = engine::Instantiate(original, pool);
    copy->SetActive(false);
  }
}

}  // namespace

GameObject* GameManagerRacing::GoldPool() const {
  Kestrum::CoinManagerRacing* purse = Kestrum::CoinManagerRacing::Instance.get();
  return purse ? purse->gameObject() : nullptr;
}

void GameManagerRacing::CRStartGame() {
  FillPool(treeAndRockManager.get(), treeAndRockArray, initialTreeAndRockNumber);
  FillPool(unactiveCarManager.get(), carArray, initialCarNumber);
  if (GameObject* pool = GoldPool(); pool && goldTemplate) {
    // The purse may still hold pieces from an earlier race, so only the shortfall is made: with 12
    // of 15 there, 3 are added.
    const int add = road_rules::GoldToAdd(pool->childCount(), initialGoldNumber);
    for (int i = 0; i < add; ++i) engine::Instantiate(goldTemplate.get(), pool)->SetActive(false);
  }
  for (int i = 0; i < initialPathNumber; ++i) {
    // With the first tile at z 0 and a length of 50, the new ones land at 50, 100, 150 and so on.
    const Vector3 at = listPath.back()->transform()->position() + Vector3{0, 0, zPathSize};
    GameObject* tile = engine::Instantiate(pathTemplate.get(), at, engine::Quat::identity, gameObject());
    tile->SetActive(true);
    CreateLamp(tile);
    listPath.emplace_back(tile);
    // Starting tiles get scenery and lamps only. Traffic and gold first appear when a tile is
    // recycled.
    ListTreeAndRockPosition(tile);
  }
}

// Runs only while the road is first laid. The lamp becomes a child of its tile and so travels with
// it on recycling instead of being made again. A side of 0 means this tile gets none.
void GameManagerRacing::CreateLamp(GameObject* tile) {
  const int side = road_rules::NextLampSide(lampCounter, turn);
  if (side == 0) return;
  GameObject* barrier = ChildWithTag(tile, side < 0 ? RacingTags::LEFT_BARRIER : RacingTags::RIGHT_BARRIER, true);
  GameObject* lamp = side < 0 ? leftLampTemplate.get() : rightLampTemplate.get();
  if (!barrier || !lamp) return;
  const Vector3 b = barrier->transform()->position();
  engine::Instantiate(lamp, {b.x, 0.5f, b.z}, engine::Quat::identity, tile)->SetActive(true);
}

void GameManagerRacing::ListTreeAndRockPosition(GameObject* tile) {
  GameObject* left = ChildWithTag(tile, RacingTags::LEFT_LAND, false);
  GameObject* right = ChildWithTag(tile, RacingTags::RIGHT_LAND, false);
  if (!left || !right) return;
  for (const Vector3& spot : road_rules::ScenerySpots(left->transform()->position(), right->transform()->position())) {
    // A higher frequency fills more spots: at 0.3 about three in ten get a piece.
    if (engine::Random::value() > treeAndRockFrequency) continue;
    GameObject* scenery = PickChild(treeAndRockManager.get());
    if (!scenery) return;
    scenery->SetActive(true);
    scenery->transform()->SetPosition(spot);
    // Leaving the pool's children keeps this piece from being drawn for another spot, and lets
    // ListObjectPooling find it when the tile is recycled.
    scenery->SetParent(tile);
  }
}

std::vector<Vector3> GameManagerRacing::ListCarPosition(GameObject* tile) const {
  std::vector<Vector3> spots;
  for (GameObject* child : tile->children())
    if (child->CompareTag(RacingTags::PATH)) spots.push_back(child->transform()->position() + Vector3{0, 1, 0});
  return spots;
}

// Gives the tile's scenery and gold back to their pools; children with other tags stay. Gold the
// player has taken is no longer here, since OnTriggerEnter has moved it to the purse.
void GameManagerRacing::ListObjectPooling(GameObject* tile) {
  for (GameObject* child : tile->children()) {
    GameObject* pool = child->CompareTag(RacingTags::TREE_AND_ROCK) ? treeAndRockManager.get()
                       : child->CompareTag(RacingTags::GOLD)        ? GoldPool()
                                                                    : nullptr;
    if (!pool) continue;
    child->SetActive(false);
    child->SetParent(pool);
  }
}

// Compares positions and not list order, because recycling moves tiles while their places in the
// list stay the same. Dead references are passed over.
GameObject* GameManagerRacing::TheFarestPath() const {
  GameObject* farthest = nullptr;
  for (const auto& ref : listPath) {
    GameObject* tile = ref.get();
    if (tile && (!farthest || tile->transform()->position().z > farthest->transform()->position().z))
      farthest = tile;
  }
  return farthest;
}

float GameManagerRacing::RecycleLine() const {
  engine::Camera* camera = engine::Camera::main();
  // A camera at z 100 puts the line at 85. Without a camera it lies at minus infinity, so no tile
  // or car counts as passed.
  return camera ? camera->transform()->position().z - 15 : -INFINITY;
}

// Moves at most one tile a call. The index walks the list as a ring in the order the tiles were
// laid, so the tile it points at is the next to fall behind, and while that one is still ahead of
// the line no other is looked at.
void GameManagerRacing::RecycleDueTile() {
  if (listPath.empty()) return;
  GameObject* tile = listPath[static_cast<std::size_t>(listPathIndex)].get();
  if (!tile || tile->transform()->position().z >= RecycleLine()) return;
  // Moved before it is dressed, because the spots for scenery, cars and gold are read from the
  // positions of its children. Of tiles at 0, 50 and 100, the first goes to 150.
  tile->transform()->SetPosition(TheFarestPath()->transform()->position() + Vector3{0, 0, zPathSize});
  // Old pieces go back first, so the dressing that follows can draw them again.
  ListObjectPooling(tile);
  ListTreeAndRockPosition(tile);
  const std::vector<Vector3> spots = ListCarPosition(tile);
  // The car comes before the gold, whose spot is chosen with the latest car position in hand.
  SpawnCar(spots);
  SpawnGold(tile, spots);
  listPathIndex = (listPathIndex + 1) % static_cast<int>(listPath.size());
}

void GameManagerRacing::SpawnCar(const std::vector<Vector3>& spots) {
  if (engine::Random::value() > carFrequency) return;
  GameObject* pool = unactiveCarManager.get();
  if (!pool || pool->childCount() == 0) return;
  const auto spot = road_rules::PickCarSpot(spots, previousCarPos.x, engine::Random::Source());
  if (!spot) return;
  // Kept beyond this call: SpawnGold reads it next, and its x guides the choice of the next car's
  // spot.
  previousCarPos = spots[*spot];
  GameObject* car = PickChild(pool);
  const float speed = engine::Random::Range(minCarSpeed, maxCarSpeed);
  const bool reverse = engine::Random::value() <= reverseCarFrequency;
  // Only cars under this parent are checked by ReturnCarsBehindCamera.
  car->SetParent(activeCarManager.get());
  car->transform()->SetPosition(previousCarPos);
  if (CarController* controller = car->GetComponent<CarController>())
    controller->PrepareSpawn(speed, 2 * turnTime, reverse);
  car->SetActive(true);
}

void GameManagerRacing::SpawnGold(GameObject* tile, const std::vector<Vector3>& spots) {
  if (engine::Random::value() > goldFrequency) return;
  const auto spot = road_rules::PickGoldSpot(spots, previousCarPos, engine::Random::Source());
  GameObject* pool = GoldPool();
  if (!spot || !pool || pool->childCount() == 0) return;
  GameObject* gold = pool->GetChild(0);
  gold->SetParent(tile);
  gold->transform()->SetPosition({spots[*spot].x, 0.7f, spots[*spot].z});
  gold->transform()->SetRotation(engine::Quat::Euler(45, 0, 0));
  // Switched on last: CoinControllerRacing starts its bob on enabling and takes the height it
  // finds as its base, so the position must already be set.
  gold->SetActive(true);
}

void GameManagerRacing::ReturnCarsBehindCamera() {
  GameObject* road = activeCarManager.get();
  if (!road) return;
  const float line = RecycleLine();
  for (int i = 0; i < road->childCount(); ++i) {
    GameObject* car = road->GetChild(i);
    if (car->transform()->position().z >= line) continue;
    car->SetActive(false);
    // A crash with the player sets this flag; cleared here, it does not follow the car into its
    // next use.
    if (CarController* controller = car->GetComponent<CarController>()) controller->stopMoving = false;
    car->SetParent(unactiveCarManager.get());
  }
}

engine::Routine GameManagerRacing::CheckAndDisableMovePath() {
  while (true) {
    RecycleDueTile();
    ReturnCarsBehindCamera();
    co_await engine::NextFrame();
  }
}

}  // namespace game
