#pragma once

// Tanks: zones that take the hero's liquids into their own storage while the hero stands at them
// and show how full that storage is by the height of their level object (empty for a limit of 0).
// A tank filled past its limit pours out when the hero leaves: its storage is emptied at once and
// the level sinks by 1 a second from where it stood.
//
// - LiquidTank follows its storage's amount and limit from creation until destruction.
// - PlumbingWaterTank follows its storage's amount while enabled.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mechanics/liquids/player_liquid_storages.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_receiver.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class LiquidTankBase : public BaseResourceReceiver<PlayerLiquidStorages> {
public:
    // The storage's total over its limit, 0 for a limit of 0.
    [[nodiscard]] float Level() const;

    // The level the level object shows.
    [[nodiscard]] float ShownLevel() const;

    bool IsPouringOut() const { return _pourOutRoutine.IsRunning(); }

protected:
    void OnBeginInteraction(PlayerLiquidStorages& liquidStorages) override;
    void OnEndInteraction(PlayerLiquidStorages& liquidStorages) override;

    void UpdateLevel();
    void Follow(bool limitToo);
    void StopFollowing();

    virtual Engine::Transform* LevelObject() const = 0;

private:
    void ShowLevel(float level);
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void OnLimitUpdated(int limit);
    Engine::Routine PourOut();

    Engine::RoutineHandle _pourOutRoutine;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class LiquidTank final : public LiquidTankBase {
public:
    void SetLevelObject(Engine::Ref<Engine::SceneObject> level) {
        _liquidVisual = std::move(level);
    }

    template <class Self = LiquidTank>
    static constexpr auto Fields() {
        return std::tuple_cat(BaseResourceReceiver::Fields<Self>(),
                              std::tuple{Runtime::Field("liquidVisual", &Self::_liquidVisual)});
    }

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Transform* LevelObject() const override;

private:
    Engine::Ref<Engine::SceneObject> _liquidVisual;
};

class PlumbingWaterTank final : public LiquidTankBase {
public:
    template <class Self = PlumbingWaterTank>
    static constexpr auto Fields() {
        return std::tuple_cat(BaseResourceReceiver::Fields<Self>(),
                              std::tuple{Runtime::Field("_water", &Self::_water)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Transform* LevelObject() const override;

private:
    Engine::Ref<Engine::SceneObject> _water;
};

RUNTIME_TYPE_NAME(LiquidTankBase, "Game.LiquidTankBase");
RUNTIME_TYPE_NAME(LiquidTank, "Game.LiquidTank");
RUNTIME_TYPE_NAME(PlumbingWaterTank, "Game.PlumbingWaterTank");

// The conversions of the tanks' fields compile once, in liquid_tank.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LiquidTank);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlumbingWaterTank);

}  // namespace Game
