/*
 * Keeps a list of template copies that are switched off while free and on while in use. Enabling
 * reads the settings, Start fills the pool, GetPooledObject hands out a matching copy or makes
 * one, and PutBack switches it off again. A copy stays in the list while it is in use, so its
 * active state, and for items canBePooled, tell whether it is free. The list holds weak
 * references, so DropDestroyed has to run before a walk that dereferences them.
 */
#include "game/match3_core/object_pooler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/match3_core/item_m3.h"

namespace {

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the name;
// "Items/PlusFive" gives "PlusFive".
std::string TemplateName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

void from_json(const nlohmann::json& j, ObjectPoolItem& item) {
  j.at("objectToPool").get_to(item.objectToPool);
  j.at("poolName").get_to(item.poolName);
  j.at("amountToPool").get_to(item.amountToPool);
  // Both ends are allowed: 0 and 1000 pass, while -1 and 1001 throw and stop the whole settings
  // read.
  if (item.amountToPool < 0 || item.amountToPool > MAX_AMOUNT_TO_POOL) {
    throw std::out_of_range("amountToPool " + std::to_string(item.amountToPool) + " outside 0.." +
                            std::to_string(MAX_AMOUNT_TO_POOL) + " for " + item.objectToPool);
  }
  // A missing flag keeps the value the item already holds, which is true for a fresh one.
  if (j.contains("shouldExpand")) j.at("shouldExpand").get_to(item.shouldExpand);
  if (j.contains("inEditor")) j.at("inEditor").get_to(item.inEditor);
}

void from_json(const nlohmann::json& j, PoolerScriptable& settings) {
  j.at("itemsToPool").get_to(settings.itemsToPool);
}

void ObjectPooler::LoadSettings() {
  PoolSettings = engine::Resources::LoadData<PoolerScriptable>(std::string(POOL_SETTINGS_PATH));
  if (!PoolSettings) {
    engine::Log::Error("ObjectPooler: no pool settings at " + std::string(POOL_SETTINGS_PATH) + "; nothing is pooled");
    // Drops entries of an earlier load, so Start and GetPooledObject find none to work from.
    itemsToPool.clear();
    return;
  }
  itemsToPool = PoolSettings->itemsToPool;
}

void ObjectPooler::OnEnable() {
  LoadSettings();
  Instance = this;
}

void ObjectPooler::DropDestroyed() {
  std::erase_if(pooledObjects, [](const engine::WeakRef<PoolBehaviour>& p) { return !p; });
}

void ObjectPooler::Start() {
  DropDestroyed();
  for (const ObjectPoolItem& entry : itemsToPool) {
    if (!engine::Resources::LoadPrefab(entry.objectToPool)) {
      engine::Log::Error("ObjectPooler: no template " + entry.objectToPool);
      continue;
    }
    const std::string name = TemplateName(entry.objectToPool);
    // Living copies count towards the amount, so a second Start adds only the shortfall: 10 wanted
    // and 7 present makes 3.
    const auto made = std::count_if(pooledObjects.begin(), pooledObjects.end(),
                                    [&](const engine::WeakRef<PoolBehaviour>& p) { return p->name == name; });
    for (auto n = made; n < entry.amountToPool; ++n) CreateCopy(entry);
  }
}

engine::GameObject* ObjectPooler::CreateCopy(const ObjectPoolItem& entry) {
  engine::GameObject* original = engine::Resources::LoadPrefab(entry.objectToPool);
  if (!original) return nullptr;
  // Entries with the same poolName share one node, which is made on first need.
  engine::GameObject* node = engine::GameObject::Find(entry.poolName);
  if (!node) node = engine::GameObject::Create(entry.poolName, entry.poolName == rootPoolName ? nullptr : gameObject());
  engine::GameObject* copy = engine::Instantiate(original, node);
  // Requests and the count in Start compare this with the last part of the path, so the template's
  // own name must equal it.
  copy->AddComponent<PoolBehaviour>()->name = original->name;
  copy->SetActive(false);
  pooledObjects.push_back(copy->GetComponent<PoolBehaviour>());
  return copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(const std::string& tag, const engine::Object*, bool active,
                                                  bool canBeActive) {
  DropDestroyed();
  engine::GameObject* found = nullptr;
  for (const auto& pooled : pooledObjects) {
    engine::GameObject* object = pooled->gameObject();
    if ((object->activeSelf() && !canBeActive) || pooled->name != tag) continue;
    const ItemM3* item = object->GetComponent<ItemM3>();
    if (item && !item->canBePooled) continue;
    found = object;
    break;
  }
  if (!found) {
    // Covers a request that comes before the settings were read, or after a read that failed.
    if (itemsToPool.empty() && !PoolSettings) LoadSettings();
    auto entry = std::find_if(itemsToPool.begin(), itemsToPool.end(), [&](const ObjectPoolItem& e) {
      return e.shouldExpand && TemplateName(e.objectToPool) == tag;
    });
    // The new copy is switched off at this point; the SetActive below gives it the state the
    // caller asked for.
    if (entry != itemsToPool.end()) found = CreateCopy(*entry);
  }
  if (found) found->SetActive(active);
  return found;
}

engine::GameObject* ObjectPooler::PutBack(engine::GameObject* obj) {
  if (!obj) return nullptr;
  obj->SetActive(false);
  if (obj->GetComponent<ItemM3>() && obj->childCount() > 0) obj->GetChild(0)->transform()->localScale = {1, 1, 1};
  return obj;
}
