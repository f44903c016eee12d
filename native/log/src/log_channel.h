#pragma once
// One channel of the log module: a first-in-first-out queue of (level, text) under its own
// mutex. The mutex is held only while the queue is read, appended to or shortened.

#include <cstdint>
#include <deque>
#include <mutex>
#include <new>
#include <string>

#include "nrv_native_log/native_log_abi.h"

namespace nrv::native {

template <class CharT>
class LogChannel {
 public:
  void push(nrv_com_log_level_e level, std::basic_string<CharT> text) {
    std::lock_guard lock(mutex_);
    items_.push_back(Item{level, std::move(text)});
  }

  std::uint64_t size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

  // Moves the oldest entry into *entry as a new array that the caller frees through the
  // library's delete export. Leaves *entry as it was when there is none.
  bool pop(NativeLogEntry* entry) {
    if (entry == nullptr) return false;
    std::lock_guard lock(mutex_);
    if (items_.empty()) return false;
    const Item& front = items_.front();
    auto* text = new (std::nothrow) CharT[front.text.size() + 1];
    if (text == nullptr) return false;
    front.text.copy(text, front.text.size());
    text[front.text.size()] = CharT{};
    *entry = NativeLogEntry{};
    entry->level = static_cast<std::uint8_t>(front.level);
    entry->text = text;
    entry->length = front.text.size();
    items_.pop_front();
    return true;
  }

 private:
  struct Item {
    nrv_com_log_level_e level;
    std::basic_string<CharT> text;
  };

  mutable std::mutex mutex_;
  std::deque<Item> items_;
};

}  // namespace nrv::native
