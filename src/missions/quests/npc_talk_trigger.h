#pragma once

// A one-time story talk of an island character: the first time the hero walks into the zone around
// it, the story dialog shows the talk's lines from the mission settings; when it closes, the talk
// is recorded in the save among the completed mission actions ("_missionActions") and the talk
// actions on the same object run once. A talk is held once per save; it waits while any screen is
// open, and one without lines is logged and completed without a dialog, so its actions still run.
//
// Objects can be hidden at level start by whether the talk was held, so the island looks right
// before and after it; an activator action shows what the talk brings in the same visit.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/npc_talk_trigger_base.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// What a talk does once it was held; the trigger on the same object calls it.
class NPCTalkAction : public Engine::Behaviour {
public:
    virtual void TalkCompleted() = 0;
};

RUNTIME_TYPE_NAME(NPCTalkAction, "Game.NPCTalkAction")

class NPCTalkActivatorAction final : public NPCTalkAction {
public:
    void TalkCompleted() override;

    template <class Self = NPCTalkActivatorAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_objectToActivate", &Self::_objectToActivate)};
    }

private:
    Engine::Ref<Engine::SceneObject> _objectToActivate;
};

RUNTIME_TYPE_NAME(NPCTalkActivatorAction, "Game.NPCTalkActivatorAction")

// The talk's gift: credited to the player's storages when the talk completes (placement
// "conversation"), so leaving the island before the pickups arrive loses nothing; after `_delay`
// seconds, once the hero is on the island, pickups that only show the gift fly to the hero.
class NPCTalkDropResourcesAction final : public NPCTalkAction {
public:
    static constexpr const char* kPlacement = "conversation";

    void TalkCompleted() override;

    template <class Self = NPCTalkDropResourcesAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &Self::_resources), Field("_delay", &Self::_delay)};
    }

private:
    Engine::Routine ShowDrops();

    std::vector<ResourceSet> _resources;
    float _delay = 1.5f;
};

RUNTIME_TYPE_NAME(NPCTalkDropResourcesAction, "Game.NPCTalkDropResourcesAction")

class NPCTalkTrigger final : public NPCTalkTriggerBase {
public:
    const std::string& TalkId() const { return _talkId; }

    // The save lists the talk among its completed mission actions.
    bool IsTalked() const override;

    template <class Self = NPCTalkTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_talkId", &Self::_talkId),
                          Field("_hideIfPerformed", &Self::_hideIfPerformed),
                          Field("_hideIfNotPerformed", &Self::_hideIfNotPerformed)};
    }

protected:
    void Start() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;

private:
    // Records the talk, then runs the actions; a talk already recorded runs nothing again.
    void Complete();

    std::string _talkId;
    std::vector<Engine::Ref<Engine::SceneObject>> _hideIfPerformed;
    std::vector<Engine::Ref<Engine::SceneObject>> _hideIfNotPerformed;
    // The dialog is open: another entry meanwhile opens no second one.
    bool _talking = false;
};

RUNTIME_TYPE_NAME(NPCTalkTrigger, "Game.NPCTalkTrigger")

// The conversions of these components' fields compile once, in npc_talk_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NPCTalkTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NPCTalkActivatorAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NPCTalkDropResourcesAction);

}  // namespace Game
