#pragma once

// What resource production asks of areas that are not built yet or sit above it: the hero's
// timed tool boosts and animal forms (the offer controllers), interstitial adverts, the flying
// pickups of the world's objects and the info bubbles. The base answers mean "not there": no
// boost and no form is active, no advert, flight or bubble is shown. Those areas (or a test)
// register an implementation.

#include <memory>
#include <string>
#include <string_view>

#include "resources/resource_type.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Component;
}

namespace Game {

class IResourceHolder;

class ProductionServices {
public:
    virtual ~ProductionServices() = default;

    // The registered services, or the base answers when none is.
    static ProductionServices& Current();

    static void SetCurrent(std::shared_ptr<ProductionServices> services);

    // Whether a timed tool boost of `type` is active for the hero.
    virtual bool IsToolBoostActive(UpgradeType type) {
        (void)type;
        return false;
    }

    // Whether the hero wears the animal form `type` now.
    virtual bool IsAnimalFormActive(PlayerAnimalFormType type) {
        (void)type;
        return false;
    }

    // Asks the ads service for an interstitial with the placement; the result is not awaited.
    virtual void ShowInterstitial(const std::string& placement) { (void)placement; }

    // A pickup of `type` flies from `sender` to `receiver` as a look only (counts already moved).
    virtual void CreateTransfer(ResourceType type, IResourceHolder& sender,
                                IResourceHolder& receiver) {
        (void)type;
        (void)sender;
        (void)receiver;
    }

    // The info bubble of `owner` shows the text of `descriptionKey` (or of the upgrade that must
    // be unlocked first, when `requiredUpgrade` is set) until HideInfoBubble.
    virtual void ShowInfoBubble(const Engine::Component& owner, std::string_view descriptionKey,
                                UpgradeType requiredUpgrade) {
        (void)owner;
        (void)descriptionKey;
        (void)requiredUpgrade;
    }

    virtual void HideInfoBubble(const Engine::Component& owner) { (void)owner; }
};

}  // namespace Game
