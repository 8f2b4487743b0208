/*
 * Plays a short timeline when an item passes a teleport and tells the caller when the item may go
 * on. StartTeleport starts the player and a routine that waits twice: up to the key, where the
 * item's animator and the callback are released, and then to the end of the timeline. The builder
 * puts together the renderer, this component, the timeline and its player in code.
 */
#include "game/match3_core/teleport_director_m3.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/item_m3.h"

namespace {

constexpr float PASS_SECONDS = 0.5f;

}  // namespace

void TeleportDirectorM3::OnEnable() {
  // A director that was set beforehand is kept, and so is a timeline it already has.
  if (!director) director = GetComponent<engine::PlayableDirector>();
  if (director && !director->playableAsset) director->playableAsset = timelineStartTeleport;
  // With no timeline the duration is 0, which lets the second wait of Teleport end at once.
  _directorDuration = timelineStartTeleport ? timelineStartTeleport->duration() : 0.0;
}

void TeleportDirectorM3::SetTeleport(bool enter) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprites[enter ? 0 : 1];
}

void TeleportDirectorM3::StartTeleport(ItemM3* item, std::function<void()> callback) {
  if (!director || !isActiveAndEnabled()) {
    // Nothing to play: the passage goes on as if the effect had reached its key.
    if (item && item->anim) item->anim->SetEnabled(true);
    if (callback) callback();
    return;
  }
  // Must come before the routine: its first wait ends as soon as the player is not playing, which
  // would release the item too early.
  director->Play();
  // The weak reference lets the item be destroyed during the wait; the callback is still called
  // then.
  StartRoutine(Teleport(engine::WeakRef<ItemM3>(item), std::move(callback)));
}

engine::Routine TeleportDirectorM3::Teleport(engine::WeakRef<ItemM3> item, std::function<void()> callback) {
  const engine::WeakRef<engine::PlayableDirector> player = director;
  // A player that stops before the key (its time back at 0) releases the item too.
  const auto beforeKey = [player, key = endKey] {
    return player && player->state() == engine::PlayState::Playing && static_cast<double>(player->time) < key;
  };
  co_await engine::While(beforeKey);
  // The animator comes back on before the callback, so the caller finds the item already released.
  if (item && item->anim) item->anim->SetEnabled(true);
  if (callback) callback();
  const auto running = [player, end = _directorDuration] {
    // Time 0 counts as ended, since a stopped player is back there and would otherwise hold the
    // routine for good.
    return player && static_cast<double>(player->time) < end && static_cast<double>(player->time) != 0.0;
  };
  co_await engine::While(running);
}

void BuildTeleportEffect(engine::GameObject& g, int sortingOrder) {
  auto* renderer = g.AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = sortingOrder;
  auto* teleport = g.AddComponent<TeleportDirectorM3>();
  teleport->sprites = {BoardLooks::Get(std::string(BoardLooks::TELEPORT_ENTER_SPRITE)),
                       BoardLooks::Get(std::string(BoardLooks::TELEPORT_EXIT_SPRITE))};
  // Shows the entrance until SetTeleport picks a side.
  renderer->sprite = teleport->sprites[0];
  auto swell = std::make_shared<engine::AnimationClip>();
  swell->name = "Item";
  swell->length = PASS_SECONDS;
  // Scale goes from 1 to its peak of 1.35 by 1.6 at 0.25 s and back to 1 at 0.5 s; the default
  // endKey of 0.22 falls just before that peak.
  swell->tracks.emplace_back("", engine::TrackProperty::LocalScale,
                             std::vector<engine::TrackKey>{{0, engine::Vector3{1, 1, 1}},
                                                           {PASS_SECONDS / 2, engine::Vector3{1.35f, 1.6f, 1}},
                                                           {PASS_SECONDS, engine::Vector3{1, 1, 1}}});
  auto timeline = std::make_shared<engine::TimelineAsset>();
  timeline->name = "StartTeleport";
  timeline->tracks.push_back({"Item", 0, swell});
  teleport->timelineStartTeleport = timeline;
  teleport->director = g.AddComponent<engine::PlayableDirector>();
  teleport->director->playableAsset = timeline;
}
