/*
 * Answers what the missions ask of the island by passing each request to the object that can serve
 * it: the HUD's cards, the session, the camera, the world queries, the screens or the level. These
 * objects are looked up anew at each call, and where a lookup is tested and finds nothing, the
 * call does nothing or gives a neutral answer. The state kept between calls is the list of
 * automatic claims, one for each card's data. A claim listens to its data until the card is
 * performed, then sets a timer that takes the reward. Removing the card destroys its claim, which
 * also disarms a timer already set.
 */
#include "bootstrap/island_mission_services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bootstrap/island_quarry_tutorial_objects.h"
#include "bootstrap/island_service_helpers.h"
#include "bootstrap/island_world_queries.h"
#include "buildings/upgrade_home_screen.h"
#include "buildings/upgrade_screen.h"
#include "cosmetics/home/home_room_set.h"
#include "game/play/game_session.h"
#include "game/play/service_configuration_helpers.h"
#include "island_screens/harbour_resource_info_screen.h"
#include "island_screens/resources_hint_screen.h"
#include "level/objects/resource.h"
#include "level/offers/offer_resource.h"
#include "level/travel/event_island_gate.h"
#include "level/travel/visit_event_island_tutorial_trigger.h"
#include "level/zones/island_zone_services.h"
#include "level/zones/settlement_workers_handler.h"
#include "liveops/game_lock/game_lock_service.h"
#include "meta_screens/story/start_reverie_screen.h"
#include "meta_screens/task_cards/show_available_quests_action.h"
#include "meta_screens/task_cards/task_card_intro.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "missions/guidance/not_enough.h"
#include "missions/quests/quest_info_screen.h"
#include "missions/quests/quest_screen_view.h"
#include "missions/scripts/house_worker.h"
#include "missions/story/rescue_princess_mission_set.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/main_thread_context.h"
#include "production/resource_sets_receiver.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Always the house's current worker, so a worker swapped meanwhile is followed.
class SettlementHouseWorker final : public HouseWorker {
public:
    // Takes the house and not its worker, so the object can be made while the house has no worker
    // and starts answering once one is there.
    explicit SettlementHouseWorker(Engine::Ref<SettlementWorkersHandler> house)
        : _house(std::move(house)) {}

    bool HasWorker() const override { return Worker() != nullptr; }

    // Without a worker this gives the zero vector, which is also a valid place, so a caller has to
    // ask HasWorker to tell the two apart.
    Engine::Vector3 Position() const override {
        const auto worker = Worker();
        return worker ? worker->Position() : Engine::Vector3::Zero();
    }

    // The total is read from the save under the worker's entity id, not from the worker itself. A
    // missing worker and a missing save area both count as 0, the same answer as an empty bag.
    int CarriedTotal() const override {
        const auto worker = Worker();
        const auto save = CurrentSaveArea<ResourceStorageArea>();
        return worker && save ? save->GetResourcesTotal(worker->EntityId()) : 0;
    }

    // A missing worker or save area reads as "not full", so waiting for a full bag simply goes on
    // until both are there.
    bool IsBagFull() const override {
        const auto worker = Worker();
        const auto save = CurrentSaveArea<ResourceStorageArea>();
        return worker && save && save->IsStorageFull(worker->EntityId());
    }

private:
    // Looked up again at each question and not stored. Each method above takes the result into a
    // local once, so its test and its use concern the same worker.
    std::shared_ptr<ISettlementWorker> Worker() const {
        return _house ? _house->ResourceCollector() : nullptr;
    }

    Engine::Ref<SettlementWorkersHandler> _house;
};

constexpr const char* kQuestRewardPlacement = "quest";
constexpr float kQuestRewardPeriod = 0.1f;
constexpr int kQuestRewardPickups = 5;
// The size of the island's receiver zones.
constexpr Engine::Vector3 kQuestReceiverZone{3, 2, 3};

