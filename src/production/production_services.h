#pragma once

// What resource production asks of areas that are not built yet or sit above it: the hero's
// timed tool boosts and animal forms (the offer controllers). The base answers mean "not there":
// no boost and no form is active. Those areas (or a test) register an implementation.

#include <memory>

#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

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
};

}  // namespace Game
