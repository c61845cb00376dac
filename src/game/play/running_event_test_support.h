#pragma once

// For tests: a live-events controller whose running event and its time left the test sets.

#include <string>

#include "game/play/game_manager_services.h"
#include "platform/runtime/time_span.h"

namespace Game::Testing {

class RunningEventController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return !eventId.empty(); }

    std::string ActiveEventId() const override { return eventId; }

    Runtime::TimeSpan GetEventRemainingTime() const override { return remaining; }

    // No event runs while it is empty.
    std::string eventId;
    Runtime::TimeSpan remaining;
};

}  // namespace Game::Testing
