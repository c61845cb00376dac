#pragma once

// The two screens of the cloud save, reached through this seam until the meta screens exist: the
// choice between the local and the cloud save, and the notice that the cloud save comes from a
// newer build. The base answers "not there": no choice is offered (the sync keeps the local save
// without overwriting the cloud copy) and no notice is shown.

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/date_time.h"

namespace Game {

// What a save's preview on the choice screen shows.
struct SavePreviewData {
    int IslandLevel = 0;
    Runtime::DateTime SaveTime;
    bool IsCloud = false;
};

class CloudSaveScreens {
public:
    virtual ~CloudSaveScreens() = default;

    // Opens the choice; `chosen(true)` once the player picks the cloud save, `chosen(false)` for
    // the local one. False when no screen was opened: `chosen` is never called.
    virtual bool ShowSaveSelectionScreen(const SavePreviewData& /*local*/,
                                         const SavePreviewData& /*cloud*/,
                                         std::function<void(bool)> /*chosen*/) {
        return false;
    }

    // Closes an open choice without a result (the sync was cancelled).
    virtual void CloseSaveSelectionScreen() {}

    virtual void ShowCloudSaveAlertScreen(const std::string& /*remoteGameVersion*/) {}

    static CloudSaveScreens& Current();
    static void SetCurrent(std::shared_ptr<CloudSaveScreens> screens);
};

}  // namespace Game