// A coroutine that takes both arguments by value: its frame outlives the call that starts it, so
// references to the caller's position or reward could dangle by the time a later set is dropped.
Engine::Routine DropCreditedResources(Engine::Vector3 position,
                                      std::vector<ResourceSet> resources) {
    // AlreadyCredited is what marks the pickups as resources the save already holds. Without it
    // the reward could be counted a second time when they are collected.
    constexpr auto kBehaviour = ResourceBehaviourType::DontWaste
                                | ResourceBehaviourType::DontDestroy
                                | ResourceBehaviourType::AlreadyCredited;
    // Each set is yielded by itself, so a reward of two sets resumes this loop once between them,
    // and a reward of none ends at once.
    for (const ResourceSet& set : resources) {
        co_yield Resource::CreateDistributedSet(set.Type(), position, set.Count(), kBehaviour,
                                                kQuestRewardPlacement, kQuestRewardPeriod,
                                                kQuestRewardPickups, {}, {});
    }
}

}  // namespace

// Null means that the object has no settlement house on it. A house that merely lacks a worker
// still gets an object, whose HasWorker is false.
std::shared_ptr<HouseWorker> IslandMissionServices::FindHouseWorker(Engine::SceneObject& house) {
    Engine::Ref<SettlementWorkersHandler> handler = house.GetComponent<SettlementWorkersHandler>();
    return handler ? std::make_shared<SettlementHouseWorker>(std::move(handler)) : nullptr;
}

// Claims a performed card's reward once, `delay` after the change that performed it.
class IslandMissionServices::AutomaticClaim final : public TaskCardListener {
public:
    // Registers this object's address with the data, which is why the class cannot be copied and
    // why the service keeps each claim behind a unique_ptr: the vector may grow without moving the
    // claim.
    explicit AutomaticClaim(std::shared_ptr<TaskCardData> data) : _data(std::move(data)) {
        _data->AddTaskCard(*this);
    }

    AutomaticClaim(const AutomaticClaim&) = delete;
    AutomaticClaim& operator=(const AutomaticClaim&) = delete;

    // Leaves the listener list before the object goes away, so the data keeps no dangling
    // reference, and clears the flag that a timer still pending will read.
    ~AutomaticClaim() {
        _data->RemoveTaskCard(*this);
        *_kept = false;
    }

    const TaskCardData& Data() const { return *_data; }

    // The claim depends on the card's state alone, so value and time changes are ignored.
    void UpdateValue(int) override {}

    void SetTimeContainer(const std::shared_ptr<const Loomwork::Timer::ITimeContainer>&) override {}

    // Runs on each state change and once by hand from AddTaskCardData. The early return changes
    // nothing, so a card that is not yet performed, or has no reward action yet, is examined again
    // at the next update.
    void UpdateState(float delay, TaskCardData&) override {
        if (_scheduled || _data->TaskCardState != TaskCardStateType::Performed
            || !_data->IsAutoGetReward || !_data->GetRewardAction) {
            return;
        }
        // Set before the timer is made and never reset, so further updates of a performed card
        // cannot schedule a second claim.
        _scheduled = true;
        // The delay is in seconds and the clock in nanoseconds: 0.5 gives 500000000 added to the
        // present time. A negative delay is raised to 0 and falls due at once.
        const auto due = Runtime::Clock::MonotonicNanoseconds()
                         + static_cast<std::int64_t>(std::llround(std::max(delay, 0.0f) * 1e9));
        // The timer does not capture `this`, since the claim may be destroyed before it fires. The
        // weak pointer avoids prolonging the data's life, and the shared flag covers data that is
        // still held elsewhere after its card was removed here.
        Runtime::MainThreadContext::AddTimer(
            due, [weak = std::weak_ptr<TaskCardData>(_data), kept = _kept] {
                // The strong pointer keeps the data alive during the reward action, even if that
                // action removes the card and with it the claim's own pointer.
                const std::shared_ptr<TaskCardData> claimed = weak.lock();
                if (claimed && *kept) {
                    claimed->GetRewardAction([] {});
                }
            });
    }

private:
    // Shared ownership, so the data lives at least as long as the claim listening to it.
    std::shared_ptr<TaskCardData> _data;
    bool _scheduled = false;
    // Shared with the claim's timer: false once the card is removed.
    std::shared_ptr<bool> _kept = std::make_shared<bool>(true);
};

// Defaulted here and not in the header because AutomaticClaim is complete only in this file, and
// destroying the vector of unique_ptrs needs the complete type.
IslandMissionServices::IslandMissionServices() = default;
IslandMissionServices::~IslandMissionServices() = default;

