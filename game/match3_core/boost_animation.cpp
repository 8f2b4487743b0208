/*
 * Runs a fired boost from its appearance to its removal. The clip's routine waits, has
 * BoostAnimation show the effect, waits again and has it apply the hit. The hit acts through the
 * level manager and the target square, then starts the search for matches and destroys the boost
 * object.
 */
#include "game/match3_core/boost_animation.h"

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "game/match3_core/boost_templates.h"
#include "game/match3_core/boost_type.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

engine::GameObject* Spawn(std::string_view path, const engine::Vector3& at, float lifetime) {
  engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string(path));
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(prefab, at, engine::Quat::identity);
  engine::Destroy(made, lifetime);
  return made;
}

}  // namespace

void BoostAnimation::ShowEffect() {
  const engine::Vector3 at = transform()->position();
  // The look follows the object's name, while OnFinished goes by its type argument. An area boost
  // whose name lacks this text would show the bomb's effect.
  const bool area = gameObject()->name.find("area_explosion") != std::string::npos;
  if (engine::GameObject* firework = Spawn(FIREWORK_EFFECT, at, 1)) {
    if (area)
      for (auto* particles : firework->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->main.startColor = engine::Color::White();
  }
  if (area) Spawn(CIRCLE_EXPLOSION_EFFECT, at, 0.4f);
}

void BoostAnimation::OnFinished(int type) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->destroyPackage);
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // The square, or its item, may have gone while the animation ran.
  SquareM3* target = square.get();
  if (manager && target) {
    const bool spread = manager->levelData && manager->levelData->IsTargetByActionExist(CollectingTypes::Spread);
    if (type == static_cast<int>(BoostType::Bomb)) {
      if (spread) target->SetType(SquareTypesM3::JellyBlock, 1, SquareTypesM3::NONE, 0);
      if (ItemM3* item = target->Item()) item->DestroyItem(true, true, nullptr, false);
    } else if (type == static_cast<int>(BoostType::ExplodeArea)) {
      std::vector<ItemM3*> items = manager->GetItemsAround9(target);
      // Multicolour items are taken out before both steps below, so they are neither destroyed nor
      // do their squares take part in the spread.
      std::erase_if(items, [](const ItemM3* item) { return !item || item->currentType == ItemsTypesM3::MULTICOLOR; });
      if (spread) {
        std::vector<SquareM3*> squares;
        for (ItemM3* item : items)
          if (item->square) squares.push_back(item->square.get());
        // Done before the destruction, while the items still have their squares. Items that are
        // not explodable count here as well.
        Target::CheckSquares(squares);
      }
      for (ItemM3* item : items)
        if (item->Explodable()) item->DestroyItem(true, true, nullptr, false);
    }
  }
  // Reached even when the square has gone. The routine belongs to the manager because this object
  // is destroyed next.
  if (manager) manager->StartRoutine(manager->FindMatchDelay());
  engine::Destroy(gameObject());
}

void BoostAnimationClip::Start() { StartRoutine(Play()); }

engine::Routine BoostAnimationClip::Play() {
  co_await engine::Seconds(effectAt);
  auto* boost = GetComponent<BoostAnimation>();
  if (!boost) co_return;
  boost->ShowEffect();
  // The times count from the start, so 0.25 and 0.5 give a second wait of 0.25 s; a finish set
  // before the effect gives no wait.
  co_await engine::Seconds(std::max(0.0f, finishAt - effectAt));
  boost->OnFinished(boostType);
}
