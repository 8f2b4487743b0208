// The fall of an item: claiming a square below or diagonally ahead, and the fall routine
// that moves it there along waypoints at the scene's speed curve.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/target.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_movement_rules.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/teleport_director_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

constexpr float SIDE_FALL = 2;             // the fall's factor on the curve's speed
constexpr float MIN_SEGMENT = 0.2f;        // nearer waypoints are skipped
constexpr float BOOK_NEXT_AT = 0.5f;       // part of a segment after which the next square is booked
constexpr float SEGMENT_DONE_AT = 0.9f;    // part of a segment after which the next one starts
constexpr float TELEPORT_JUMP = 2;         // an exit this far from its item makes it reappear
constexpr float LANDING_PAUSE = 0.2f;      // seconds before a landed item looks for groups
constexpr float LOUD_DROP_DISTANCE = 0.5f; // a shorter last segment lands quietly
constexpr float MIN_FALL_SPEED = 1;        // a curve at or below zero would leave items in mid-air
constexpr float FOLLOW_RAY_BACK = 0.5f;    // the following ray starts this far behind the item
constexpr float FOLLOW_RAY_LENGTH = 0.8f;  // and reaches this far

float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
  return glm::length(engine::Vector2(a.x - b.x, a.y - b.y));
}

}  // namespace

void ItemM3::CheckSquareBelow() {
  // An item its square no longer holds (one being replaced by its bonus) moves nothing: the
  // square's fall-out would move the item that holds it now.
  if (!square || square->Item() != this) return;
  if (!falling) square->CheckFallOut();
  if (!needFall && !falling) CheckNearEmptySquares();
}

void ItemM3::ReplaceCurrentSquareToFalling(SquareM3* newSquare) {
  SquareM3* old = square.get();
  newSquare->SetItem(this);
  if (old) old->SetItem(nullptr);
  needFall = true;
  previousSquare = old;
  square = newSquare;
  if (!(JustCreatedItem() && currentType == ItemsTypesM3::NONE)) StartFallingTo(GenerateWaypoints(newSquare));
}

std::vector<ItemM3::Waypoint> ItemM3::GenerateWaypoints(SquareM3* targetSquare) {
  std::vector<Waypoint> waypoints;
  if (!targetSquare) return waypoints;
  if (FieldBoardM3* board = field.get()) {
    waypoints = board->GetWaypoints(previousSquare.get(), targetSquare, {});
    if (waypoints.empty() && !targetSquare->isEnterPoint) {
      waypoints = board->GetWaypoints(targetSquare->enterSquare.get(), targetSquare, {});
    }
  }
  if (waypoints.empty()) {
    const engine::Vector3 at = InFront(targetSquare->transform()->position());
    waypoints.emplace_back(at, nullptr);
    waypoints.emplace_back(at, nullptr);
  }
  return waypoints;
}

void ItemM3::StartFalling() { StartFallingTo(GenerateWaypoints(square.get())); }

void ItemM3::StartFallingTo(std::vector<Waypoint> waypoints) {
  if (falling || !needFall || fallingID != 0) return;
  if (!isActiveAndEnabled()) {
    // No routine runs on a hidden item: it is placed at once rather than left falling.
    needFall = false;
    if (square) transform()->SetPosition(InFront(square->transform()->position()));
    return;
  }
  falling = true;
  StartRoutine(FallingCor(std::move(waypoints), true, nullptr));
}

// ---- side falls ----

void ItemM3::CheckNearEmptySquares() {
  SquareM3* home = square.get();
  FieldBoardM3* board = field.get();
  if (!home || !board || !home->CanGoOut() || FallStoppedInPlay()) return;
  bool found = false;
  for (const CellPos& offset : SideFallOffsets(home->direction)) {
    // Off the board there is no candidate: clamped, the cell diagonally past an edge would be
    // the neighbour beside the item, and two items could trade that place for ever.
    SquareM3* candidate = board->GetSquare(home->col + offset.col, home->row + offset.row, false);
    if (!candidate || candidate->IsItemAbove() || !GetBarrierBefore(candidate)) continue;
    found = CheckNearSquare(found, candidate);
    if (square.get() != home) return;  // claimed: the second candidate is not for this item
  }
}

bool ItemM3::GetBarrierBefore(const SquareM3* checkingSquare) {
  const auto& feeders = checkingSquare->sequenceBeforeThisSquare;
  if (feeders.empty()) return true;
  for (const auto& s : feeders) {
    if (!s) continue;
    if (!s->IsFree()) return true;
    if (s->isEnterPoint) return false;
    if (!s->linkedEnterSquare) return true;
  }
  return false;
}

