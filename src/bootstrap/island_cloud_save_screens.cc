/*
 * Opens the cloud-save screens with the caller's data and closes the selection again; the player's
 * choice comes back through the chosen callback. No screen is remembered here, so closing has to
 * find them in the screen layout.
 */
#include "bootstrap/island_cloud_save_screens.h"

#include <utility>

#include "meta_screens/settings/cloud_save_alert_screen.h"
#include "meta_screens/settings/save_selection_screens.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

bool IslandCloudSaveScreens::ShowSaveSelectionScreen(const SavePreviewData& local,
                                                     const SavePreviewData& cloud,
                                                     std::function<void(bool)> chosen) {
    SaveSelectionScreen::Show(SaveSelectionInput{local, cloud, std::move(chosen)});
    return true;
}

// The warning and the selection are looked up separately, the warning first, so either may be
// absent; with neither found nothing happens.
void IslandCloudSaveScreens::CloseSaveSelectionScreen() {
    if (const auto warning =
            Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionWarningScreen>()) {
        warning->Close(false);
    }
    if (const auto selection = Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionScreen>()) {
        selection->Dismiss();
    }
}

void IslandCloudSaveScreens::ShowCloudSaveAlertScreen(const std::string& remoteGameVersion) {
    CloudSaveAlertScreen::Show(CloudSaveAlertInput{remoteGameVersion});
}

}  // namespace Game
