#include "save/time_container.h"

#include <algorithm>

#include "save/game_save_services.h"

namespace Game {

double TimeContainer::Timer() const {
    return std::max(0.0,
                    (GameSaveServices::Current().UtcNow() - _lastIterationTime).TotalSeconds());
}

void TimeContainer::UpdateLastIterationTime(float secondsLeft) {
    _lastIterationTime = GameSaveServices::Current().UtcNow().ToUniversalTime().AddSeconds(
        -std::max(0.0f, secondsLeft));
}

}  // namespace Game