bool ItemM3::CheckNearSquare(bool nearEmptySquareDetected, SquareM3* checkingSquare) {
  if (checkingSquare->IsNone() || !checkingSquare->CanGoInto() || checkingSquare->Item() || falling)
    return nearEmptySquareDetected;
  if (checkingSquare->GetItemAbove()) return nearEmptySquareDetected;
  SquareM3* old = square.get();
  if (old) old->SetItem(nullptr);
  previousSquare = old;
  checkingSquare->SetItem(this);
  square = checkingSquare;
  needFall = true;
  StartFallingSides();
  return true;
}

void ItemM3::StartFallingSides() {
  if (falling || !needFall || destroying || fallingID > 0 || !square) return;
  std::vector<Waypoint> waypoints;
  waypoints.emplace_back(transform()->position(), nullptr);
  waypoints.emplace_back(square->transform()->position(), square.get());
  if (!isActiveAndEnabled()) return;
  falling = true;
  StartRoutine(FallingCor(std::move(waypoints), true, nullptr));
}

// ---- following a falling item ----

bool ItemM3::ShouldSkipItem(const ItemM3& hit) const {
  const SquareM3* own = square.get();
  const SquareM3* ahead = hit.square.get();
  if (!own || !ahead) return false;
  const engine::Vector3 here = transform()->position();
  const float a = glm::length(ahead->transform()->position() - here);
  const float b = glm::length(own->transform()->position() - here);
  return a > b && SameDirection(own->direction, ahead->direction);
}

bool ItemM3::IsBehindFallingItem(const engine::Vector3& startPos, const engine::Vector3& destPos) const {
  const auto unit = [](engine::Vector2 v) {
    const float len = glm::length(v);
    return len < 1e-5f ? engine::Vector2{0, 0} : v / len;
  };
  const engine::Vector2 dir = unit({destPos.x - startPos.x, destPos.y - startPos.y});
  if (dir == engine::Vector2{0, 0}) return false;
  const engine::Vector3 p = transform()->position();
  const engine::Vector2 origin = engine::Vector2{p.x, p.y} - dir * FOLLOW_RAY_BACK;
  const int mask = engine::LayerMask::GetMask({std::string(ITEM_PHYSICS_LAYER)});
  for (const auto& hit : engine::Physics2D::Linecast(origin, origin + dir * FOLLOW_RAY_LENGTH, mask, 2)) {
    const ItemM3* ahead = hit.collider ? hit.collider->GetComponent<ItemM3>() : nullptr;
    if (ahead == this) continue;
    if (!ahead || !ahead->falling || !ahead->square) return false;
    const engine::Vector3 s = ahead->square->transform()->position();
    return SameDirection(dir, unit({s.x - startPos.x, s.y - startPos.y})) &&
           SameDirection(dir, ahead->square->direction) && ShouldSkipItem(*ahead);
  }
  return false;
}

void ItemM3::TeleportationEffect(SquareM3* through) {
  if (TeleportDirectorM3* teleport = through->teleport.get()) teleport->StartTeleport(this, nullptr);
}

// ---- the fall routine ----

