/*
 * Gives the earlier intro levels their scripts by overriding the base script's routine. Most run a
 * timed camera focus on a target, and where an octopus group is linked, its walk is started beside
 * or during that focus. The second level is driven by a zone event instead, subscribed in Awake
 * and released in OnDestroy.
 */
#include "missions/scripts/intro_scripts.h"

#include <functional>
#include <string>
#include <utility>

#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

Engine::Routine Intro1Script::ScriptRoutine() {
    // Without a current save the grant is skipped and the scene still plays.
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->AddResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood,
                          kStartWood, kPlacement);
    }
    if (_octopulusWithEscort) {
        _octopulusWithEscort->Go();
    }
    co_yield FocusTargetRoutine(_target, kFocusSeconds);
}

void Intro2Script::Awake() {
    if (_actionTrigger) {
        _triggered = _actionTrigger->Triggered.Subscribe(this, &Intro2Script::OnTriggered);
    }
}

void Intro2Script::OnDestroy() {
    // Dropped before the base cleans up, so the zone can't call into a half-destroyed script.
    _triggered.Reset();
    BaseIntroScript::OnDestroy();
}

Engine::Routine Intro2Script::ScriptRoutine() {
    // Nothing is shown at the start; the yield makes this a coroutine that ends after a frame.
    co_yield nullptr;
}

void Intro2Script::OnTriggered(PlayerCharacterTarget&) {
    if (_octopulusWithPrincess) {
        _octopulusWithPrincess->Go();
    }
    // Go has already returned by now, so the walk and the focus run together.
    StartRoutine(FocusTargetRoutine(_target, kFocusSeconds));
}

Engine::Routine TargetIntroScript::ScriptRoutine() {
    co_yield FocusTargetRoutine(_target, kFocusSeconds);
}

Engine::Routine Intro4ExitScript::ScriptRoutine() {
    // The callback holds its own copy of the reference, not the script, and checks it when it
    // runs.
    const Engine::Ref<IntroNPCOctopulusWithPrincess> group = _octopulusWithPrincess;
    std::function<void()> walk = [group] {
        if (group) {
            group->Go();
        }
    };
    co_yield FocusTargetRoutine(_target, kFocusSeconds, std::move(walk));
}

RUNTIME_RECORD_CONVERSIONS(Intro1Script)
RUNTIME_RECORD_CONVERSIONS(Intro2Script)
RUNTIME_RECORD_CONVERSIONS(Intro3Script)
RUNTIME_RECORD_CONVERSIONS(Intro4EnteringScript)
RUNTIME_RECORD_CONVERSIONS(Intro4RoomScript)
RUNTIME_RECORD_CONVERSIONS(Intro4ExitScript)

void RegisterIntroScriptsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Intro1Script>();
    ComponentTypes::Register<Intro2Script>();
    ComponentTypes::Register<Intro3Script>();
    ComponentTypes::Register<Intro4EnteringScript>();
    ComponentTypes::Register<Intro4RoomScript>();
    ComponentTypes::Register<Intro4ExitScript>();
}

}  // namespace Game
