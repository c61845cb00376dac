/*
 * Keeps the one registered set of store screens and hands out a shared base instance while none is
 * set, so callers can use the hooks without testing for null.
 */
#include "offers/themed_store/facade_store_screens.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<FacadeStoreScreens>& RegisteredFacadeStoreScreens() {
    static std::shared_ptr<FacadeStoreScreens> screens;
    return screens;
}

}  // namespace

FacadeStoreScreens& FacadeStoreScreens::Current() {
    static FacadeStoreScreens none;
    return RegisteredFacadeStoreScreens() ? *RegisteredFacadeStoreScreens() : none;
}

void FacadeStoreScreens::SetCurrent(std::shared_ptr<FacadeStoreScreens> screens) {
    RegisteredFacadeStoreScreens() = std::move(screens);
}

}  // namespace Game
