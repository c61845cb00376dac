#pragma once

// The farms section: how carrying farm animals slows the hero, sheep growing and animal catch
// times.

#include <tuple>

#include "settings/game_settings.h"

namespace Game {

class GameSettings::FarmSettings {
public:
    bool AllowHoldingAnimalsModifySpeed() const { return _allowHoldingAnimalsModifySpeed; }

    // Percent, 1 to 99 in the editor.
    int HoldingAnimalSpeedReductionPercent() const { return _holdingAnimalSpeedReductionPercent; }

    int SheepGrowingTime() const { return _sheepGrowingTime; }

    float AnimalCatchCooldownTime() const { return _animalCatchCooldownTime; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = FarmSettings;
        return std::tuple{
            Field("_allowHoldingAnimalsModifySpeed", &T::_allowHoldingAnimalsModifySpeed,
                  kAuthored),
            Field("_holdingAnimalSpeedReductionPercent", &T::_holdingAnimalSpeedReductionPercent,
                  kAuthored),
            Field("_sheepGrowingTime", &T::_sheepGrowingTime, kAuthored),
            Field("_animalCatchCooldownTime", &T::_animalCatchCooldownTime, kAuthored),
        };
    }

private:
    bool _allowHoldingAnimalsModifySpeed = false;
    int _holdingAnimalSpeedReductionPercent = 90;
    int _sheepGrowingTime = 10;
    float _animalCatchCooldownTime = 3;
};

}  // namespace Game
