/*
 * Decides when the portal of one event is visible and where it takes the hero. OnEnable fetches
 * the events controller, hides the portal and then derives its state; later starts and completions
 * reach the same SetLevelTriggerActive through OnEventChanged. The save and _showActionStarted
 * decide there whether a camera focus introduces the portal, and the focus callbacks do the rest.
 * EnterToGate prefers a point on the level, then a teleport id, and with neither travels to the
 * event island.
 */
#include "level/travel/event_island_gate.h"

#include "game/play/game_manager.h"
#include "level/travel/level_reload_trigger.h"
#include "level/travel/teleport.h"
#include "level/travel/travel_component_types.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/timers_and_offers_area.h"
#include "world/player_triggers.h"

namespace Game {

const std::string& EventIslandGate::TargetLevel() const {
    // The result is stored in the member so that a reference can be returned. Each call overwrites
    // it, so a reference kept from before shows the new name, or an empty one without a
    // controller.
    _targetLevel =
        _gameEventsController ? _gameEventsController->GetActiveEventIslandName() : std::string();
    return _targetLevel;
}

bool EventIslandGate::IsValidEvent() const {
    // Compares ids alone; whether that event is running is IsEventActive's answer, so OnEnable
    // asks both.
    return _gameEventsController && _gameEventsController->ActiveEventId() == _eventId;
}

bool EventIslandGate::IsEventActive() const {
    return _gameEventsController && _gameEventsController->IsEventActive();
}

void EventIslandGate::Start() {
    // A point set in the scene wins over the search.
    if (!_shouldAutoFindEventPointOnLevel || _eventPointOnLevel) {
        return;
    }
    const auto point = Engine::Detail::FindComponent(
        Engine::Detail::MatchesOf<EventLevelGatePoint>(),
        [this](const Engine::Component& component) {
            const auto* each = dynamic_cast<const EventLevelGatePoint*>(&component);
            return each != nullptr && !each->IsDestroyed() && each->EventId() == _eventId;
        });
    if (point) {
        _eventPointOnLevel = point->SceneObject();
    }
}

void EventIslandGate::OnEnable() {
    Gate::OnEnable();
    const auto manager = GameManager::Instance();
    _gameEventsController = manager ? manager->GameEventsController() : nullptr;
    if (_gameEventsController) {
        // Both test the controller's running event, not the id that comes with the event.
        _eventStarted = _gameEventsController->EventStarted.Subscribe(
            [this](IGameEventsController&, const std::string&) { OnEventChanged(true); });
        _eventCompleted = _gameEventsController->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { OnEventChanged(false); });
    }
    // Hidden first, because the introduction branch of SetLevelTriggerActive shows nothing until
    // the camera has arrived.
    ShowPortal(false, false);
    SetLevelTriggerActive(IsValidEvent() && IsEventActive());
}

void EventIslandGate::OnDisable() {
    Gate::OnDisable();
    _eventStarted.Reset();
    _eventCompleted.Reset();
}

void EventIslandGate::OnEventChanged(bool started) {
    if (IsValidEvent()) {
        SetLevelTriggerActive(started);
    }
}

void EventIslandGate::SetLevelTriggerActive(bool active) {
    if (!active) {
        // _showActionStarted keeps its value here, so a portal that returns on the same gate does
        // not queue a second focus.
        ShowPortal(false, false);
        return;
    }
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    const auto locations = CurrentSaveArea<LocationArea>();
    // The focus may end after the level changed: its callbacks check the gate.
    const auto self = Engine::Ref<EventIslandGate>::From(this);
    if (save->IsEventPortalTutorialCompleted(_eventId)) {
        ShowPortal(true, false);
        // The portal is already visible, so the focus adds just the arrow, and an island visited
        // before needs neither.
        if (!_showActionStarted && !locations->LocationWasVisited(TargetLevel())) {
            _showActionStarted = true;
            TravelServices::Current().QueueFocusCamera(
                Transform(), 0, 2,
                [self] {
                    if (self) {
                        self->ShowArrow();
                    }
                },
                nullptr);
        }
    } else if (!_showActionStarted) {
        // Set before queueing, so another start while the focus is pending queues nothing more.
        _showActionStarted = true;
        // Copied, because the finishing callback records the tutorial even when the gate is gone
        // by then.
        const std::string eventId = _eventId;
        TravelServices::Current().QueueFocusCamera(
            Transform(), 0, 2,
            [self] {
                if (self) {
                    self->ShowPortal(true, true);
                    self->ShowArrow();
                }
            },
            [eventId] {
                if (const auto current = CurrentSaveArea<TimersAndOffersArea>()) {
                    current->SetEventPortalTutorialCompleted(eventId);
                }
            });
    }
}

