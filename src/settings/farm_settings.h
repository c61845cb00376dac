#pragma once

// The farms section: the animal farms (animal kind, the price of each further animal, the most
// animals a farm holds), how carrying farm animals slows the hero, sheep growing and animal catch
// times.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_price.h"
#include "settings/ai_animal_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::FarmDescriptor {
public:
    AIAnimalType Type() const { return _type; }

    // The key of the save's farm records.
    const std::string& FarmId() const { return _farmId; }

    // The price of the first, second, ... animal bought.
    const std::vector<ResourcePrice>& Prices() const { return _prices; }

    int MaxCount() const { return _maxCount; }

    template <class Self = FarmDescriptor>
    static constexpr auto Fields() {
        using Runtime::Alias;
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_farmId", &Self::_farmId, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored),
                          Alias("_pricesNew", &Self::_prices, kAuthored),
                          Field("_maxCount", &Self::_maxCount, kAuthored)};
    }

private:
    AIAnimalType _type = AIAnimalType::Boar;
    std::string _farmId;
    std::vector<ResourcePrice> _prices;
    int _maxCount = 12;
};

class SettingsRecords::FarmSettings {
public:
    const std::vector<FarmDescriptor>& FarmDescriptors() const { return _farmDescriptors; }

    // The first farm of the id, or null.
    const FarmDescriptor* GetFarmDescriptor(std::string_view farmId) const;

    // The farm's price at the index kept to its prices; Money 0 for an unknown farm or one
    // without prices.
    ResourcePrice GetAnimalPrice(std::string_view farmId, int index) const;

    // The farm's most animals; 0 for an unknown farm.
    int GetMaxAnimalCount(std::string_view farmId) const;

    // The most animals of the kind over every farm.
    int GetMaxAnimalCountFromAllFarms(AIAnimalType type) const;

    bool AllowHoldingAnimalsModifySpeed() const { return _allowHoldingAnimalsModifySpeed; }

    // Percent, 1 to 99 in the editor.
    int HoldingAnimalSpeedReductionPercent() const { return _holdingAnimalSpeedReductionPercent; }

    int SheepGrowingTime() const { return _sheepGrowingTime; }

    float AnimalCatchCooldownTime() const { return _animalCatchCooldownTime; }

    template <class Self = FarmSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_farmDescriptors", &Self::_farmDescriptors, kAuthored),
            Field("_allowHoldingAnimalsModifySpeed", &Self::_allowHoldingAnimalsModifySpeed,
                  kAuthored),
            Field("_holdingAnimalSpeedReductionPercent", &Self::_holdingAnimalSpeedReductionPercent,
                  kAuthored),
            Field("_sheepGrowingTime", &Self::_sheepGrowingTime, kAuthored),
            Field("_animalCatchCooldownTime", &Self::_animalCatchCooldownTime, kAuthored),
        };
    }

private:
    std::vector<FarmDescriptor> _farmDescriptors;
    bool _allowHoldingAnimalsModifySpeed = false;
    int _holdingAnimalSpeedReductionPercent = 90;
    int _sheepGrowingTime = 10;
    float _animalCatchCooldownTime = 3;
};

// The section's conversions compile once, in farm_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::FarmSettings);

}  // namespace Game
