/*
 * Answers the island services' questions about live events from the GameEventsController that the
 * GameManager holds, and carries that controller's events back to the services. Each question
 * fetches the controller afresh through IslandEventsController, so a replaced controller takes
 * effect at once, and without one the answers are empty, false or zero. In the other direction,
 * CreateGameEventsController hooks a listener to the manager, and whenever the manager's
 * controller changes, that listener moves the order stalls over, tells the gameplay values and
 * links the zones to event starts and completions.
 */
#include "bootstrap/island_animal_services.h"
#include "bootstrap/island_daily_mission_services.h"
#include "bootstrap/island_feedbacks.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_game_zone_services.h"
#include "bootstrap/island_gameplay_data_services.h"
#include "bootstrap/island_location_visit_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_order_stall_services.h"
#include "bootstrap/island_production_services.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_world_object_services.h"
#include "events/game_event_unlimited_orders.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "meta_screens/task_cards/task_card_screen.h"
#include "missions/story/missions_manager.h"
#include "save/game_events_data.h"
#include "settings/ai_enemy_type.h"
#include "settings/game_event_settings.h"

namespace Game {
namespace {

// Null when there is no manager, when it holds no controller, and also when its controller is of
// another class than GameEventsController. The shared pointer keeps the controller alive while the
// caller uses it, even if the manager lets go of it meanwhile.
std::shared_ptr<GameEventsController> IslandEventsController() {
    const auto manager = GameManager::Instance();
    return manager
               ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
               : nullptr;
}

// The running event's drops at an occasion of `source`; none without a controller.
std::vector<ResourceType> EventDrops(GameEventResourceSource source, int tier = -1,
                                     ResourceType linkedType = ResourceType::None,
                                     AIEnemyClass enemyClass = AIEnemyClass::None) {
    const auto controller = IslandEventsController();
    if (controller == nullptr) {
        return {};
    }
    // The controller may give no list at all; that becomes an empty one, the same answer as having
    // no controller.
    return controller->GetEventResources(source, tier, linkedType, enemyClass)
        .value_or(std::vector<ResourceType>());
}

// The controller's changes reach the gameplay values and the order stalls, which sit below it.
void FollowControllerChanges(GameManager& manager) {
    (void)manager.GameEventsControllerChanged.Add(
        [](const std::shared_ptr<IGameEventsController>& changed) {
            // Services of another kind, or none, are passed over. Follow is called for a null
            // controller too, which is how the stalls let go of the old one, so this has to stay
            // ahead of the null check below.
            if (const auto stalls = std::dynamic_pointer_cast<IslandOrderStallServices>(
                    OrderStallServices::Shared())) {
                stalls->Follow(std::dynamic_pointer_cast<GameEventsController>(changed));
            }
            // Also raised with null, so listeners learn that the controller is gone. They get a
            // plain pointer that owns nothing, and by then the stalls have already moved to the
            // new controller.
            GameplayDataServices::Current().GameEventsControllerChanged().Raise(changed.get());
            if (changed == nullptr) {
                return;
            }
            // The zones' event spawn points fill as an event starts and empty as it completes.
            (void)changed->EventStarted.Add([](IGameEventsController&, const std::string&) {
                // The zones' services are looked up when the event fires rather than captured, so
                // services set after the controller still hear it.
                IslandZoneServices::Current().GameEventStarted.Raise();
            });
            (void)changed->EventCompleted.Add([](IGameEventsController&, const std::string&) {
                IslandZoneServices::Current().GameEventCompleted.Raise();
            });
        });
}

}  // namespace

// The listener is hooked before the controller exists, so the manager's later
// SetGameEventsController is heard for this first controller as well. Each call adds one more
// listener, so a second call on the same manager would have every change handled twice.
std::shared_ptr<IGameEventsController>
IslandGameManagerServices::CreateGameEventsController(GameManager& manager) {
    FollowControllerChanges(manager);
    const auto missions = MissionsManager::Instance();
    // The story missions may not exist yet; the controller is then created with a null pointer for
    // them.
    return GameEventsController::Create(manager, missions ? missions.Get() : nullptr);
}

// Hands out the manager's controller whatever its class, without the cast of
// IslandEventsController. The pointer owns nothing and is good only while something else, such as
// the manager, holds the controller.
IGameEventsController* IslandGameplayDataServices::GameEventsController() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GameEventsController().get() : nullptr;
}

// True says only that a controller is there; ActiveEvent can still be empty when no event is
// running.
bool IslandOrderStallServices::HasGameEventsController() {
    return IslandEventsController() != nullptr;
}

