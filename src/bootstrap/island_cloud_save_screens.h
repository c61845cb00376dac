#pragma once

// The island game's cloud-save screens: the choice between the device's save and the cloud save,
// and the notice of a cloud save from a newer build.

#include <functional>
#include <string>

#include "game/liveops/cloud_save_screens.h"

namespace Game {

class IslandCloudSaveScreens : public CloudSaveScreens {
public:
    bool ShowSaveSelectionScreen(const SavePreviewData& local, const SavePreviewData& cloud,
                                 std::function<void(bool)> chosen) override;
    void CloseSaveSelectionScreen() override;
    void ShowCloudSaveAlertScreen(const std::string& remoteGameVersion) override;
};

}  // namespace Game
