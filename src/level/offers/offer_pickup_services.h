#pragma once

// What the world offers ask of areas that are not built yet or sit above this one: the offer
// screens (tool boosts, animal forms), the feedback library's chest
// sounds, the home products' world drop and the analytics reports. The base answers mean "not
// there": no screen opens (the opening reports failure, so nothing waits for an answer), no
// feedback plays, nothing is reported. The later areas (or a test) register an implementation.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/vector3.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

class OfferPickupServices {
public:
    virtual ~OfferPickupServices() = default;

    // The registered services, or the base answers when none is.
    static OfferPickupServices& Current();

    static void SetCurrent(std::shared_ptr<OfferPickupServices> services);

    // Opens the tool offer screen for a boost of `minutes`; `closed` hears whether the offer was
    // taken. False when the screen could not be opened (`closed` is not called).
    virtual bool ShowToolOfferScreen(UpgradeType type, int minutes,
                                     std::function<void(bool taken)> closed) {
        (void)type;
        (void)minutes;
        (void)closed;
        return false;
    }

    // Opens the animal-form offer screen for a form of `minutes`, free or paid; `closed` hears
    // whether the offer was taken. False when the screen could not be opened.
    virtual bool ShowAnimalFormOfferScreen(PlayerAnimalFormType type, int minutes, bool free,
                                           std::function<void(bool taken)> closed) {
        (void)type;
        (void)minutes;
        (void)free;
        (void)closed;
        return false;
    }

    // Closes the open animal-form offer screen without an answer.
    virtual void HideAnimalFormOfferScreen() {}

    // The feedback library's chest sounds.
    virtual void PlayChestSpawn() {}

    virtual void PlayChestOpened() {}

    // A home product granted for free, dropped in the world at `position`.
    virtual void CreateHomeProductDrop(const std::string& id, const Engine::Vector3& position) {
        (void)id;
        (void)position;
    }

    // The analytics reports: "animal_form_offer_drop", "animal_form_offer_popup",
    // "animal_form_offer_accepted" and "chest_pickup" with its placement.
    virtual void TrackAnimalFormOfferDrop(PlayerAnimalFormType type) { (void)type; }

    virtual void TrackAnimalFormOfferPopup(PlayerAnimalFormType type, bool staticOffer) {
        (void)type;
        (void)staticOffer;
    }

    virtual void TrackAnimalFormOfferAccepted(PlayerAnimalFormType type, bool staticOffer) {
        (void)type;
        (void)staticOffer;
    }

    virtual void TrackOpenChest(const std::string& placement) { (void)placement; }
};

}  // namespace Game