// The claim is set up before the panel is looked up, so a reward is claimed even with no panel
// loaded. Adding the same data twice makes one claim, though the panel is still told both times.
// Data is compared by address, so two equal but separate objects get a claim each.
void IslandMissionServices::AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) {
    if (data && std::none_of(_claims.begin(), _claims.end(), [&](const auto& claim) {
            return &claim->Data() == data.get();
        })) {
        // The reference is to the claim on the heap, not to the vector's slot.
        AutomaticClaim& claim = *_claims.emplace_back(std::make_unique<AutomaticClaim>(data));
        // A card that arrives performed (its task was done before it started) claims as well.
        claim.UpdateState(0, *data);
    }
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->AddTaskCardData(data, start);
    }
}

// Goes by type and mission id, not by address, so it drops every claim that matches both. A claim
// whose timer is still pending is dropped too, and its reward is then not taken from here.
void IslandMissionServices::RemoveTaskCardData(TaskCardType type, const std::string& missionId) {
    std::erase_if(_claims, [&](const std::unique_ptr<AutomaticClaim>& claim) {
        return claim->Data().Type == type && claim->Data().MissionId == missionId;
    });
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->RemoveTaskCardData(type, missionId);
    }
}

// Tells whether the panel exists, not whether it holds a card.
bool IslandMissionServices::HasTaskCards() const {
    return static_cast<bool>(TaskCardsHandler::Instance());
}

void IslandMissionServices::ShowTaskCards() {
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->Show();
    }
}

void IslandMissionServices::HideTaskCards() {
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->Hide();
    }
}

void IslandMissionServices::FocusOnAdditionalTaskCard() {
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->FocusOnAdditionalTaskCard();
    }
}

void IslandMissionServices::InitializeIntroTaskCard(const TaskCardIntroData& data) {
    if (const auto& card = TaskCardIntro::Instance()) {
        card->Initialize(data);
    }
}

void IslandMissionServices::ShowIntroTaskCard(float delay) {
    if (const auto& card = TaskCardIntro::Instance()) {
        card->ShowCard(delay);
    }
}

// Only the messages are set; the other dialog parameters keep their defaults.
void IslandMissionServices::ShowDialog(std::vector<StartReverieMessage> lines,
                                       std::function<void()> closed) {
    StartReverieParameters parameters;
    parameters.Messages = std::move(lines);
    StartReverieScreen::Show(std::move(parameters), std::move(closed));
}

Engine::Transform* IslandMissionServices::FindHintTarget(ResourcesHintScreenHintType hint,
                                                         ResourceType resource,
                                                         const std::string& id) {
    return IslandWorldQueries::FindHintTarget(hint, resource, id);
}

Engine::Transform* IslandMissionServices::WorkersHandlerOfHouse(const std::string& houseId) {
    return IslandWorldQueries::WorkersHandlerOfHouse(houseId);
}

bool IslandMissionServices::HasActiveRescuePrincessMission() {
    return RescuePrincessMissionSet::HasActiveMission();
}

std::shared_ptr<QuarryTutorialObjects> IslandMissionServices::MakeQuarryTutorialObjects(
    const Engine::Ref<Engine::SceneObject>& quarryStorehouse,
    const Engine::Ref<Engine::SceneObject>& quarry,
    const Engine::Ref<Engine::SceneObject>& transporter) {
    return IslandQuarryTutorialObjects::Create(quarryStorehouse, quarry, transporter);
}

IslandReceiver* IslandMissionServices::FactoryLockReceiver(ResourceType resource) {
    return IslandWorldQueries::FactoryLockReceiver(resource);
}

MissionServices::WorldWatch
IslandMissionServices::WatchGrowPlotsPlanted(ResourceType resource, std::function<void()> planted) {
    return IslandWorldQueries::WatchGrowPlotsPlanted(resource, std::move(planted));
}

bool IslandMissionServices::HasGrowPlotWaitingForSeed(ResourceType resource) {
    return IslandWorldQueries::HasGrowPlotWaitingForSeed(resource);
}

Engine::Transform*
IslandMissionServices::NearestGrowPlotWaitingForSeed(ResourceType resource,
                                                     const Engine::Vector3& from) {
    return IslandWorldQueries::NearestGrowPlotWaitingForSeed(resource, from);
}

MissionServices::WorldWatch
IslandMissionServices::WatchProcessingFarmIterations(AIAnimalType type,
                                                     std::function<void()> started) {
    return IslandWorldQueries::WatchProcessingFarmIterations(type, std::move(started));
}

