#pragma once

// What the table of gameplay values asks of areas that are not built yet or sit above the world
// layer: the save's equipment and monuments boost tables with their per-stat recalculation
// events and the checks the save runs after a load, the upgrade controller, and the game
// manager's live-events controller with the premium pass of the running event. The base answers
// mean "not there": no boosts apply, nothing is recalculated, there is no controller. The later
// areas (or a test) register an implementation.

#include <functional>
#include <memory>

#include "platform/runtime/event.h"
#include "resources/equipment_types.h"

namespace Game {

class IGameEventsController;

class GameplayDataServices {
public:
    virtual ~GameplayDataServices() = default;

    // The registered services, or the base answers when none is.
    static GameplayDataServices& Current();

    static void SetCurrent(std::shared_ptr<GameplayDataServices> services);

    // (1 + the multipliers) x (value + the bonuses) - decrement over the player's equipment and
    // monuments boosts of `stat`.
    virtual float ApplyBoostStats(StatType stat, float value, float decrement) {
        (void)stat;
        return value - decrement;
    }

    // The save's recalculation event of one stat's boosts, held until the subscription goes.
    virtual Runtime::ScopedSubscription
    SubscribeBoostRecalculationEvent(StatType stat, std::function<void()> callback) {
        (void)stat;
        (void)callback;
        return {};
    }

    // The save's monuments bonus, equipment bonus and store reward step, rebuilt.
    virtual void RecalculateBoosts() {}

    // The save's special mines and quests brought in line with the settings.
    virtual void ValidateSave() {}

    virtual void InitializeUpgradeController() {}

    // The game manager's live-events controller, or none.
    virtual IGameEventsController* GameEventsController() { return nullptr; }

    // Raised by the game manager with its new controller.
    Runtime::Event<IGameEventsController*>& GameEventsControllerChanged() {
        return _gameEventsControllerChanged;
    }

private:
    Runtime::Event<IGameEventsController*> _gameEventsControllerChanged;
};

}  // namespace Game
