#pragma once

// The short details a store card lists under its picture, one element per reward: an equipment
// reward's first boost (its small icon, the boost's name and value), a backpack's extra
// capacity, and a building skin's badge (a template the card does not fill).

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class GameEventStoreProductEquipmentInfo final : public Engine::Behaviour {
public:
    // The boost's small icon (aspect kept), the name of its kind (the localized description up to
    // its first ':') and its value at the item's least rarity, level 1.
    void Initialize(const SettingsRecords::InventoryItemEconomyDescriptor& descriptor,
                    const SettingsRecords::Boost& boost);

    // "Damage 5": the boost's name and value as the element shows them.
    [[nodiscard]] static std::string
    Describe(const SettingsRecords::InventoryItemEconomyDescriptor& descriptor,
             const SettingsRecords::Boost& boost);

    template <class Self = GameEventStoreProductEquipmentInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_boostIcon", &Self::_boostIcon),
                          Field("_boostType", &Self::_boostType),
                          Field("_boostValue", &Self::_boostValue)};
    }

private:
    Engine::Ref<Engine::UI::Image> _boostIcon;
    Engine::Ref<Engine::UI::UIText> _boostType;
    Engine::Ref<Engine::UI::UIText> _boostValue;
};

class GameEventStoreProductBackpackInfo final : public Engine::Behaviour {
public:
    // "+<color=#ffffff>10</color>": the backpack's extra capacity.
    void Initialize(const SettingsRecords::BackpackDescriptor& descriptor);

    template <class Self = GameEventStoreProductBackpackInfo>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_value", &Self::_value)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _value;
};

class GameEventStoreProductBuildingSkinInfo final : public Engine::Behaviour {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(GameEventStoreProductEquipmentInfo, "Game.GameEventStoreProductEquipmentInfo");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductEquipmentInfo);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProductEquipmentInfo);
RUNTIME_TYPE_NAME(GameEventStoreProductBackpackInfo, "Game.GameEventStoreProductBackpackInfo");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductBackpackInfo);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProductBackpackInfo);
RUNTIME_TYPE_NAME(GameEventStoreProductBuildingSkinInfo,
                  "Game.GameEventStoreProductBuildingSkinInfo");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductBuildingSkinInfo);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProductBuildingSkinInfo);

}  // namespace Game
