/*
 * Plays a character's talk when the hero enters its zone, then runs what the talk brings.
 * OnBeginInteraction opens the dialog, its closing callback calls Complete, and Complete records
 * the talk id in the save and calls TalkCompleted on the actions beside the trigger. The save's
 * record is the lasting state: IsTalked reads it to refuse another talk and to choose what Start
 * hides, while _talking covers just the time a dialog is open.
 */
#include "missions/quests/npc_talk_trigger.h"

#include <memory>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_services.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/location.h"

namespace Game {

void NPCTalkActivatorAction::TalkCompleted() {
    if (_objectToActivate) {
        _objectToActivate->SetActive(true);
    }
}

void NPCTalkDropResourcesAction::TalkCompleted() {
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        for (const ResourceSet& set : _resources) {
            static_cast<void>(
                save->AddResourceForPlayer(set.Type(), set.Count(), kPlacement, true));
        }
    }
    // The pickups only show the gift, so an action switched off just shows nothing.
    if (IsActiveAndEnabled()) {
        StartRoutine(ShowDrops());
    }
}

Engine::Routine NPCTalkDropResourcesAction::ShowDrops() {
    co_yield Engine::WaitForSeconds{_delay};
    // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
    Engine::WaitUntil wait{[] {
        return Location::WasPlayerSpawned();
    }};
    co_yield std::move(wait);
    // Looked up after both waits, so it is the instance current when the pickups fly, not the one
    // from when the talk closed.
    BuildingsServices& services = BuildingsServices::Current();
    for (const ResourceSet& set : _resources) {
        services.FlyCreditedPickupsToHero(set.Type(), set.Count(), kPlacement);
    }
}

bool NPCTalkTrigger::IsTalked() const {
    // Without a missions area the talk counts as not held.
    const auto save = CurrentSaveArea<MissionsArea>();
    return save && save->IsMissionActionCompleted(_talkId);
}

// One list is applied and the other left alone: with the talk recorded, _hideIfPerformed is
// switched off. The choice is not made again when a talk completes later in the visit.
void NPCTalkTrigger::Start() {
    for (const Engine::Ref<Engine::SceneObject>& object :
         IsTalked() ? _hideIfPerformed : _hideIfNotPerformed) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void NPCTalkTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    if (_talking || BuildingScreens::Current().AnyScreenOpen() || IsTalked()) {
        return;
    }
    std::vector<StartReverieMessage> lines =
        GameSettings::Get().MissionSettingsInternal().GetMissionNPCTalk(_talkId);
    if (lines.empty()) {
        Runtime::Console::LogError("Has no messages for " + _talkId + " mission dialog.");
        Complete();
        return;
    }
    // Set before the call, so even a dialog that closes within ShowDialog finds it true in the
    // callback.
    _talking = true;
    const std::weak_ptr<NPCTalkTrigger> weak = Engine::Ref<NPCTalkTrigger>::From(this).Shared();
    MissionServices::Current().ShowDialog(std::move(lines), [weak] {
        // The lock fails once the trigger is freed, IsDestroyed covers one destroyed but still
        // referenced, and _talking turns a second callback into a no-op.
        if (const auto self = weak.lock(); self && !self->IsDestroyed() && self->_talking) {
            self->_talking = false;
            self->Complete();
        }
    });
}

void NPCTalkTrigger::Complete() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save || save->IsMissionActionCompleted(_talkId)) {
        return;
    }
    // Recorded before the actions run, so a call to Complete from within one of them returns at
    // the check above.
    save->CompleteMissionAction(_talkId);
    // A copy, since an action may change the object's components.
    const std::vector<std::shared_ptr<Engine::Component>> components = SceneObject()->Components();
    for (const auto& component : components) {
        if (auto* action = dynamic_cast<NPCTalkAction*>(component.get())) {
            action->TalkCompleted();
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(NPCTalkTrigger)
RUNTIME_RECORD_CONVERSIONS(NPCTalkActivatorAction)
RUNTIME_RECORD_CONVERSIONS(NPCTalkDropResourcesAction)

void RegisterNpcTalkTriggerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<NPCTalkTrigger>();
    ComponentTypes::Register<NPCTalkActivatorAction>();
    ComponentTypes::Register<NPCTalkDropResourcesAction>();
}

}  // namespace Game
