#include "sim_network.h"

#include <algorithm>

#include "demo_senders.h"
#include "sim_finder.h"
#include "sim_receiver.h"

namespace nrv::sim {

SimNetwork& SimNetwork::instance() {
  static SimNetwork network;
  return network;
}

std::vector<std::shared_ptr<const SenderConfig>>::iterator SimNetwork::findSenderLocked(
    const std::string& name) {
  return std::find_if(senders_.begin(), senders_.end(),
                      [&name](const auto& sender) { return sender->name == name; });
}

NdiSimResult SimNetwork::addSender(SenderConfig config) {
  auto held = lock();
  controlled_ = true;
  if (findSenderLocked(config.name) != senders_.end()) {
    return ndisim_duplicate_name;
  }
  senders_.push_back(std::make_shared<const SenderConfig>(std::move(config)));
  notifyAll();
  return ndisim_ok;
}

NdiSimResult SimNetwork::removeSender(const std::string& name) {
  auto held = lock();
  controlled_ = true;
  const auto it = findSenderLocked(name);
  if (it == senders_.end()) {
    return ndisim_no_such_sender;
  }
  senders_.erase(it);
  notifyAll();
  return ndisim_ok;
}

NdiSimResult SimNetwork::updateSender(SenderConfig config) {
  auto held = lock();
  controlled_ = true;
  const auto it = findSenderLocked(config.name);
  if (it == senders_.end()) {
    return ndisim_no_such_sender;
  }
  *it = std::make_shared<const SenderConfig>(std::move(config));
  notifyAll();
  return ndisim_ok;
}

int32_t SimNetwork::senderCount() {
  auto held = lock();
  controlled_ = true;
  return static_cast<int32_t>(senders_.size());
}

NdiSimResult SimNetwork::emitFrames(const std::string& name, NdiSimFrameKind kind, int32_t count) {
  auto held = lock();
  controlled_ = true;
  const auto it = findSenderLocked(name);
  if (it == senders_.end()) {
    return ndisim_no_such_sender;
  }
  for (auto& [handle, receiver] : receivers_) {
    if (receiver->isConnectedToLocked(**it)) {
      receiver->addCreditsLocked(kind, count);
    }
  }
  notifyAll();
  return ndisim_ok;
}

NdiSimResult SimNetwork::injectFrameType(const std::string& name, NdiSimFrameKind kind,
                                         int32_t frameType) {
  auto held = lock();
  controlled_ = true;
  const auto it = findSenderLocked(name);
  if (it == senders_.end()) {
    return ndisim_no_such_sender;
  }
  for (auto& [handle, receiver] : receivers_) {
    if (receiver->isConnectedToLocked(**it)) {
      receiver->injectLocked(kind, frameType);
    }
  }
  notifyAll();
  return ndisim_ok;
}

int32_t SimNetwork::connectionCount(const std::string& name) {
  auto held = lock();
  controlled_ = true;
  const auto it = findSenderLocked(name);
  if (it == senders_.end()) {
    return 0;
  }
  return static_cast<int32_t>(std::count_if(receivers_.begin(), receivers_.end(), [&](auto& r) {
    return r.second->isConnectedToLocked(**it);
  }));
}

void SimNetwork::reset() {
  {
    auto held = lock();
    controlled_ = true;
    senders_.clear();
    notifyAll();
  }
  diagnostics_.reset();
}

void SimNetwork::markControlled() {
  auto held = lock();
  controlled_ = true;
}

void SimNetwork::addDemoSendersUnlessControlled() {
  auto held = lock();
  if (controlled_) {
    return;
  }
  controlled_ = true;
  for (SenderConfig& sender : demoSenders()) {
    if (findSenderLocked(sender.name) == senders_.end()) {
      senders_.push_back(std::make_shared<const SenderConfig>(std::move(sender)));
    }
  }
  notifyAll();
}

void SimNetwork::waitUntil(std::unique_lock<std::mutex>& held, Clock::time_point deadline) {
  changed_.wait_until(held, deadline);
}

std::vector<SourceEntry> SimNetwork::sourcesLocked() const {
  std::vector<SourceEntry> sources;
  sources.reserve(senders_.size());
  for (const auto& sender : senders_) {
    sources.push_back({sender->name, sender->url});
  }
  return sources;
}

std::shared_ptr<const SenderConfig> SimNetwork::senderLocked(
    const std::optional<std::string>& name, const std::optional<std::string>& url) const {
  for (const auto& sender : senders_) {
    if (name ? sender->name == *name : (url && sender->url == url)) {
      return sender;
    }
  }
  return nullptr;
}

void* SimNetwork::addFinder(std::shared_ptr<SimFinder> finder) {
  void* handle = finder.get();
  auto held = lock();
  finders_.emplace(handle, std::move(finder));
  return handle;
}

std::shared_ptr<SimFinder> SimNetwork::finder(const void* handle) {
  auto held = lock();
  const auto it = finders_.find(handle);
  return it == finders_.end() ? nullptr : it->second;
}

bool SimNetwork::removeFinder(const void* handle) {
  std::shared_ptr<SimFinder> removed;  // destroyed after the lock is let go
  auto held = lock();
  const auto it = finders_.find(handle);
  if (it == finders_.end()) {
    return false;
  }
  removed = std::move(it->second);
  finders_.erase(it);
  notifyAll();
  return true;
}

void* SimNetwork::addReceiver(std::shared_ptr<SimReceiver> receiver) {
  void* handle = receiver.get();
  auto held = lock();
  receivers_.emplace(handle, std::move(receiver));
  return handle;
}

std::shared_ptr<SimReceiver> SimNetwork::receiver(const void* handle) {
  auto held = lock();
  const auto it = receivers_.find(handle);
  return it == receivers_.end() ? nullptr : it->second;
}

bool SimNetwork::removeReceiver(const void* handle) {
  std::shared_ptr<SimReceiver> removed;
  {
    auto held = lock();
    const auto it = receivers_.find(handle);
    if (it == receivers_.end()) {
      return false;
    }
    removed = std::move(it->second);
    receivers_.erase(it);
    notifyAll();
  }
  frames_.dropOwner(handle);
  return true;
}

int32_t SimNetwork::liveFinders() {
  auto held = lock();
  return static_cast<int32_t>(finders_.size());
}

int32_t SimNetwork::liveReceivers() {
  auto held = lock();
  return static_cast<int32_t>(receivers_.size());
}

}  // namespace nrv::sim