Engine::Transform* IslandMissionServices::NearestProcessingFarm(AIAnimalType type) {
    return IslandWorldQueries::NearestProcessingFarm(type);
}

MissionServices::HoleWatch
IslandMissionServices::WatchNearestDiggableHole(std::function<void()> dug) {
    return IslandWorldQueries::WatchNearestDiggableHole(std::move(dug));
}

Engine::Transform* IslandMissionServices::UnlockedQuarry(ResourceType resource) {
    return IslandWorldQueries::UnlockedQuarry(resource);
}

Engine::Transform* IslandMissionServices::NearestSpecialFishingPlace() {
    return IslandWorldQueries::NearestSpecialFishingPlace();
}

Engine::Transform* IslandMissionServices::NearestShellSpawnPoint() {
    return IslandWorldQueries::NearestShellSpawnPoint();
}

Engine::Transform* IslandMissionServices::PlayerBoatSpawnPoint() {
    return IslandWorldQueries::PlayerBoatSpawnPoint();
}

bool IslandMissionServices::IsPlayerOnBoat() {
    return IslandWorldQueries::IsPlayerOnBoat();
}

MissionServices::WorldWatch
IslandMissionServices::WatchPlayerGotOnBoat(std::function<void()> gotOn) {
    return IslandWorldQueries::WatchPlayerGotOnBoat(std::move(gotOn));
}

Engine::Transform* IslandMissionServices::FishingPlaceEnabledOnAwake() {
    return IslandWorldQueries::FishingPlaceEnabledOnAwake();
}

Engine::Transform*
IslandMissionServices::NearestFishingPlace(std::span<const ResourceType> resources) {
    return IslandWorldQueries::NearestFishingPlace(resources);
}

MissionServices::TargetWatch
IslandMissionServices::WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                        std::function<void()> collected) {
    return IslandWorldQueries::WatchGrowingTree(resource, defaultTarget, std::move(collected));
}

Engine::Transform* IslandMissionServices::EnemyZoneGate(const std::string& zoneId) {
    return IslandWorldQueries::EnemyZoneGate(zoneId);
}

std::optional<MissionServices::TargetWatch>
IslandMissionServices::WatchStandingEnemyBuilding(const std::string& zoneId,
                                                  std::function<void()> killed) {
    return IslandWorldQueries::WatchStandingEnemyBuilding(zoneId, std::move(killed));
}

bool IslandMissionServices::IsQuestOwnerInPriority(const std::string& owner) {
    return IsIslandQuestOwnerInPriority(owner);
}

void IslandMissionServices::SetForceCreateOffer(OfferResourceType type) {
    OfferResource::SetForceCreateOffer(type);
}

// What the creation returns is dropped on purpose, so the caller gets no hold on the offer.
void IslandMissionServices::CreateUpgradeOffer(OfferResourceType type, UpgradeType upgradeType,
                                               const Engine::Vector3& position,
                                               const std::string& placement) {
    static_cast<void>(OfferResource::CreateUpgradeOffer(type, upgradeType, position, placement));
}

bool IslandMissionServices::HasGameSession() {
    return GameSession::IsReady();
}

// No session counts as running, so a condition that waits for a running session is not blocked
// where there is none. HasGameSessionActions takes the opposite view and answers false without
// one.
bool IslandMissionServices::IsGameSessionRunningOrAbsent() {
    const auto session = GameSession::Instance();
    return !session || session->IsRunning();
}

bool IslandMissionServices::HasGameSessionActions() {
    const auto session = GameSession::Instance();
    return session && session->HasGameSessionActions();
}

// The session's address serves as the id. It is null without a session, and it must be asked for
// again after a session change, as a new session has its own address.
void* IslandMissionServices::GameSessionTweenId() {
    return GameSession::Instance().Get();
}

void IslandMissionServices::ShowFastTravelMapTip() {
    if (const auto session = GameSession::Instance()) {
        session->ShowFastTravelMapTip();
    }
}

