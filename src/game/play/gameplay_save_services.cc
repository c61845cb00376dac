#include "game/play/gameplay_save_services.h"

#include "game/clock/time_manager.h"

namespace Game {

Runtime::DateTime GameplaySaveServices::UtcNow() const {
    return TimeManager::UTCNow();
}

}  // namespace Game
