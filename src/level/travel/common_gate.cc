/*
 * Carries out the trips of the plain gates and of the event portal, and records a cave's
 * completion when its trigger is entered. CommonGate splits by direction: a way in leaves at once,
 * while a way out continues in the loot log's callback, possibly much later. The portal replaces
 * that logic entirely and does its own reporting before the shared two steps. Throughout, whatever
 * needs the hero or the old level's name must come before those steps, since they remove the hero
 * and store the new level.
 */
#include "level/travel/common_gate.h"

#include <utility>

#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "level/travel/level_reload_trigger.h"
#include "level/travel/travel_component_types.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/islands_area.h"
#include "save/production_area.h"
#include "save/timers_and_offers_area.h"
#include "world/location.h"
#include "world/player_triggers.h"

namespace Game {

namespace {

// Leaving an arena through its way out completes it: the next arena of the run's mode comes next.
void CompleteArenaOnExit() {
    const auto location = Location::Instance();
    const auto manager = GameManager::Instance();
    if (!location || !location->IsArena()) {
        return;
    }
    // Without a manager or a session the run counts as an ordinary one and advances the ordinary
    // index.
    const bool specialRaid = manager && manager->CurrentSession()
                             && manager->CurrentSession()->SessionParameters().EnemyLevelMode
                                    == EnemyLevelMode::SpecialRaid;
    const auto caves = CurrentSaveArea<CavesArea>();
    if (specialRaid) {
        // The addition saturates, so an index at the integer maximum stays there instead of
        // wrapping to a negative level.
        caves->SetSpecialArenaLevelIndex(Runtime::SafePlus(caves->SpecialArenaLevelIndex(), 1));
    } else {
        caves->SetArenaLevelIndex(Runtime::SafePlus(caves->ArenaLevelIndex(), 1));
    }
    CurrentSaveArea<ExperienceArea>()->IncrementCompletedArenaCount();
}

}  // namespace

void CommonGate::EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                             std::function<void()> entered) {
    if (!IsExit()) {
        BeginEnterToGate(player, position);
        BaseGate::EnterToGate(player, position, std::move(entered));
        return;
    }
    // The way out shows the level's loot log first; the hero entering again while it shows
    // starts no second trip.
    if (_leaving) {
        return;
    }
    // Set before the call because the log may answer before ShowLootLog returns; set afterwards,
    // it would overwrite the callback's reset and block this exit for good.
    _leaving = true;
    // The gate and the hero are held as Refs because either may be destroyed while the log shows,
    // and the position is copied because the caller's reference may have ended. The lambda is
    // mutable so that it can move `entered` out, which makes it good for one call.
    TravelServices::Current().ShowLootLog([self = Engine::Ref<CommonGate>::From(this),
                                           hero = Engine::Ref<PlayerCharacterTarget>::From(&player),
                                           position, entered = std::move(entered)]() mutable {
        if (!self) {
            return;
        }
        // Cleared before the hero is checked, so a hero lost while the log showed doesn't leave
        // the exit locked.
        self->_leaving = false;
        if (!hero) {
            return;
        }
        // Must precede the trip, while Location and the session still describe the arena being
        // left. If the gate or the hero is gone, the arena is not counted.
        CompleteArenaOnExit();
        self->BeginEnterToGate(*hero, position);
        self->BaseGate::EnterToGate(*hero, position, std::move(entered));
    });
}

void CommonEventGate::OnEnable() {
    CommonGate::OnEnable();
    const auto manager = GameManager::Instance();
    // Fetched on each enable, so the rebuild after a pause or a regained focus also picks up the
    // manager's current controller.
    _gameEventsController = manager ? manager->GameEventsController() : nullptr;
}

void CommonEventGate::EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                                  std::function<void()> entered) {
    if (_vfx) {
        // The effect needs the hero's position, so it is placed before BeginEnterToGate removes
        // the hero.
        _vfx->Transform().SetPosition(player.Transform().Position());
        _vfx->Play();
        TravelServices::Current().PlayEventUsePortal();
    }
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    const auto islands = CurrentSaveArea<IslandsArea>();
    save->TrackTraveledToTheIsland(TargetLevel());
    if (!islands->WasIslandOpenedOnMap(TargetLevel())) {
        islands->IslandWasOpenedOnMap(TargetLevel());
    }
    // Reported before the trip stores its target, so CurrentLevelName still names the level the
    // hero is leaving.
    TravelServices::Current().TrackUseEventPortal(
        GameManager::CurrentLevelName(), TargetLevel(),
        _gameEventsController ? _gameEventsController->ActiveEventId() : std::string());
    BeginEnterToGate(player, position);
    BaseGate::EnterToGate(player, position, std::move(entered));
}

void PrincessCaveCompleteGate::Awake() {
    // The trigger has to be assigned before Awake; with none there is no subscription. The handler
    // captures nothing and looks up the current save at the moment of entry.
    if (_trigger) {
        _entered = _trigger->Entered.Subscribe([] {
            if (const auto save = CurrentSaveArea<ProductionArea>()) {
                save->SetPrincessCaveCompleted(true);
            }
        });
    }
}

void PrincessCaveCompleteGate::OnDestroy() {
    _entered.Reset();
}

RUNTIME_RECORD_CONVERSIONS(CommonGate)
RUNTIME_RECORD_CONVERSIONS(CommonEventGate)
RUNTIME_RECORD_CONVERSIONS(PrincessCaveCompleteGate)

void RegisterCommonGateComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CommonGate>();
    ComponentTypes::Register<CommonEventGate>();
    ComponentTypes::Register<PrincessCaveCompleteGate>();
}

}  // namespace Game
