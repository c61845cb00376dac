#pragma once

// A screen's close through the way-out interstitial: the first request asks for the ad and the
// screen closes from its callback, which the ads service runs in every case (at once when no ad
// can be shown, and at once without an ads service). Later requests, pressed in the same frame
// or while the ad plays, do nothing, so a screen asks for one ad and closes once.

#include <functional>
#include <string>

namespace Game {

class InterstitialClose {
public:
    explicit InterstitialClose(std::string placement) : _placement(std::move(placement)) {}

    // `close` runs once the interstitial has finished; only for the first request.
    void Request(std::function<void()> close);

    bool Requested() const { return _requested; }

    // A new opening of the screen asks again.
    void Reset() { _requested = false; }

private:
    std::string _placement;
    bool _requested = false;
};

}  // namespace Game
