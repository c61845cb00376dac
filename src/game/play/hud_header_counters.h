#pragma once

// The currency counters of the HUD header, the one writer of each currency's number on the HUD.
// The flying currency holds a counter at the number it showed before the gain while the icons
// fly, and releases it as the first icon lands. The header belongs to the HUD widgets, which
// implement HudHeaderCounters.

namespace Game {

class HudHeaderCounters {
public:
    // The counter of that currency index shows `shown` and no change until its release.
    virtual void HoldCurrency(int currency, int shown) = 0;
    // The counter shows the player's count again once every hold of it is released.
    virtual void ReleaseCurrency(int currency) = 0;

protected:
    ~HudHeaderCounters() = default;
};

}  // namespace Game
