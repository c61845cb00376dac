#pragma once

// The zones that hand the hero over between land and boat:
// - BoatEnterTrigger, at a landing: the hero walking in sees the boarding interstitial, then a
//   boarding button (on the intro island the hero boards at once); a hero who left during the
//   interstitial gets neither.
// - BoatExitTrigger, on the boat: it keeps the beaches it touches (one entry per collider, in
//   order) and, while the hero is aboard, lands at the nearest of them after the landing
//   interstitial; of beaches at the same distance the one touched first wins.
// Each zone asks for one interstitial at a time; what comes in while it is on screen asks for
// none of its own.

#include <tuple>
#include <vector>

#include "level/objects/player_boat.h"
#include "level/objects/sand.h"
#include "level/objects/world_control_buttons.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "world/behaviour_trigger.h"

namespace Game {

inline constexpr const char* kBoatInPlacement = "ad_interstitial_boat_in";
inline constexpr const char* kBoatOutPlacement = "ad_interstitial_boat_out";

class BoatExitTrigger : public BehaviourTrigger<Sand> {
public:
    // Lands at the nearest beach when a level that is not the intro is loaded, the hero is
    // aboard and a beach is touched.
    void Exit();

    bool HasSandToExit() const { return !_awailableSand.empty(); }

    // The touched beach whose exit point is nearest to the trigger; none when none is touched.
    Sand* GetNearestSand() const;

    const std::vector<Engine::Ref<Sand>>& AvailableSand() const { return _awailableSand; }

    void SetBoat(Engine::Ref<PlayerBoat> boat) { _boat = std::move(boat); }

    template <class Self = BoatExitTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_boat", &Self::_boat)};
    }

protected:
    void OnDisable() override;
    void OnBeginInteraction(Sand& sand) override;
    void OnEndInteraction(Sand& sand) override;

private:
    Engine::Ref<PlayerBoat> _boat;
    std::vector<Engine::Ref<Sand>> _awailableSand;
    bool _adPending = false;
};

RUNTIME_TYPE_NAME(BoatExitTrigger, "Game.BoatExitTrigger")

class BoatEnterTrigger : public ResourceCollectorTrigger, public GetOnBoatHandler {
public:
    // The button's tap: boards the kept collector while it lives, else takes the button away.
    void GetOnBoat() override;

    // Puts the collector aboard, then lets the boat land at once where it touches a beach.
    void GetOnBoat(ResourceCollector& collector);

    const Engine::Ref<GetOnBoatButton>& Button() const { return _getOnBoatButton; }

    bool IsAdPending() const { return _adPending; }

    void SetParts(Engine::Ref<PlayerBoat> boat, Engine::Ref<BoatExitTrigger> exitTrigger) {
        _boat = std::move(boat);
        _exitTrigger = std::move(exitTrigger);
    }

    template <class Self = BoatEnterTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
            std::tuple{Field("_boat", &Self::_boat), Field("_exitTrigger", &Self::_exitTrigger)});
    }

protected:
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    virtual void ShowButton(ResourceCollector& collector);

private:
    void OnBoardingAdFinished(const Engine::Ref<ResourceCollector>& collector);
    void RemoveButton();

    Engine::Ref<PlayerBoat> _boat;
    Engine::Ref<BoatExitTrigger> _exitTrigger;
    Engine::Ref<GetOnBoatButton> _getOnBoatButton;
    Engine::Ref<ResourceCollector> _collector;
    bool _adPending = false;
};

RUNTIME_TYPE_NAME(BoatEnterTrigger, "Game.BoatEnterTrigger")

// The conversions of these components' fields compile once, in boat_triggers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BoatEnterTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BoatExitTrigger);

}  // namespace Game
