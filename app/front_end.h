#pragma once

// The headless front end: what a player of the run would see, printed one event a line as
// "<Topic>: <what happens>." ("Screen: ShopScreen opens."), so that a run's log reads as a play
// and a test greps for one line. It learns what it prints by watching the engine stand-in and
// the game's public events, never by standing in for a game service.
//
// Each watcher looks after one area (front_end_watchers.h): it subscribes to what it watches when
// the front end starts and keeps the subscriptions here, or looks after each frame.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/runtime/event.h"

namespace Game {

// How much the run prints: quiet, only the script's goals and the game's own log; normal, every
// event a player would notice; verbose, also what changes every frame or two.
enum class FrontEndDetail {
    Quiet,
    Normal,
    Verbose
};

class FrontEnd {
public:
    // Starts every watcher. With `nativeCalls` the analytics watcher also prints every call the
    // publisher SDK's native stand-in receives; with `feedback` the effects watcher also prints
    // each effect of the sound manager with its duck type; with `hudWidgets` the HUD widgets'
    // watcher prints the changes of the HUD's buttons and counters.
    explicit FrontEnd(FrontEndDetail detail, bool nativeCalls = false, bool feedback = false,
                      bool hudWidgets = false);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    FrontEndDetail Detail() const { return _detail; }

    bool ShowsNativeCalls() const { return _nativeCalls; }

    bool ShowsFeedback() const { return _feedback; }

    bool ShowsHudWidgets() const { return _hudWidgets; }

    // Prints "<topic>: <text>" when the run's detail reaches `detail`.
    void Show(std::string_view topic, std::string_view text,
              FrontEndDetail detail = FrontEndDetail::Normal) const;

    // Held until the front end goes.
    void Keep(Runtime::ScopedSubscription subscription);
    // Called after every frame the engine steps.
    void EachFrame(std::function<void()> look);
    // Called once the run's play has ended, before the game quits.
    void AtRunEnd(std::function<void()> report);
    void ReportRunEnd() const;

private:
    FrontEndDetail _detail;
    bool _nativeCalls;
    bool _feedback;
    bool _hudWidgets;
    std::vector<Runtime::ScopedSubscription> _kept;
    std::vector<std::function<void()>> _lookers;
    std::vector<std::function<void()>> _reports;
};

}  // namespace Game
