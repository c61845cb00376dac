#pragma once

// One VIP chest's live state: whether its offer runs, whether the chest is ready to open and how
// long it still takes. The notifications handler is its only writer; panels and badges listen.

#include "hud/vip_chest_state.h"
#include "platform/runtime/time_span.h"

namespace Game {

class VipChestContainer final : public IVipChestState {
public:
    bool IsActive() const override { return _isActive; }

    void SetActive(bool active) { _isActive = active; }

    bool IsReady() const override { return _isReady; }

    // Raises StateChanged only when the readiness changes.
    void SetReady(bool ready) {
        if (ready == _isReady) {
            return;
        }
        _isReady = ready;
        StateChanged.Raise(ready);
    }

    Runtime::TimeSpan TimeToOpenNextChest() const { return _timeToOpenNextChest; }

    void SetTimeToOpenNextChest(Runtime::TimeSpan time) { _timeToOpenNextChest = time; }

private:
    bool _isActive = false;
    bool _isReady = false;
    Runtime::TimeSpan _timeToOpenNextChest;
};

}  // namespace Game
