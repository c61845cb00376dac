#pragma once

// What the medal collection asks of the rest of the game: whether a grant may be presented now,
// the grant presentation, the collection screen, the public profile's publication and the analytics
// reports. The base answers "never busy", "no presentation", "no screen", "no publication" and "no
// report".

#include <functional>
#include <memory>
#include <string>

namespace Game {

class Medal;

class MedalsServices {
public:
    virtual ~MedalsServices() = default;

    static MedalsServices& Current();
    static void SetCurrent(std::shared_ptr<MedalsServices> services);

    // No screen is open, a level that is neither an arena nor a battle zone is loaded and the
    // island session has no queued action.
    virtual bool IsGrantingPossible() { return true; }

    // Shows the medal's grant screen; `closed` runs once it closes. False when none could open
    // (then `closed` never runs).
    virtual bool ShowGrantScreen(const std::shared_ptr<Medal>& medal,
                                 std::function<void()> closed) {
        (void)medal;
        (void)closed;
        return false;
    }

    // Opens the medal collection (from the hero screen's medal slot).
    virtual void ShowCollectionScreen() {}

    // Publishes the public profile with the featured medals.
    virtual void SyncProfile() {}

    // An analytics event with its parameters as one JSON object.
    virtual void TrackMedalEvent(const std::string& event, const std::string& parameters) {
        (void)event;
        (void)parameters;
    }

    // A medal window's opening: how often it has been opened, this time included, and what it
    // showed as JSON.
    virtual void TrackMedalWindowOpen(const std::string& event, int openCount,
                                      const std::string& shown) {
        (void)event;
        (void)openCount;
        (void)shown;
    }
};

}  // namespace Game
