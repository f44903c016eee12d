// The senders the run command finds on its simulated network.
#pragma once

#include <vector>

#include "sender_config.h"

namespace nrv::sim {

std::vector<SenderConfig> demoSenders();

}  // namespace nrv::sim
