/*
 * Keeps one shared screens object; before SetCurrent, or after SetCurrent(nullptr), Current falls
 * back to a static base instance, so callers need no null check.
 */
#include "game/liveops/cloud_save_screens.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<CloudSaveScreens>& Installed() {
    static std::shared_ptr<CloudSaveScreens> screens;
    return screens;
}

}  // namespace

CloudSaveScreens& CloudSaveScreens::Current() {
    static CloudSaveScreens none;
    return Installed() ? *Installed() : none;
}

void CloudSaveScreens::SetCurrent(std::shared_ptr<CloudSaveScreens> screens) {
    Installed() = std::move(screens);
}

}  // namespace Game
