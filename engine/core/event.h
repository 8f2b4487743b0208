#pragma once
// A multicast callback list. Handlers may add or remove handlers while the event is
// raised: a removed handler is not called afterwards, an added one from the next raise.
// A handler may destroy the event's owner: the raise then stops.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Event() = default;
  // Copies the handlers, not the state of a raise in progress.
  Event(const Event& other) : entries_(other.entries_), last_token_(other.last_token_) {}
  Event& operator=(const Event& other) {
    entries_ = other.entries_;
    last_token_ = other.last_token_;
    return *this;
  }
  ~Event() {
    if (destroyed_flag_) *destroyed_flag_ = true;
  }

  Token Add(Handler handler) {
    Token token = ++last_token_;
    entries_.push_back({token, std::move(handler), true});
    return token;
  }
  void Remove(Token token) {
    for (auto& e : entries_) {
      if (e.token == token) e.live = false;
    }
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.live = false;
    if (depth_ == 0) Compact();
  }
  void Raise(Args... args) {
    // The outermost raise owns the flag that the destructor sets.
    bool destroyed = false;
    bool outermost = destroyed_flag_ == nullptr;
    if (outermost) destroyed_flag_ = &destroyed;
    bool* flag = destroyed_flag_;
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries_[i].live) continue;
      Handler h = entries_[i].handler;  // the list may grow while h runs
      h(args...);
      if (*flag) return;
    }
    if (outermost) destroyed_flag_ = nullptr;
    if (--depth_ == 0) Compact();
  }
  bool empty() const {
    for (auto& e : entries_)
      if (e.live) return false;
    return true;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }
  void operator-=(Token token) { Remove(token); }

 private:
  struct Entry {
    Token token;
    Handler handler;
    bool live;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> entries_;
  Token last_token_ = 0;
  int depth_ = 0;
  bool* destroyed_flag_ = nullptr;
};

}  // namespace engine