// The pointer belongs to the session's HUD and is not the caller's to keep or delete. Null stands
// for no session, no such button now, or a kind without a button.
Engine::UI::RectTransform* IslandMissionServices::GameSessionCanvas(GameSessionCanvasKind kind) {
    const auto session = GameSession::Instance();
    if (!session) {
        return nullptr;
    }
    switch (kind) {
    // The session gives the button's canvas group, so the rectangle is fetched from the scene
    // object that carries it.
    case GameSessionCanvasKind::HeroButton: {
        const auto canvas = session->HeroButtonCanvas();
        return canvas ? canvas->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get()
                      : nullptr;
    }
    case GameSessionCanvasKind::FastTravelButton:
        return session->FastTravelButtonRect();
    case GameSessionCanvasKind::AbilityAttackButton:
    case GameSessionCanvasKind::GameEventButton:
        return nullptr;
    }
    // Reached only by a value outside the listed kinds. The switch has no default, which lets a
    // compiler warn when a new kind is added but not handled.
    return nullptr;
}

// Without a camera no focus can be running, so the answer is false.
bool IslandMissionServices::IsCameraFocusActive() {
    const auto camera = GameplayCamera::Instance();
    return camera && camera->FocusActionActive();
}

void IslandMissionServices::ShowMessage(const std::string& key, float seconds) {
    ShowIslandAlert(key, seconds);
}

bool IslandMissionServices::PurchasesEnabled() {
    return AreIslandPurchasesEnabled();
}

void IslandMissionServices::ShowStore(const std::string& source, ActionInitiator initiator,
                                      const StoreSnapData& data) {
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    if (!session) {
        return;
    }
    // A named container wins over the section: with both given, the section is ignored. With an
    // empty container id and section None the value stays unset, and the store is asked for no
    // particular place.
    std::optional<std::string> snapTo;
    if (!data.ContainerId.empty()) {
        snapTo = data.ContainerId;
    } else if (data.Section != StoreSectionType::None) {
        // The section travels as its enumerator's name, so renaming an enumerator changes the text
        // the store receives.
        snapTo = std::string(Runtime::EnumName(data.Section));
    }
    session->ShowStore(source, initiator, std::move(snapTo), false, nullptr);
}

void IslandMissionServices::ShowInterstitial(const std::string& placement,
                                             std::function<void()> done) {
    ShowIslandInterstitial(placement, std::move(done));
}

bool IslandMissionServices::IsReviewRequestAllowed() {
    return AppReviewServiceHelper::IsReviewRequestAllowed();
}

void IslandMissionServices::TryRequestReview() {
    AppReviewServiceHelper::TryRequestReview();
}

void IslandMissionServices::OpenHomeUpgradeScreen() {
    UpgradeHomeScreen::Show();
}

// Null while no home room set is loaded.
Engine::Transform* IslandMissionServices::HomeRoomSetExitPoint() {
    const auto set = HomeRoomSet::Instance();
    return set ? set->HomeExitPose() : nullptr;
}

// The position is read only after the tutorial is known to be active; otherwise the answer is
// nullopt, not a zero position.
std::optional<Engine::Vector3> IslandMissionServices::VisitEventIslandTutorialTarget() {
    if (!VisitEventIslandTutorialTrigger::IsTutorialActive()) {
        return std::nullopt;
    }
    return VisitEventIslandTutorialTrigger::TutorialTargetPosition();
}

// Searches the scene objects at each call, inactive ones included, so a gate that is still hidden
// is found as well. The first gate with the id wins, and an unknown id gives null.
Engine::Transform* IslandMissionServices::EventIslandGateOf(const std::string& eventId) {
    for (const Engine::Ref<EventIslandGate>& gate :
         Engine::FindObjectsByType<EventIslandGate>(Engine::FindObjectsInactive::Include)) {
        if (gate->EventId() == eventId) {
            return &gate->Transform();
        }
    }
    return nullptr;
}

void IslandMissionServices::OpenUpgradeScreen(const std::string& id, UpgradeType type,
                                              std::function<void()> closed) {
    UpgradeScreen::Parameters parameters;
    parameters.Id = id;
    parameters.UpgradeType = type;
    parameters.ShowShade = true;
    // The screen's untyped result is ignored: `closed` hears that the screen went away, not
    // whether anything was upgraded.
    UpgradeScreen::Show(std::move(parameters),
                        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) {
                            if (closed) {
                                closed();
                            }
                        });
}

// Looks for the quest screen itself; an open QuestInfoScreen does not count.
bool IslandMissionServices::IsQuestScreenOpen() {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<QuestScreenView>());
}