// A snapshot built on each call, so a caller must ask again after a change. For an event with
// three pass levels of ten points each, 15 points give passLevel 1 and maxPassLevel 3;
// premiumLevel is -1 before the premium is bought and 0 after.
std::optional<OrderStallEvent> IslandOrderStallServices::ActiveEvent() {
    const auto controller = IslandEventsController();
    if (controller == nullptr || controller->GetActiveGameEvent() == nullptr) {
        return std::nullopt;
    }
    OrderStallEvent event;
    event.id = controller->ActiveEventId();
    event.premiumLevel = controller->GetActiveEventPremiumLevel();
    // Missing event settings, or missing pass settings below, leave the matching fields at the
    // defaults of OrderStallEvent; the event is still reported.
    if (const GameEventSettings* settings = controller->GetGameEventSettings(event.id)) {
        event.premiumXpMultiplier = settings->PremiumXpMultiplier();
    }
    if (const GameEventPassSettings* pass = controller->GetActiveEventPassSettings()) {
        event.passPointsResource = pass->_passPointsResource;
        event.passPointsFromOrders = pass->_isGetPassPointsOnUnlimitedStageUnlockable;
    }
    event.passLevel = controller->GetActiveEventCurrentPassLevel();
    event.maxPassLevel = controller->GetActiveEventMaxPassLevel();
    return event;
}

bool IslandOrderStallServices::IsStoreScreenActive() {
    const auto controller = IslandEventsController();
    return controller != nullptr && controller->IsStoreScreenActive();
}

void IslandOrderStallServices::AddActiveEventPassPoints(int points) {
    if (const auto controller = IslandEventsController()) {
        controller->AddActiveEventPassPoints(points);
    }
}

// Looks up the record by the id given, which need not be the running event's. An id without a
// record gives nullopt, as does having no controller.
std::optional<Runtime::DateTime>
IslandOrderStallServices::EventRefreshTime(const std::string& eventId) {
    const auto controller = IslandEventsController();
    const std::shared_ptr<GameEvent> record =
        controller != nullptr ? controller->GetEventData(eventId) : nullptr;
    return record != nullptr ? std::optional(record->RefreshDateTime) : std::nullopt;
}

// Drops every subscription to the previous controller before making new ones, so two controllers
// never feed the stalls at once. With null it stops after the dropping, and the stalls' events
// fall silent.
void IslandOrderStallServices::Follow(const std::shared_ptr<GameEventsController>& controller) {
    _premiumPurchased.Reset();
    _passLevelChanged.Reset();
    _eventsUpdated.Reset();
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _premiumUpgraded.Reset();
    _rewardTakenOnList.Reset();
    if (controller == nullptr) {
        return;
    }
    // This event is static to the task screen and does not belong to the controller, so the
    // handler holds a weak pointer: a shared one would keep the controller alive for as long as
    // the subscription lasts.
    _rewardTakenOnList = TaskCardScreen::MissionTaskCardClickedOnScreen().Subscribe(
        [weak = std::weak_ptr(controller)](TaskCardScreenButton&) {
            if (const std::shared_ptr<GameEventsController> events = weak.lock()) {
                events->UnlimitedOrders().Refresh();
            }
        });
    _premiumPurchased =
        controller->PremiumPurchased.Subscribe([this] { PremiumPurchased.Raise(); });
    // The new level is not passed on; a listener that needs it reads passLevel from ActiveEvent.
    _passLevelChanged = controller->PassLevelChanged.Subscribe(
        [this](IGameEventsController&, int) { PassLevelChanged.Raise(); });
    _eventsUpdated = controller->EventsUpdated.Subscribe([this] { EventsUpdated.Raise(); });
    // The plain pointer is enough because the handler runs only when this same controller raises
    // its event. A shared pointer would make the controller own itself through its own handler.
    _eventStarted = controller->EventStarted.Subscribe(
        [this, events = controller.get()](IGameEventsController&, const std::string&) {
            FollowRunningEvent(*events);
        });
    // The finished event's record may outlive the event, so its upgrades are cut off here rather
    // than left to reach the stalls.
    _eventCompleted = controller->EventCompleted.Subscribe(
        [this](IGameEventsController&, const std::string&) { _premiumUpgraded.Reset(); });
    // An event may already be running when the controller is set, with no further EventStarted to
    // come for it, so its record is followed right away.
    FollowRunningEvent(*controller);
}

