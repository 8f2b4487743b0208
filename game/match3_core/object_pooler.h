#pragma once
// The board's object pool: copies of the item and effect templates are made when the
// scene starts, handed out by tag and taken back by switching them off; they are never
// freed during play. Tags are template names ("Item", "PACKAGE", "FireworkSplash").
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime_value.h"
#include "engine/core/component.h"

inline constexpr std::string_view ITEM_POOL_TAG = "Item";
inline constexpr std::string_view POOL_SETTINGS_PATH = "Scriptable/PoolSettings";

// One template entry of the pool settings.
struct ObjectPoolItem {
  std::string objectToPool;  // template resource path; its last part is the template's name
  std::string poolName;      // the node that holds its copies
  int amountToPool = 0;      // copies made at start
  bool shouldExpand = true;  // more copies may be made on demand
  bool inEditor = true;
};

// The asset "Scriptable/PoolSettings".
struct PoolerScriptable {
  std::vector<ObjectPoolItem> itemsToPool;
};

// Most copies one entry may make at start; keeps a damaged settings file from filling memory.
inline constexpr int MAX_AMOUNT_TO_POOL = 1000;

void from_json(const nlohmann::json& j, ObjectPoolItem& item);
void from_json(const nlohmann::json& j, PoolerScriptable& settings);

// On every pooled copy: the tag it is asked for by.
class PoolBehaviour : public engine::Behaviour {
 public:
  std::string name;  // the template's name
};

class ObjectPooler : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<ObjectPooler> Instance;
  static constexpr std::string_view DefaultRootObjectPoolName = "Pooled Objects";

  std::string rootPoolName{DefaultRootObjectPoolName};
  std::vector<engine::WeakRef<PoolBehaviour>> pooledObjects;  // in creation order
  std::vector<ObjectPoolItem> itemsToPool;
  std::shared_ptr<const PoolerScriptable> PoolSettings;

  // The first copy in creation order with that tag that is inactive (or any, with
  // canBeActive) and free to pool, else one new copy of an expandable entry; its active
  // state becomes `active`. None when there is none. `activatedBy` names the requester.
  engine::GameObject* GetPooledObject(const std::string& tag, const engine::Object* activatedBy, bool active,
                                      bool canBeActive);
  // Switches the copy off and puts an item's first child back to its full scale.
  engine::GameObject* PutBack(engine::GameObject* obj);

  void OnEnable() override;
  void Start() override;

 private:
  void LoadSettings();
  void DropDestroyed();
  engine::GameObject* CreateCopy(const ObjectPoolItem& entry);
};
