/*
 * Hands out three shared events from one struct, built on first use and swapped for a fresh one by
 * the process reset.
 */
#include "save/island_step_notifications.h"

#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

struct Notifications {
    Runtime::Event<const std::string&, bool> purchaseCompleted;
    Runtime::Event<bool> rewardedVideoFinished;
    Runtime::Event<bool> interstitialFinished;
};

// Held by pointer so that the reset can replace the events, which cannot be assigned.
std::unique_ptr<Notifications>& State() {
    static std::unique_ptr<Notifications> state = std::make_unique<Notifications>();
    return state;
}

// Destroying the old struct takes its handlers along, so a reference fetched before the reset
// dangles afterwards; recorders have to fetch the events again and subscribe anew.
RUNTIME_PROCESS_RESET(Game, [] { State() = std::make_unique<Notifications>(); });

}  // namespace

Runtime::Event<const std::string&, bool>& IslandStepNotifications::PurchaseCompleted() {
    return State()->purchaseCompleted;
}

Runtime::Event<bool>& IslandStepNotifications::RewardedVideoFinished() {
    return State()->rewardedVideoFinished;
}

Runtime::Event<bool>& IslandStepNotifications::InterstitialFinished() {
    return State()->interstitialFinished;
}

}  // namespace Game