std::optional<ResourceType> IslandMissionServices::ActiveEventLotteryResource() {
    const auto controller = IslandEventsController();
    const GameEventSettings* settings = controller != nullptr && controller->IsEventActive()
                                            ? controller->GetActiveGameEventSettings()
                                            : nullptr;
    // The resource is passed on as the settings have it, so a value of None comes back as a filled
    // optional, distinct from nullopt for no active event.
    return settings != nullptr ? std::optional(settings->LotterySettings()._lotteryResource)
                               : std::nullopt;
}

std::optional<ActiveGameEventInfo> IslandMissionServices::ActiveGameEvent() {
    const auto controller = IslandEventsController();
    if (controller == nullptr || !controller->IsEventActive()) {
        return std::nullopt;
    }
    // The island name may be an empty string here, whereas ActiveGameEventIsland turns an empty
    // name into nullopt.
    return ActiveGameEventInfo{controller->ActiveEventId(), controller->GetActiveEventIslandName()};
}

// Maps the hint type in the running event's settings to a screen: InfoScreen opens the info
// screen, OfferScreen the main screen on its Pass page, or on MegaPass with the triple pass
// enabled, and DailyMissions the main screen on Quests. Any other type opens nothing.
void IslandMissionServices::ShowActiveGameEventHint() {
    const auto controller = IslandEventsController();
    const GameEventSettings* settings = controller != nullptr && controller->IsEventActive()
                                            ? controller->GetActiveGameEventSettings()
                                            : nullptr;
    // Settings are null whenever the controller is, so this one check also covers the uses of
    // `controller` below.
    if (settings == nullptr) {
        return;
    }
    const GameEventResourcesHintType hint = settings->NotEnoughHintType();
    if (hint == GameEventResourcesHintType::InfoScreen) {
        controller->OpenEventInfoScreen();
        return;
    }
    std::optional<GameEventScreenSectionType> section;
    if (hint == GameEventResourcesHintType::OfferScreen) {
        section = controller->IsTriplePassEnabled() ? GameEventScreenSectionType::MegaPass
                                                    : GameEventScreenSectionType::Pass;
    } else if (hint == GameEventResourcesHintType::DailyMissions) {
        section = GameEventScreenSectionType::Quests;
    } else {
        // Leaving here keeps the main screen from opening without a page for hint types that name
        // no screen.
        return;
    }
    (void)controller->OpenEventScreen(false, false, false, section, "", nullptr, nullptr);
}

// Premium upgrades are raised by the event's own record, not by the controller, so the
// subscription has to move each time another event starts. The reset comes first so that nothing
// stays tied to the old record when no event is running.
void IslandOrderStallServices::FollowRunningEvent(GameEventsController& controller) {
    _premiumUpgraded.Reset();
    if (const std::shared_ptr<GameEvent> record = controller.GetActiveGameEvent()) {
        _premiumUpgraded = record->PremiumUpgraded.Subscribe(
            [this](std::int32_t level) { PremiumUpgraded.Raise(level); });
    }
}

// Returns the controller's active id without asking IsEventActive, unlike the zones' method of the
// same name, which gives an empty string for an event that is not active.
std::string IslandSaveServices::ActiveGameEventId() const {
    const auto controller = IslandEventsController();
    return controller ? controller->ActiveEventId() : std::string();
}

double IslandSaveServices::ActiveGameEventMinutesLeft() const {
    const auto controller = IslandEventsController();
    // An empty id means there is no event to time, so the answer is 0 and the controller is not
    // asked.
    return controller && !controller->ActiveEventId().empty()
               ? static_cast<double>(controller->GetTimeToEventEndInMinutes())
               : 0;
}

std::vector<ResourceType>
IslandProductionServices::GetEmitterEventResources(ResourceType linkedType) {
    return EventDrops(GameEventResourceSource::ResourceEmitter, -1, linkedType);
}

std::vector<ResourceType>
IslandProductionServices::GetPickupEventResources(ResourceType pickupType) {
    // The pickup's own type goes in as the linked type, after -1, the same tier EventDrops uses by
    // default.
    return EventDrops(GameEventResourceSource::Resource, -1, pickupType);
}

// The world's pass bridges feed the running event's pass.
std::optional<std::string> IslandProductionServices::ActiveGameEventId() {
    const auto controller = IslandEventsController();
    return controller && controller->IsEventActive()
               ? std::optional<std::string>(controller->ActiveEventId())
               : std::nullopt;
}