void IslandMissionServices::ShowQuestScreen(const SettingsRecords::QuestMissionDescriptor& quest,
                                            const std::string& owner,
                                            std::function<void(bool)> closed) {
    QuestScreenView::Show(QuestScreenView::SceneName, QuestScreenInput{quest, owner},
                          [closed = std::move(closed)](const bool& accepted) {
                              if (closed) {
                                  closed(accepted);
                              }
                          });
}

void IslandMissionServices::ShowQuestInfoScreen(
    const std::string& titleKey, const std::string& descriptionKey,
    const std::optional<SettingsRecords::QuestMissionDescriptor>& quest,
    std::function<void(bool focusOnQuest)> closed) {
    QuestInfoScreen::Show(QuestInfoScreen::SceneName,
                          QuestInfoScreenParameters{titleKey, descriptionKey, quest},
                          [closed = std::move(closed)](const bool& focusOnQuest) {
                              if (closed) {
                                  closed(focusOnQuest);
                              }
                          });
}

// Only the hint type of the result is passed on.
void IslandMissionServices::ShowResourcesHintScreen(
    const ResourcesHintRequest& request, std::function<void(ResourcesHintScreenHintType)> closed) {
    ResourcesHintScreen::Show(
        ResourcesHintScreen::Input{.Resource = request.Resource,
                                   .RequiredCount = request.RequiredCount,
                                   .ProductId = request.ProductId,
                                   .ShowStore = request.ShowStore,
                                   .ForwardPlacement = request.ForwardPlacement},
        [closed = std::move(closed)](const ResourcesHintScreen::Result& result) {
            if (closed) {
                closed(result.HintType);
            }
        });
}

bool IslandMissionServices::RecommendFastTravelInsteadShip() {
    return ResourcesHintScreen::RecomendFastTravelInsteadShip();
}

void IslandMissionServices::ShowHarbourResourceInfoScreen(
    std::function<void(bool focusOn)> closed) {
    HarbourResourceInfoScreen::Show(
        [closed = std::move(closed)](const HarbourResourceInfoScreen::Result& result) {
            if (closed) {
                // The result may be empty, so it is tested before its field is read; closing
                // without a result counts as not asking for the way.
                closed(result && result->FocusOn);
            }
        });
}

// Only shows the reward and adds nothing to the save: it must already have been credited by the
// caller.
void IslandMissionServices::ShowCreditedQuestReward(const Engine::Vector3& position,
                                                    const SettingsRecords::QuestReward& reward) {
    Location* level = Location::Instance().Get();
    if (level != nullptr && !reward.Resources().empty()) {
        // The level runs the routine, so the drops go on after this method returns. An empty
        // reward starts none.
        level->StartRoutine(DropCreditedResources(position, reward.Resources()));
    }
}

// Adds its components without looking for earlier ones, so it is meant to run once for a
// container.
void IslandMissionServices::AttachQuestResourceReceiver(Engine::SceneObject& container,
                                                        const std::string& storageId,
                                                        const ResourceSet& required) {
    // Set up while inactive, so that the receiver wakes with its storage and its order.
    const bool active = container.ActiveSelf();
    container.SetActive(false);
    auto zone = container.AddComponent<Engine::BoxCollider>();
    // As a trigger the zone notices what enters it without blocking the way.
    zone->SetIsTrigger(true);
    zone->SetSize(kQuestReceiverZone);
    auto id = container.AddComponent<EntityId>();
    // The id is set before the storage receives the component, so the storage is tied to
    // `storageId` from the start.
    id->SetId(storageId);
    auto storage = container.AddComponent<ResourceStorage>();
    storage->SetEntityId(id);
    auto receiver = container.AddComponent<MultipurposeResourceReceiver>();
    receiver->SetResourceStorage(storage);
    receiver->AddResourceSet(required);
    // Restores the earlier state and does not force it on: a container that came in inactive stays
    // so, and its receiver wakes when someone activates it.
    container.SetActive(active);
}

void IslandMissionServices::ClaimGameUpdateIfRequired() {
    try {
        static_cast<void>(Loomwork::GameLockService::Instance().ClaimGameUpdateIfRequired());
    } catch (...) {
        // The handler takes anything thrown, whether or not it derives from std::exception, and
        // current_exception passes it on without knowing its type.
        Runtime::Console::LogException(std::current_exception());
    }
}

void IslandMissionServices::QueueShowAvailableQuestsAction() {
    ShowAvailableQuestsAction::Queue(true);
}

}  // namespace Game
