#pragma once

// The island's rescue sets report each settler they free here, by the set's id (the id of the
// mission it belongs to); the rescue missions listen.

#include <string>

#include "platform/runtime/event.h"

namespace Game {

class RescueNPCMissionSet {
public:
    static Runtime::Event<const std::string&>& Completed();
};

}  // namespace Game