std::optional<std::string> IslandProductionServices::ActiveGameEventIsland() {
    const auto controller = IslandEventsController();
    std::string island = controller ? controller->GetActiveEventIslandName() : std::string();
    // The condition is evaluated before either result, so the name is moved only once it is known
    // not to be empty.
    return island.empty() ? std::nullopt : std::optional<std::string>(std::move(island));
}

void IslandProductionServices::AddGameEventPassPoints(int points) {
    if (const auto controller = IslandEventsController()) {
        controller->AddActiveEventPassPoints(points);
    }
}

void IslandProductionServices::InvokeGameEventPassLevelChanged() {
    if (const auto controller = IslandEventsController()) {
        controller->InvokePassLevelChanged();
    }
}

std::optional<std::string> IslandDailyMissionServices::ActiveEventMinePassId() {
    const auto controller = IslandEventsController();
    return controller ? controller->ActiveEventMinePassId() : std::nullopt;
}

std::vector<ResourceType> IslandAnimalServices::GetHuntEventResources() {
    return EventDrops(GameEventResourceSource::Hunt);
}

// A boss asks with the boss source and without its class.
std::vector<ResourceType> IslandDropServices::GetEnemyEventResources(AIEnemyClass enemyClass) {
    // For example, a boss asks with EnemyBoss and class None, while any other class asks with
    // Enemy and that class. The -1 and None in between are the defaults, spelled out to reach the
    // last parameter.
    return enemyClass == AIEnemyClass::Boss
               ? EventDrops(GameEventResourceSource::EnemyBoss)
               : EventDrops(GameEventResourceSource::Enemy, -1, ResourceType::None, enemyClass);
}

std::vector<ResourceType> IslandWorldObjectServices::PortTradeEventResources() {
    std::vector<ResourceType> resources;
    if (const auto controller = IslandEventsController()) {
        // The controller reports its reward types one at a time to the callback, which collects
        // them. It captures a local by reference, so it must not be kept or run after this call.
        controller->AddActiveEventRewards([&](ResourceType type) { resources.push_back(type); });
    }
    return resources;
}

bool IslandWorldObjectServices::IsPastEventResource(ResourceType type) {
    bool past = false;
    if (const auto controller = IslandEventsController()) {
        // The callback removes nothing; it only compares each type reported with the one asked
        // for. Because of `|=`, a match stays true whatever types follow, and no reported types at
        // all leave it false.
        controller->RemoveInactiveEventRewards([&](ResourceType other) { past |= other == type; });
    }
    return past;
}

std::optional<LiveEventMusic> IslandLocationVisitServices::ActiveEventMusic() {
    const auto controller = IslandEventsController();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ActiveEventViewContent() : Engine::Ref<GameEventViewContent>();
    // There is no content without a controller, nor for an event that needs no downloaded looks,
    // so such an event adds no music.
    if (!content) {
        return std::nullopt;
    }
    return LiveEventMusic{.locationsToPlayMusic = content->LocationsToPlayMusic(),
                          .music = content->Music(),
                          .firstTrackMode = static_cast<int>(content->FirstTrackMode()),
                          .loopFirstTrackOnEventStart = content->LoopFirstTrackOnEventStart()};
}

std::string IslandGameZoneServices::ActiveGameEventId() {
    const auto controller = IslandEventsController();
    return controller && controller->IsEventActive() ? controller->ActiveEventId() : std::string();
}

std::optional<GameEventSpawnCondition> IslandGameZoneServices::GetSpawnPointCondition(int tier) {
    const auto controller = IslandEventsController();
    if (controller == nullptr) {
        return std::nullopt;
    }
    const GameEventResourceCondition* condition =
        controller->GetEventResourceCondition(tier, GameEventResourceSource::SpawnPoint);
    GameEventResourceConditionData* data =
        controller->GetEventResourceConditionData(tier, GameEventResourceSource::SpawnPoint);
    // The condition decides whether there is an answer: without one the result is nullopt, even if
    // condition data was found.
    if (condition == nullptr) {
        return std::nullopt;
    }
    // The container pointer is null when the tier has no condition data yet, so it must be checked
    // before use. Otherwise it refers to storage owned elsewhere, and writing through it changes
    // the original, not a copy.
    return GameEventSpawnCondition{condition->Cooldown(),
                                   data != nullptr ? &data->UpdateContainer() : nullptr};
}

// The tier picks the drops here, while the other sources leave it at -1.
std::vector<ResourceType> IslandGameZoneServices::GetSpawnPointEventResources(int tier) {
    return EventDrops(GameEventResourceSource::SpawnPoint, tier);
}

}  // namespace Game
