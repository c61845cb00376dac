#pragma once

// The fishing side of what fishing places reach (the hero's boat, later the swimming hero): a
// seated fisher figure with its animator and tools, the fishing power (the fishing rod's gameplay
// value, whole levels) and the begin and end of fishing. With a power above 0 beginning takes up
// the rod and ending puts the tools away; without a rod neither changes anything. Fishing places
// track it as a zone target and count in InteractionCounter how many of them it is inside.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "player/character_tool.h"
// What the tool controller's stored fields name, for the records that hold this target.
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "world/behaviour_trigger.h"

namespace Game {

class BaseFishingTarget : public TrackableBehaviour {
public:
    int FishingPower() const { return _fishingPower; }

    // The rod's level: the value truncated, saturated at the int range, NaN as no rod.
    void FishingToolUpdated(float value);

    bool FishingStarted() const { return _fishingStarted; }

    int InteractionCounter() const { return _interactionCounter; }

    void SetInteractionCounter(int value) { _interactionCounter = value; }

    void BeginFishing();
    virtual void EndFishing();

    const Engine::Ref<CharacterAnimator>& FisherAnimator() const { return _fisherAnimator; }

    const Engine::Ref<CharacterToolController>& ToolController() const { return _toolController; }

    void SetFisherParts(Engine::Ref<CharacterAnimator> animator,
                        Engine::Ref<CharacterToolController> tools) {
        _fisherAnimator = std::move(animator);
        _toolController = std::move(tools);
    }

    template <class Self = BaseFishingTarget>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fisherAnimator", &Self::_fisherAnimator),
                          Field("_toolController", &Self::_toolController)};
    }

private:
    Engine::Ref<CharacterAnimator> _fisherAnimator;
    Engine::Ref<CharacterToolController> _toolController;
    int _fishingPower = 0;
    bool _fishingStarted = false;
    int _interactionCounter = 0;
};

RUNTIME_TYPE_NAME(BaseFishingTarget, "Game.BaseFishingTarget");

// The conversions of BaseFishingTarget's fields compile once, in base_fishing_target.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BaseFishingTarget);

}  // namespace Game
