#pragma once

// The hero button's upgrade mark: shown while at least one worn item can be levelled up from the
// player's storage. Equips and storage changes only mark it dirty; the check itself runs at most
// once a second (game time), however many changes arrive.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class InventoryUpgradeIndicator final : public Engine::Behaviour {
public:
    // The pause between two looks at the dirty flag.
    static constexpr float kCheckSeconds = 1;

    // Raised after each change of the mark; the headless front end follows it.
    static Runtime::Event<const InventoryUpgradeIndicator&>& MarkChanged();

    [[nodiscard]] bool IsMarkShown() const;

    // The rule: some worn item of the save's inventory can level up.
    [[nodiscard]] static bool AnyWornItemCanLevelUp();

    void SetUpgradeIndicator(Engine::Ref<Engine::SceneObject> mark) {
        _upgradeIndicator = std::move(mark);
    }

    template <class Self = InventoryUpgradeIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeIndicator", &Self::_upgradeIndicator)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Checks();
    void SetMarkShown(bool shown);
    void OnPriceStorageUpdated(ResourceType type, int count, int previous,
                               const std::string& placement);

    Engine::Ref<Engine::SceneObject> _upgradeIndicator;
    Engine::RoutineHandle _updateRoutine;
    bool _isDirty = true;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(InventoryUpgradeIndicator, "InventoryUpgradeIndicator")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryUpgradeIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(InventoryUpgradeIndicator);

}  // namespace Game
