#pragma once

// The swimming hero's fishing target: fishing places reach the hero through it while it swims at
// the surface. It sits on the hero's fishing-trigger object, which the hero shows only in the
// walking state Fisher, so it is enabled exactly then. While enabled its fishing power follows
// the fishing rod's gameplay value; switched off it raises Disabled, so the places it was in let
// it go.

#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/base_fishing_target.h"

namespace Game {

class PlayerFisher final : public BaseFishingTarget {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Runtime::ScopedSubscription _fishingPower;
    bool _subscribed = false;
};

RUNTIME_TYPE_NAME(PlayerFisher, "Game.PlayerFisher");

// The conversions of PlayerFisher's fields compile once, in player_fisher.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerFisher);

}  // namespace Game