void EventIslandGate::ShowPortal(bool value, bool animate) {
    if (!_trigger) {
        return;
    }
    _trigger->SceneObject()->SetActive(value);
    if (_gateMesh) {
        _gateMesh->SetActive(value);
    }
    if (value && animate && _gateAnimator) {
        _gateAnimator->SetTrigger("Show");
    }
}

void EventIslandGate::ShowArrow() {
    if (IsDestroyed() || _hintArrow) {
        return;
    }
    _hintArrow = HintArrow::CreateUnique(Transform(), {}, HintArrowType::Purple, 0);
}

void EventIslandGate::EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                                  std::function<void()> entered) {
    // A portal can still be visible when its event has just ended. Returning here also guarantees
    // that the controller used below is not null.
    if (!IsEventActive()) {
        return;
    }
    TravelServices& services = TravelServices::Current();
    if (_vfx) {
        _vfx->Transform().SetPosition(player.Transform().Position());
        _vfx->Play();
        services.PlayEventUsePortal();
    }
    // Tracked before the destination is chosen, so all three ways are counted.
    services.TrackUseEventPortal(GameManager::CurrentLevelName(), TargetLevel(),
                                 _gameEventsController->ActiveEventId());
    if (_eventPointOnLevel) {
        MoveWithAgent(player, _eventPointOnLevel->Transform().Position());
        // Placed after the move, so the effect appears where the hero arrives.
        PlayerServices::Current().CreateVfx(CustomVfxType::FxTeleportOut,
                                            player.Transform().Position(),
                                            Engine::Quaternion::Identity());
        if (entered) {
            entered();
        }
        // The hero stays on this level, so the trigger has to be released for the next use.
        StartRoutine(ClearEnteredLater());
    } else if (_targetTeleportId.empty()) {
        const auto save = CurrentSaveArea<TimersAndOffersArea>();
        const auto locations = CurrentSaveArea<LocationArea>();
        const auto islands = CurrentSaveArea<IslandsArea>();
        const std::string& island = TargetLevel();
        // Marking the island visited at departure also stops the focus and arrow on later portals
        // to it.
        if (!locations->GetIslandWasVisitedValue(island)) {
            locations->SetIslandWasVisitedValue(island, true);
        }
        if (!islands->WasIslandOpenedOnMap(island)) {
            islands->IslandWasOpenedOnMap(island);
        }
        save->TrackTraveledToTheIsland(island);
        BeginEnterToGate(player, position);
        // The qualified name calls the base version directly; an unqualified call would enter this
        // override again.
        BaseGate::EnterToGate(player, position, std::move(entered));
    } else {
        StartRoutine(ClearEnteredLater());
        services.TeleportPlayer(player, _targetTeleportId);
    }
}

Engine::Routine EventIslandGate::ClearEnteredLater() {
    co_yield Engine::WaitForSecondsRealtime{2};
    // The trigger may have gone during the wait, hence the test after it.
    if (_trigger) {
        _trigger->SetWasEntered(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(EventIslandGate)
RUNTIME_RECORD_CONVERSIONS(EventLevelGatePoint)

void RegisterEventIslandGateComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<EventIslandGate>();
    ComponentTypes::Register<EventLevelGatePoint>();
}

}  // namespace Game