engine::Routine ItemM3::FallingCor(std::vector<Waypoint> waypoints, bool animate, std::function<void()> callback) {
  if (fallingID > 0) co_return;
  ++fallingID;
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
  needFall = false;
  falling = true;

  engine::Vector3 destPos = waypoints.empty() ? transform()->position() : InFront(waypoints.back().destPosition);
  float distance = waypoints.empty() ? 0 : Distance2D(transform()->position(), InFront(waypoints.front().destPosition));
  co_await engine::While(FallStoppedInPlay);
  double startTimeGlobal = engine::Time::time();

  // The vector grows as squares further on are booked, so entries are read by index.
  for (size_t i = 0; i < waypoints.size(); ++i) {
    const Waypoint waypoint = waypoints[i];
    destPos = InFront(waypoint.destPosition);
    engine::Vector3 startPos = transform()->position();
    distance = Distance2D(startPos, destPos);
    if (distance < MIN_SEGMENT) continue;
    double startTime = engine::Time::time();
    float fracJourney = 0;
    if (SquareM3* through = waypoint.square.get(); through && (through->teleportDestination || through->teleportOrigin))
      TeleportationEffect(through);
    for (;;) {
      const double now = engine::Time::time();
      if (IsBehindFallingItem(startPos, destPos)) {
        // Wait behind the item ahead: the segment starts again from here when it moves on.
        startPos = transform()->position();
        startTime = startTimeGlobal = now;
        distance = Distance2D(startPos, destPos);
        fracJourney = 0;
        co_await engine::EndOfFrame();
        continue;
      }
      LevelManagerM3* manager = LevelManagerM3::THIS.get();
      const float curve = manager ? manager->fallingCurve.Evaluate(static_cast<float>(now - startTimeGlobal)) : 0;
      const float speed = std::max(curve * SIDE_FALL, MIN_FALL_SPEED);
      // A curve that dips must not pull the item back along its segment.
      fracJourney = std::max(fracJourney, static_cast<float>(now - startTime) * speed / distance);
      const float t = std::clamp(fracJourney, 0.0f, 1.0f);
      const engine::Vector3 p = startPos + (destPos - startPos) * t;
      transform()->SetPosition({p.x, p.y, 0});
      if (fracJourney < 1) co_await engine::EndOfFrame();

      SquareM3* home = square.get();
      if (waypoint.instant && home && Distance2D(transform()->position(), home->transform()->position()) > TELEPORT_JUMP) {
        // Out of a teleport exit: reappear one square behind the destination and fall in.
        const float height = field ? field->squareHeight : 1.2f;
        const engine::Vector2 back = home->GetReverseDirection() * height;
        transform()->SetPosition(InFront({destPos.x + back.x, destPos.y + back.y, destPos.z}));
        SetJustCreatedItem(true);
        falling = false;
        needFall = true;
        fallingID = 0;
        StartFallingTo({Waypoint(home->transform()->position(), home)});
        co_return;
      }
      if (fracJourney >= BOOK_NEXT_AT && home) {
        SquareM3* next = home->nextSquare.get();
        if (next && !next->Item() && next->IsFree() && next->CanGoInto()) {
          SetJustCreatedItem(false);
          home->SetItem(nullptr);
          next->SetItem(this);
          square = next;
          waypoints.emplace_back(InFront(next->transform()->position()), next);
          destPos = InFront(waypoint.destPosition);
          distance = Distance2D(startPos, destPos);
        }
      }
      if (fracJourney >= SEGMENT_DONE_AT) break;
      if (FallStoppedInPlay()) {
        const double pauseTime = engine::Time::time();
        co_await engine::While(FallStoppedInPlay);
        // The pause is cut out of the fall's timing.
        const double paused = engine::Time::time() - pauseTime;
        startTime += paused;
        startTimeGlobal += paused;
      }
    }
  }

  SetJustCreatedItem(false);
  if (previousSquare && previousSquare != square && previousSquare->Item() == this) previousSquare->SetItem(nullptr);
  destPos = !waypoints.empty() ? InFront(waypoints.back().destPosition)
            : square           ? InFront(square->transform()->position())
                               : transform()->position();
  if (anim) anim->SetTrigger("stop");
  if (animate && distance > LOUD_DROP_DISTANCE) {
    SoundBaseM3* sounds = SoundBaseM3::Instance.get();
    if (sounds && !sounds->drop.empty())
      sounds->PlayOneShot(sounds->drop[engine::Random::Range(0, static_cast<int>(sounds->drop.size()))]);
  }
  fallingID = 0;
  StopFallFinished();
  if (!square || square->Item() != this) co_return;  // back in the pool

  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  co_await engine::Seconds(manager ? manager->waitAfterFall : 0);
  transform()->SetPosition(destPos);
  CheckSquareBelow();
  if (callback) callback();
  // A further square was found: that fall lands and checks on its own.
  if (needFall || falling) co_return;
  ResetAnimTransform();
  co_await engine::Seconds(LANDING_PAUSE);
  if (needFall || falling || destroying) co_return;
  LandingMatchCheck();
  OnStopFall();
}

void ItemM3::LandingMatchCheck() {
  SquareM3* home = square.get();
  FieldBoardM3* board = field.get();
  if (!home || !board) return;
  for (SquareM3* near : home->GetAllNeghborsCross()) {
    ItemM3* other = near ? near->Item() : nullptr;
    if (other && other->falling && other->color() == color()) return;
  }
  const std::vector<Combine> combines = MatchesAround(*board, this);
  for (const Combine& combine : combines) {
    if (std::find(combine.items.begin(), combine.items.end(), this) != combine.items.end())
      SetNextType(combine.nextType);
  }
  std::vector<engine::Object*> matched;
  for (const Combine& combine : combines) {
    for (ItemM3* item : combine.items) item->DestroyItem(false, true, nullptr, false);
    matched.insert(matched.end(), combine.items.begin(), combine.items.end());
  }
  if (home->type == SquareTypesM3::JellyBlock) Target::CheckSquaresOfItems(matched);
}

void ItemM3::StopFallFinished() {
  falling = false;
  if (!square || square->Item() != this) DestroyBehaviour();
}
