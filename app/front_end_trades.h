#pragma once

// What a trade under one placement takes from one storage and then gives into another (or the
// same), as the player's counters show them: the payment comes first, then the gain. The save
// belongs to the first scene, so it is watched from the first frame it is there.

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "resources/resource_type.h"

namespace Game {

class GameSaveData;

class TradeWatcher {
public:
    // Told each gain after a payment: what was paid, what came in and the new count of it.
    using Report = std::function<void(ResourceType paidType, int paid, ResourceType gotType,
                                      int got, int now)>;

    TradeWatcher(std::string placement, std::string paidFrom, std::string paidInto, Report report);

    // Follows a save that is new since the last look.
    void Look();

private:
    void OnPaidUpdated(ResourceType type, int count, int previous, const std::string& placement);
    void OnGainUpdated(ResourceType type, int count, int previous, const std::string& placement);

    std::string _placement;
    std::string _paidFrom;
    std::string _paidInto;
    Report _report;
    // Only compared, to see a new one.
    const GameSaveData* _save = nullptr;
    int _paid = 0;
    ResourceType _paidType = ResourceType::None;
    std::vector<Runtime::ScopedSubscription> _updates;
};

}  // namespace Game
