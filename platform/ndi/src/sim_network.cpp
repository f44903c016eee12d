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

template <typename Change>
NdiSimResult SimNetwork::changeReceiversOf(const std::string& name, Change change) {
  auto held = lock();
  controlled_ = true;
  const auto it = findSenderLocked(name);
  if (it == senders_.end()) {
    return ndisim_no_such_sender;
  }
  for (const auto& [handle, receiver] : receivers_) {
    if (receiver->isConnectedToLocked(**it)) {
      change(*receiver);
    }
  }
  notifyAll();
  return ndisim_ok;
}

NdiSimResult SimNetwork::emitFrames(const std::string& name, NdiSimFrameKind kind, int32_t count) {
  return changeReceiversOf(name, [&](SimReceiver& r) { r.addCreditsLocked(kind, count); });
}

NdiSimResult SimNetwork::injectFrameType(const std::string& name, NdiSimFrameKind kind,
                                         int32_t frameType) {
  return changeReceiversOf(name, [&](SimReceiver& r) { r.injectLocked(kind, frameType); });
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
  auto held = lock();
  return finders_.add(std::move(finder));
}

std::shared_ptr<SimFinder> SimNetwork::finder(const void* handle) {
  auto held = lock();
  return finders_.find(handle);
}

bool SimNetwork::removeFinder(const void* handle) {
  std::shared_ptr<SimFinder> removed;  // destroyed after the lock is let go
  auto held = lock();
  removed = finders_.remove(handle);
  notifyAll();
  return removed != nullptr;
}

void* SimNetwork::addReceiver(std::shared_ptr<SimReceiver> receiver) {
  auto held = lock();
  return receivers_.add(std::move(receiver));
}

std::shared_ptr<SimReceiver> SimNetwork::receiver(const void* handle) {
  auto held = lock();
  return receivers_.find(handle);
}

bool SimNetwork::removeReceiver(const void* handle) {
  std::shared_ptr<SimReceiver> removed;
  {
    auto held = lock();
    removed = receivers_.remove(handle);
    notifyAll();
  }
  if (removed == nullptr) {
    return false;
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
