#pragma once
// One kind of handle for everything the engine hands out that may end (routines, tweens,
// hooks, event subscriptions): a slot and a generation, checked on every use, so a handle
// to something that ended reads as ended even after its slot was given to another.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct Id {
  static constexpr std::uint32_t NO_SLOT = UINT32_MAX;
  std::uint32_t slot = NO_SLOT;
  std::uint32_t generation = 0;

  bool operator==(const Id&) const = default;
  // Refers to a slot; whether that is still alive only its table can say.
  bool IsSet() const { return slot != NO_SLOT; }
};

// Values addressed by Id. A slot's generation grows each time it is freed.
template <class T>
class SlotMap {
 public:
  Id Insert(T value) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(entries_.size());
      entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.value.emplace(std::move(value));
    ++live_;
    return {slot, e.generation};
  }
  T* Find(Id id) {
    if (id.slot >= entries_.size()) return nullptr;
    Entry& e = entries_[id.slot];
    return e.generation == id.generation && e.value ? &*e.value : nullptr;
  }
  const T* Find(Id id) const { return const_cast<SlotMap*>(this)->Find(id); }
  bool Erase(Id id) {
    if (!Find(id)) return false;
    Entry& e = entries_[id.slot];
    e.value.reset();
    ++e.generation;
    free_.push_back(id.slot);
    --live_;
    return true;
  }
  void Clear() {
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) Erase({slot, entries_[slot].generation});
  }
  std::size_t size() const { return live_; }

 private:
  struct Entry {
    std::optional<T> value;
    std::uint32_t generation = 1;
  };
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace engine
