#pragma once
// One shared data asset per type T, read on first use from the resource T::TYPE_NAME (a
// JSON file that from_json reads into T); without that file a fresh T in memory, with a
// line saying where the asset would go. Used by nothing in the app.
#include <memory>
#include <string>

#include "engine/core/runtime_value.h"
#include "engine/log/log.h"
#include "engine/resources/paths.h"
#include "engine/resources/resources.h"

namespace game {

template <class T>
class SingletonScriptableObjectZM {
 public:
  static T& Instance() {
    std::shared_ptr<T>& held = instance.value();
    if (!held) {
      if (std::shared_ptr<const T> loaded = engine::Resources::LoadData<T>(T::TYPE_NAME)) {
        held = std::make_shared<T>(*loaded);
      } else {
        engine::Log::Info("[SingletonScriptableObject] No asset for " + std::string(T::TYPE_NAME) + "; create " +
                          (engine::Paths::assetsPath() / (std::string(T::TYPE_NAME) + ".json")).string());
        held = std::make_shared<T>();
      }
    }
    return *held;
  }

 private:
  static inline engine::RuntimeValue<std::shared_ptr<T>> instance;
};

}  // namespace game
