#pragma once

// The offer screens of the world offers: the tool offer screen of a tool pickup and the
// animal-form screen of a form pickup or stand. While one is open no further tool or form offer
// is dropped. The count of open screens goes down on every end of an opening (an answer, a
// screen that could not be opened, a screen that went without an answer) and starts again at 0
// when a level loads, so a screen lost with its level never blocks the offers of the next one.

#include <functional>

#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

// (The name is the one the rest of the game knows it by.)
class OfferScreenConroller {
public:
    static OfferScreenConroller& Instance();

    // Taking the boost runs it for its standard time; declining keeps it offered in the world.
    void ShowToolOfferScreen(UpgradeType upgradeType);
    // `time` is the form's seconds. Taking it runs the form for `time` (a free form while the
    // free ones last and before ads take over); declining keeps it offered, unless the screen
    // came from a stand.
    void ShowAnimalFormOfferScreen(PlayerAnimalFormType type, float time, bool staticOffer);
    // Closes the open animal-form screen; nothing when none is open.
    void HideAnimalFormOfferScreen();
    // The bonus screen of a gold offer does not exist: `callback` is never called.
    void ShowBonusOfferScreen(const std::function<void(bool taken)>& callback);

    bool HasActiveOfferScreen() const { return _activeOfferScreenCount > 0; }

    int ActiveOfferScreenCount() const { return _activeOfferScreenCount; }

    // A level has loaded: the screens of the one before answer no longer.
    void OnLevelLoaded();

private:
    // Opens a screen through `open`, which hands its end to the callback it is given; false
    // when it could not open. Ends of an earlier level change nothing.
    template <class Open, class Answered>
    void Show(Open open, Answered answered);

    int _activeOfferScreenCount = 0;
    // Openings since the last level load, so that ends of an earlier level are ignored.
    unsigned _level = 0;
    bool _animalFormScreenShown = false;
};

}  // namespace Game
