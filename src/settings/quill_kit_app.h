#pragma once

// Re-applies the remote configuration when the publisher SDK reports that it changed.
//
// OnRemoteConfigUpdated (the SDK's callback) marks the configuration for re-application and
// runs ApplyRemoteConfig, which, only while marked: clears the mark, logs
// "[DEBUG] Re-apply remote config...", applies the SDK's current game configuration to the
// settings, applies the live-event and free-and-paid offer overrides, drops the farm-pass cache
// and raises RemoteConfigReapplied, on which the derived gameplay values are computed again.
// The mission overrides are not applied again (they take the new values on the next launch).

#include <string>

#include "platform/runtime/event.h"

namespace Game {

class QuillKitApp {
public:
    // Starts the publisher SDK once per process, before the first scene: the game's publisher key
    // (a build setting), attribution updates on, this class's update callback, the automatic
    // banner and its timeouts off (the game shows the banner after each level load), the SDK's
    // canvas sorted at 2000.
    static void init(std::string appKey);
    static bool ApplyRemoteConfigRequired();

    static void OnRemoteConfigUpdated();

    // Fails with an invalid-operation error when re-application is due but the settings are not
    // loaded.
    static void ApplyRemoteConfig();

    static Runtime::Event<>& RemoteConfigReapplied();
};

}  // namespace Game
