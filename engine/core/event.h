#pragma once
// A multicast callback list. Handlers may add or remove handlers while the event is
// raised: a removed handler is not called afterwards, an added one from the next raise.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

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
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries_[i].live) continue;
      Handler h = entries_[i].handler;  // the list may grow while h runs
      h(args...);
    }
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
};

}  // namespace engine
