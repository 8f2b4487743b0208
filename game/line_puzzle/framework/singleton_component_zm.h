#pragma once
// Base of the line puzzle's managers, one copy of each reached from anywhere through
// Instance(). A second copy only warns and keeps running; the first stays the instance.
// T names itself with a static TYPE_NAME for the log.
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "engine/log/log.h"

namespace game {

template <class T>
class SingletonComponentZM : public engine::Behaviour {
 public:
  // The registered copy; when none is, the first active T of the loaded scenes.
  static T* Instance() {
    if (!instance) instance = engine::FindObjectOfType<T>();
    if (!instance) {
      engine::Log::Warning(std::string("[SingletonComponent] Returning null instance for component of type ") +
                           T::TYPE_NAME + ".");
    }
    return instance.get();
  }
  // A copy is registered (no lookup).
  static bool Exists() { return static_cast<bool>(instance); }

  // Registers this copy unless another one already is.
  bool SetInstance() {
    T* self = static_cast<T*>(this);
    if (!instance || instance == self) {
      instance = self;
      return true;
    }
    engine::Log::Warning(std::string("[SingletonComponent] Instance already set for type ") + T::TYPE_NAME);
    return false;
  }

  void Awake() override { SetInstance(); }

 private:
  static inline engine::RuntimeRef<T> instance;
};

}  // namespace game
