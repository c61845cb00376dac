#pragma once

// The one object that runs live events for the game manager. Against server time (or, in a
// development build that asks for it, the device's) its update cycle decides which configured
// event is current, which one waits to start and which one has ended, runs the current event's
// daily refresh and schedules its own next run: at most the event's refresh interval away while an
// event runs, at the nearest start, end, refresh or content-download start within a day otherwise,
// not at all when nothing is that near. Screens, HUD and world objects never change event progress
// themselves: they call its operations and listen to its events.
//
// Made by the composition through Create, which runs the first update; Dispose unsubscribes
// everything and cancels the scheduled update, after which nothing reaches the controller.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/game_event_challenge.h"
#include "events/game_event_missions.h"
#include "events/game_event_unlimited_orders.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"
#include "resources/resource_type.h"
#include "settings/game_event_types.h"

namespace Game {

class GameEvent;
class GameEventFullScreenVFX;
class GameEventPropsContent;
class GameEventViewContent;
class GameEventResourceCondition;
class GameEventResourceConditionData;
class BackpackProduct;
class GameEventPassData;
class IGameEventProduct;
class IProduct;
class RewardSettings;
struct GameEventScreenParameters;
struct GameEventStorePreviewParameters;
enum class WardrobeCharacterType : std::int32_t;
class GameEventPassProduct;
struct GameEventBundleSettings;
class GameEventBundleData;
class GameEventDebugData;
class GameEventProduct;
class GameEventProductData;
struct GameEventResourceExchangeSettings;
struct GameEventPassSettings;
class GameEventPremiumSettings;
class GameEventSettings;
class GameEventsData;
class GameEventsSettings;
class GameManager;
class MinePassContainer;
class MissionsManager;
enum class AIEnemyClass : std::int32_t;

class GameEventsController final : public IGameEventsController,
                                   public std::enable_shared_from_this<GameEventsController>,
                                   private GameEventMissions::Host,
                                   private GameEventChallenge::Host,
                                   private GameEventUnlimitedOrders::Host {
public:
    // Seconds within which a coming date is waited for by a scheduled update.
    static constexpr double kScheduleHorizonSeconds = 86'400;
    // The events data's version the cycle brings every save to; older than kRefreshTimeVersion
    // gets fresh refresh times for its active records.
    static constexpr int kDataVersion = 26;
    static constexpr int kRefreshTimeVersion = 19;

    // Subscribes to the missions manager (when there is one) and the manager's level loads, marks
    // the configured records' store and offer badges, runs the first update and starts waiting
    // for the first running session.
    // The settings and the save are read through their instances, so that replaced ones are
    // seen at once.
    [[nodiscard]] static std::shared_ptr<GameEventsController>
    Create(GameManager& gameManager, MissionsManager* missionsManager);

    // The game manager's controller; none without a manager or one.
    [[nodiscard]] static std::shared_ptr<GameEventsController> Current();

    // The game manager's controller has an active event that counts the resource among its
    // primary ones (false for every resource while none is active).
    [[nodiscard]] static bool IsCurrentActiveEventResource(ResourceType resourceType);

    GameEventsController(const GameEventsController&) = delete;
    GameEventsController& operator=(const GameEventsController&) = delete;
    ~GameEventsController() override;

    void Dispose() override;

    // One run of the cycle; its server-time step runs when the time arrives (at once on local
    // time). Asked for while a step runs, it runs once after that step.
    void UpdateEvents() override;

    // Stops the challenge's timers and removes its task card (offline, in the background, as
    // an event goes).
    void TryReleaseChallengeMissions() override;

    bool IsEventsEnabled() const override;
    // True when the current event's UI content is loaded or not required.
    bool IsEventActive() const override;
    std::string ActiveEventId() const override;
    void SetActiveEventId(std::string eventId);

    const std::string& ActiveEventIdWithoutConditions() const {
        return _activeEventIdWithoutConditions;
    }

    bool IsEventCompleted() const { return !_eventReadyToComplete.empty(); }

    // A current game session runs.
    bool IsUpdateEventsStateAvailable() const;

    bool IsFirstShowAfterLaunch() const { return _isFirstShowAfterLaunch; }

    void SetIsFirstShowAfterLaunch(bool value) { _isFirstShowAfterLaunch = value; }

    Runtime::DateTime EventEndDateTime() const { return _eventEndDateTime; }

    std::string GetActiveEventIslandName() const override;
    bool HasShipTutorialForActiveEvent() const override;
    bool IsActiveEventForceCompleteEnabled() const override;
    bool IsEventStoreOverrideActive() const override;

    // The configured settings of an event (also while a developer override is in force); none
    // for an empty or unknown id.
    const GameEventSettings* GetGameEventSettings(const std::string& eventId) const;
    const GameEventSettings* GetActiveGameEventSettings() const;
    // The events the cycle walks: the developer override's clones when it holds any (development
    // builds), else the configured ones.
    std::vector<const GameEventSettings*> GetEvents() const;

    // The current record while the event is active; the current record whatever its content;
    // any event's record. None for an empty id.
    std::shared_ptr<GameEvent> GetActiveGameEvent() const;
    std::shared_ptr<GameEvent> GetCurrenGameEvent() const;
    std::shared_ptr<GameEvent> GetEventData(const std::string& eventId) const;

    bool IsContentNotRequired(const std::string& eventId) const;
    // The event's UI content once it has loaded (its looks, texts and music); none before, for
    // an event that needs none, and for an unknown id.
    Engine::Ref<GameEventViewContent> EventViewContent(const std::string& eventId) const;
    // The running event's, while it is active.
    Engine::Ref<GameEventViewContent> ActiveEventViewContent() const;
    // The looks the event screens wear: the running event's while it is active, else those of
    // the ended event that waits for its completion.
    Engine::Ref<GameEventViewContent> ShownEventViewContent() const;
    // The shown looks' HUD icon and event-locked pet screen record.
    const GameEventLooks* GetActiveGameEventViewContent() const override;
    // The props of the event whose dates are on (whether or not its lock mission is done) are in
    // and the event places props in the islands.
    bool IsEventPropsAvailable() const;
    // Those props, while available; none otherwise.
    Engine::Ref<GameEventPropsContent> GetActiveEventPropsContent() const;
    // The props of the event last asked for wait for a story mission the player has not done.
    bool IsPropsLocked() const;
    Engine::Ref<Engine::SceneObject>
    GetActiveEventLevelObject(const std::string& objectId) const override;
    bool IsEventStoreNotRequired(const std::string& eventId) const;
    bool IsEventRewardNotRequired(const std::string& eventId) const;

    // Server time of the last step moved on by real time since.
    Runtime::DateTime GetCurrentDateTime() const;
    // Time left of the current event since the last step; never negative.
    Runtime::TimeSpan GetEventRemainingTime() const override;
    // Minutes to EventEndDateTime on the game clock, cut toward zero.
    long long GetTimeToEventEndInMinutes() const;
    // Online with a signed-in services account, as the challenge's server actions need; otherwise
    // the player is told so by the "not_internet_connection_key" toast and the answer is false.
    [[nodiscard]] bool CheckInternetConnection();
    // The current record's next daily refresh minus the game clock's now (negative when due).
    Runtime::TimeSpan GetTimeLeftToDailyDataUpdate() const;

    bool IsTravelButtonTutorialCompleted() const;
    bool IsEventDailyMissionTutorialCompleted() const;
    void CompleteTravelButtonTutorial();
    void CompleteDailyMissionsButtonTutorial();

    // The delay of the scheduled next update, none when the last step scheduled none.
    std::optional<double> NextUpdateDelaySeconds() const { return _nextUpdateDelay; }

    // The player save's live-events part replaced: updates against it.
    void ReinitGameSave();

    // Developer operations.
    void RemoveGameEventData(const std::string& eventId);
    void RemoveAllEventsData();
    void ResetPerDayEventData();
    // The event's forced-completion screen when its looks hold one (its close takes the event's
    // resources), else the event removed.
    void TryRemoveActiveEvent(const std::string& eventId);
    // The dates' developer override, kept in the events' record of the save; none without one.
    [[nodiscard]] std::shared_ptr<GameEventDebugData> GetDebugData() const;
    void SetDebugData(std::shared_ptr<GameEventDebugData> data);

    // Stops the event's record, takes its resources from the player, forgets it as current and
    // starts the waiting event (or updates when none waits). The id is taken by value: the
    // controller's own waiting ids change on the way.
    void RemoveEvent(std::string eventId);
    // At an event's start (after its leftovers are cleared): an event played on an island of its
    // own starts that island afresh, when it was played: its progress, missions, emitters and the
    // event's resources, and with the island's built-in records ("LevelStorages/<island>") its
    // products but the ship, storages and farms, saved at once. Never the home island.
    void TryClearEventByIsland(const std::string& eventId);

    // The running event's daily missions, synchronised on every update cycle.
    GameEventMissions& Missions() { return *_missions; }

    const GameEventMissions& Missions() const { return *_missions; }

    // The running event's leaderboard challenge, set up on every update cycle while online.
    GameEventChallenge& Challenge() { return *_challenge; }

    // The HUD cards of the island's order stalls.
    GameEventUnlimitedOrders& UnlimitedOrders() { return *_unlimitedOrders; }

    // The missions settings and record of the events data's last event; none without them.
    const GameEventMissionsSettings* GetActiveEventMissionsSettings() const;
    std::shared_ptr<GameEventMissionsData> GetActiveEventMissionsData() const;

    // The end reward of an event: its convert entries over the player's amounts, each at least 0.
    [[nodiscard]] std::int32_t CalculateEventReward(const GameEventSettings& settings) const;

    // The save reports the data version it was stored with, before its own migrations.
    static void SyncDataVersion(GameEventsData& data, int dataVersion);

    // Event resources live in "PlayerStorage" like any other. The "active" queries read the
    // current event, or the ended one waiting to complete when none is current.
    [[nodiscard]] int AddGameEventResource(ResourceType resourceType, int value,
                                           const std::string& placement);
    int GetEventResource(ResourceType resourceType) const;
    std::vector<ResourceType> GetEventAllResources(const std::string& eventId) const;
    std::vector<ResourceType> GetActiveEventAllResources() const;
    std::vector<ResourceType> GetEventAllPrimaryResources(const std::string& eventId) const;
    std::vector<ResourceType> GetActiveEventAllPrimaryResources() const;
    int GetActiveEventPrimaryResourcesAmount() const;
    std::vector<ResourceType> GetActiveEventExchangeResources() const;
    std::vector<ResourceType> GetActiveEventResourceIndicatorResources() const;

    // The running event's resource of `resourceTier`, its first condition of `source`, and that
    // condition's bookkeeping in the event's record (made on first use); None or none without a
    // running event or a resource of the tier.
    ResourceType GetEventResourceType(int resourceTier) const;
    const GameEventResourceCondition*
    GetEventResourceCondition(int resourceTier, GameEventResourceSource source) const;
    GameEventResourceConditionData* GetEventResourceConditionData(int resourceTier,
                                                                  GameEventResourceSource source);

    // The drop rule: the running event's resources that drop now at a drop occasion of `source`
    // (-1 for no tier, `ResourceType::None` and enemy class -1 for no filter), one entry per unit.
    // None outside the event's drop cooldown, without a running event or when no condition
    // passes; an empty list when the passing conditions rolled no units.
    [[nodiscard]] std::optional<std::vector<ResourceType>>
    GetEventResources(GameEventResourceSource source, int resourceTier,
                      ResourceType linkedResourceType, AIEnemyClass enemyClass);
    // A trade-port order's share: `add` once per unit of the port-trade drop.
    void AddActiveEventRewards(const std::function<void(ResourceType)>& add);
    // Every resource of the configured events other than the current one, in order.
    void RemoveInactiveEventRewards(const std::function<void(ResourceType)>& remove) const;

    // The pass: levels climbed by pass points (levels count from 1), each with one reward per
    // track; slot 0 is the free track, 1 the premium (or mega premium) one, 2 the super premium.
    const GameEventPassSettings* GetEventPassSettings(const std::string& eventId) const;
    const GameEventPassSettings* GetActiveEventPassSettings() const;
    std::shared_ptr<GameEventPassData> GetEventPassData(const std::string& eventId) const;
    std::shared_ptr<GameEventPassData> GetActiveEventPassData() const;
    // The smaller of the levels' point entries and their reward sets; 0 without settings.
    [[nodiscard]] static int GetEventMaxPassLevel(const GameEventPassSettings* settings);
    int GetEventMaxPassLevel(const std::string& eventId) const;
    int GetActiveEventMaxPassLevel() const;
    // The level `points` reach; every level needs its entry's points on top of the last one.
    [[nodiscard]] static int GetEventPassLevel(const GameEventPassSettings& settings, int points);
    int GetEventPassLevel(const std::string& eventId, int points) const;
    int GetActiveEventPassLevel(int points) const;
    int GetActiveEventCurrentPassLevel() const;
    // (points inside the level `points` reach, points that level needs); a full bar at the top.
    std::pair<int, int> GetActiveEventPassLevelPoints(int points) const;
    std::pair<int, int> GetActiveEventCurrentPassLevelPoints() const;
    // The points the screens have shown become the points earned: screens opened from now on
    // show no gain to replay.
    void SyncActiveEventUIData();
    // The points entry before the pass slot's level; 0 outside the list.
    int GetCurrenPassLevelStartPoints(int slotIdx) const;
    // Adds (or, negative, takes) pass points of the running event; a level reached is reported.
    void AddActiveEventPassPoints(int passPoints);
    void InvokePassLevelChanged();
    // Brings the pass points to what the world's multi-stage pass product has absorbed.
    void SyncActiveEventPassProgress();
    // The player claims one reward of a reached level on a track the player owns: shown, then
    // given, marked taken and saved. False (nothing happens) for a taken slot, a claim of the
    // slot still being shown, a level not reached, a track not bought or no running pass.
    bool TryGetActiveEventPassReward(const GameEventPassProduct& product, int passLevel,
                                     int slotIndex);
    // Gives one reward without screens and marks it taken, so that it is given once.
    void AutoClaimEventPassReward(const GameEventPassProduct& product, int passLevel,
                                  int slotIndex);
    bool IsAnyUnclaimedEventPassRewards() const;
    bool IsAllPassRewardsTaken() const;

    // Reward showing: the rewards of a product are shown one screen after the other (resources,
    // outfits or items all alike on one screen) before the caller hands them over; a chest is
    // given as its loot screen opens. `onComplete(true)` once all were shown.
    void ShowProductLoot(const IGameEventProduct& product, std::vector<RewardSettings> rewardList,
                         std::function<void(bool)> onComplete, bool shouldCharacterWithPet);
    // The products a preview grid lists: a chest's content as resources, the rest as they are.
    void CollectProductRewards(const std::vector<std::shared_ptr<IProduct>>& productRewards);

    const std::vector<std::shared_ptr<IProduct>>& ProductRewards() const { return _productRewards; }

    // The preview of a list of rewards (by the first one's type) and of one reward.
    [[nodiscard]] static GameEventStorePreviewParameters
    GetProductPreviewParameters(const std::vector<RewardSettings>& rewards,
                                const std::string& contentCharacterPose,
                                bool shouldCharacterWithPet);
    [[nodiscard]] static GameEventStorePreviewParameters
    GetProductPreviewScreenParameters(const RewardSettings& currentReward,
                                      const std::string& contentCharacterPose,
                                      bool shouldCharacterWithPet);
    // A backpack reward for the hero (or no character) is put on: after the equip show over an
    // open full event screen, at once otherwise. Anything else is left alone.
    static void TryEquipProduct(WardrobeCharacterType characterType,
                                const std::shared_ptr<IProduct>& product);
    // Makes the backpack the active one and reports the change as automatic.
    static void TryEquipBackpack(const BackpackProduct* backpack);
    // TryEquipProduct without any show.
    static void TryEquipProductInternal(WardrobeCharacterType characterType,
                                        const std::shared_ptr<IProduct>& product);

    // The store: the running event's products, paid in its resources and bought up to their
    // count; a chest-behaving product opens its chest except on the one purchase that gives its
    // main reward. Bundles are obtained elsewhere (the store's bundle view) and granted here.
    std::vector<const GameEventProduct*> GetActiveEventProducts() const;
    // The running record's purchases of a product (event-long for a product bought once,
    // emptied with the run otherwise), made on first access; none without product or record.
    GameEventProductData* GetActiveEventProductData(const std::string& productId) const;
    bool IsEnoughResourcesForPurchaseProduct(const GameEventProduct& product) const;
    bool HasMoreProducts(const GameEventProduct& product) const;
    bool IsAllPurchasedInEventStore() const;
    bool IsTotalyPurchased() const override;
    // Shows the purchase's rewards (or its chest), then pays, counts and gives. Not enough
    // resources start the not-enough flow for the first uncovered price. False, with nothing
    // done, while another purchase is being shown or for a product with no purchases left.
    bool TryPurchaseProduct(const GameEventProduct& product,
                            const std::vector<std::shared_ptr<IProduct>>& productRewards,
                            std::shared_ptr<IProduct> tierChestProduct);
    // The reward screens of one purchase or claim; `callback(true)` after the product's own
    // rewards, `callback(false)` after a chest opened instead.
    void OpenProductPurchaseScreen(const IGameEventProduct& product,
                                   const std::vector<std::shared_ptr<IProduct>>& productRewards,
                                   std::shared_ptr<IProduct> tierChestProduct,
                                   std::function<void(bool)> callback, bool isIgnoreResources,
                                   bool shouldCharacterWithPet);
    void OpenBundlePurchaseScreen(const GameEventBundleSettings& bundleSettings,
                                  const std::vector<std::shared_ptr<IProduct>>& productRewards,
                                  std::function<void(bool)> callback);
    void ProcessNotEnoughResources(ResourceType resourceType, int amount);
    void OpenEventConvertResourceScreen(int value,
                                        const GameEventResourceExchangeSettings& exchangeSettings);
    void TrackPurchase(bool success, const GameEventProduct& product) const;
    // The running event's main screen is open and was opened by the game.
    bool IsEventScreenAutoOpen() const;
    const std::vector<GameEventBundleSettings>& GetActiveEventBundles() const;
    bool IsActiveEventBundleAvailable(const std::string& bundleId) const;
    GameEventBundleData* GetActiveEventBundleData(const std::string& bundleId) const;
    GameEventBundleData* GetActiveEventDynamicBundleData(const std::string& bundleId) const;
    // Shows an obtained bundle's rewards, then counts and gives them.
    void TryPurchaseBundle(const GameEventBundleSettings& bundleSettings,
                           const std::vector<std::shared_ptr<IProduct>>& productRewards);
    // The first configured event whose linked store offers hold `offerId`; "" for an empty id.
    std::string GetGameEventIdLinkedWithOffer(const std::string& offerId) const;

    bool IsStorePurchasePending() const { return _storePurchasePending; }

    // Forced completion: once everything of an event that allows it is bought and taken, the
    // forced-completion screen shows (the main screen closed first) and EventForceComplete is
    // raised. Its close takes the ended event's resources and, as end screen, removes it.
    void TryForceCompleteEvent();
    void OpenForcedCompletionScreen(bool runAsEndScreen, std::function<void()> callback);
    // Every resource of the event out of "PlayerStorage"; nothing without settings.
    void RemoveAllEventResourcesFromStorages(const std::string& eventId);

    Runtime::Event<IGameEventsController&, const std::string&> EventProductPurchased;
    Runtime::Event<IGameEventsController&, const std::string&> EventBundlePurchased;
    Runtime::Event<IGameEventsController&, ResourceType> NotEnoughResource;

    // The screen flow: when and on which section the main event screen opens, what is recorded
    // and reported as it opens and as the player switches sections, and the info, super-premium
    // and ended screens. An open is refused (false, no callback) while an ended event awaits
    // completion, a main screen loads or one is open, and for a screen type outside the four.
    bool OpenEventScreen(bool isOpenedByGame, bool isAutoOpen, bool isEventStart,
                         std::optional<GameEventScreenSectionType> targetPage,
                         const std::string& itemId, std::function<void()> shownCallback,
                         std::function<void()> callback);
    void OpenEventScreen(bool openedByGame, bool autoOpen, bool eventStart,
                         const std::string& itemId) override;
    // The screen scene of the event's screen type; none without settings or for another type.
    std::optional<std::string> GetEventScreenKey(const std::string& eventId) const;
    // The first section whose rewards hold the item; else the first configured section.
    GameEventScreenSectionType GetScreenSectionTypeForItem(const std::string& itemId) const;
    [[nodiscard]] static bool IsItemInPremiumRewards(const GameEventPremiumSettings* settings,
                                                     const std::string& itemId);
    void OpenSuperPremiumPopup(const std::string& productId, IAPPremiumPassType premiumType);
    void HandleEventScreenSectionSelection(GameEventScreenSectionType section,
                                           const GameEventScreenParameters& parameters);
    void OpenEventInfoScreen();
    // An event screen opened so follows with the info screen: asked by its opener, and the active
    // event's settings do not forbid it.
    [[nodiscard]] bool IsInfoScreenDueOnStart(const GameEventScreenParameters& parameters) const;
    // The automatic opening after the daily refresh, once per event day.
    void TryAutoShowEventScreen();
    void ResetEventScreenState();
    bool OpenEventStartScreen(std::function<void()> callback, bool isEventStart);
    // The ended screen, once no main screen is open (waited for in real time).
    void RunOpenEventEndedScreen(std::function<void()> callback);
    void OpenEventEndedScreen(std::function<void()> callback);
    // Queues the ended screen as the session's next event action.
    void RunEventEndedAction();
    // The ended event's final reward: the convert settings' result type and the converted amount
    // of what the player holds; (None, 0) without an ended event.
    [[nodiscard]] std::pair<ResourceType, std::int32_t> GetCompletedEventReward() const;
    // Converts the ended event's resources into its final reward and takes them away.
    void ClaimCompletedEventReward();
    // On an event island the hero travels back to the base island.
    void TryFinishEventActivity();
    // TryFinishEventActivity after `seconds` of real time, on the controller's host: the screen
    // that asks may be gone by then.
    void FinishEventActivityLater(float seconds);

    bool IsEventScreenLoading() const { return _isEventScreenLoading; }

    bool IsStoreScreenActive() const { return _isStoreScreenActive; }

    // The badges: the HUD's event button shows the overall one, each tab of the event screen
    // its section's. Computed on every question; listeners ask again after
    // EventNotificationsStateChanged. The store's, offers' and missions' badges go off once their
    // section is visited (until the next launch, daily refresh, or refresh or premium grant).
    // The mine pass's test makes the event's mine-pass container when it is missing.
    bool IsActiveEventNotificationActive();
    bool IsActiveEventNotificationActiveForSection(GameEventScreenSectionType sectionType);
    bool IsActiveEventNotificationActiveForProducts(const GameEvent& record,
                                                    const GameEventSettings& settings) const;
    bool IsActiveEventNotificationActiveForOffers(const GameEvent& record,
                                                  const GameEventSettings& settings) const;
    bool IsActiveEventNotificationActiveForMissions(const GameEvent& record,
                                                    const GameEventSettings& settings) const;
    bool IsActiveEventNotificationActiveForPass(const GameEventSettings& settings) const;
    // The lottery's badge: its section, a key in the bag and a step left to play.
    bool IsActiveEventNotificationActiveForLottery(const GameEventSettings& settings) const;
    bool IsActiveEventNotificationActiveForMine(const GameEventSettings& settings) const;
    bool IsActiveEventNotificationActiveForMinePass(const GameEventSettings& settings);
    bool IsActiveEventNotificationActiveForBigOffer(const GameEventSettings& settings) const;
    bool IsActiveEventNotificationActiveForChallengeMissison() const;
    void TryDisableActiveEventOfferNotification(GameEventScreenSectionType sectionType);

    void ForceRefreshNotifications() { EventNotificationsStateChanged.Raise(*this); }

    // Premium tiers: the premium one, or in the triple pass (a screen with a `MegaPass` section)
    // mega and super premium. All false, none or -1 without a running event.
    bool IsActiveEventPremiumPurchased() const override;
    // The running event's pass, whose upgrades the gameplay values follow; none without a
    // running event.
    IPremiumGameEvent* ActiveEvent() override;
    bool IsActiveEventMegaPremiumPurchased() const;
    bool IsActiveEventSuperPremiumPurchased() const;
    // The premium upgrade level while the premium tier is bought, else -1.
    int GetActiveEventPremiumLevel() const override;
    const GameEventPremiumSettings* GetActiveEventPremiumSettings() const;
    // The premium pass's product for the player's user tier; empty without premium settings.
    std::string ActiveEventPremiumProductId() const;
    // The product of one tier (the triple pass's mega or super premium, else the premium pass)
    // for the player's user tier; empty without premium settings or without that tier's product.
    std::string ActiveEventPremiumProductId(IAPPremiumPassType passType) const;
    bool IsTriplePassEnabled() const;
    bool IsActiveEventPremiumAvailable() const;
    bool IsActivePremiumHasUpgrades() const;
    bool AllPremiumUpgradesPurchased() const;
    // Records a tier on the running event; a tier newly recorded gives the immediate rewards.
    void SetActiveEventPremiumTypePurchased(IAPPremiumPassType passType);
    void SetEventPremiumPurchased(const std::string& eventId, IAPPremiumPassType passType);
    void SetEventMegaPremiumPurchased(const std::string& eventId, IAPPremiumPassType passType);
    void SetEventSuperPremiumPurchased(const std::string& eventId, IAPPremiumPassType passType);
    void GiveImmediatePremiumRewards();
    // The grant of a paid premium product: records the tiers of `premiumTypes` on the record of
    // `eventId` (through the controller when that event is the running one), gives each newly
    // recorded tier's immediate rewards, and stores `level` as the upgrade level. True only when
    // the record exists and the tiers were recorded.
    [[nodiscard]] static bool CompletePurchasePremium(const std::string& eventId,
                                                      const std::string& productId,
                                                      GameEventPremiumType premiumTypes,
                                                      std::optional<int> level,
                                                      const std::string& placement, bool silently);
    static void TryOpenEmblem(const GameEvent& gameEvent,
                              const GameEventPremiumSettings& premiumSettings);
    // Repairs the tier flags of a running record to its pass: a triple pass with premium gets
    // mega premium, a single tier with mega or super premium gets premium.
    void ValidatePremiums(GameEvent& gameEvent, const GameEventSettings& eventSettings);
    void ForcePremiumEnable(GameEvent& gameEvent);
    void ForceMegaPremiumEnable(GameEvent& gameEvent);
    // The premium's backpacks are seen and new in the collection.
    void MarkRewardsSeen() const;

    Runtime::Event<IGameEventsController&> MegaPremiumPurchased;
    Runtime::Event<IGameEventsController&> SuperPremiumPurchased;

    // The mine pass: the running event's container in the save (made at level 1 when missing),
    // whose level the event's pass follows once held; the premium rewards of the levels reached
    // before the premium, given once while a level runs.
    void TryCreateMinePassContainer();
    std::optional<std::string> ActiveEventMinePassId() const;
    void TryGiveMinePremiumRewards();

    // Raised with the controller and an event id.
    Runtime::Event<IGameEventsController&, const std::string&> EventRemoved;
    Runtime::Event<IGameEventsController&, const std::string&> InternetDisabled;
    Runtime::Event<IGameEventsController&, const std::string&> EventUIContentLoaded;
    Runtime::Event<IGameEventsController&, const std::string&> EventPropsContentLoaded;
    Runtime::Event<const std::string&> EventUiContentAsyncDownloaded;
    Runtime::Event<IGameEventsController&> EventPerDayDataReset;
    Runtime::Event<IGameEventsController&> EventNotificationsStateChanged;
    // The running event's pass points now; the level they reached; a claimed (level, slot).
    Runtime::Event<IGameEventsController&, int> PassPointsChanged;
    Runtime::Event<IGameEventsController&, int> PassLevelChanged;
    Runtime::Event<int, int> EventRewardTaken;
    // A running event's resource changed in the player storage: type, new and previous amount.
    Runtime::Event<IGameEventsController&, ResourceType, int, int> EventResourceUpdated;

private:
    // The order stalls' cards' routines, in game_events_controller_unlimited_orders.cc.
    void StartOrdersRoutine(Engine::RoutineHandle& handle, Engine::Routine routine) override;
    void StopOrdersRoutine(Engine::RoutineHandle& handle) override;
    enum class ContentState {
        Downloading,
        Loaded,
        NotRequired,
    };

    GameEventsController(GameManager& gameManager, MissionsManager* missionsManager);

    void Initialize();
    const GameEventsSettings& Settings() const;
    GameEventsData& Data() const;
    void ServerTimeStep(std::optional<Runtime::DateTime> now);
    void Step(Runtime::DateTime now);
    void TryShowOnFirstLaunch(Runtime::DateTime now);
    void DoMigrations();
    void UpdateEventRefreshTime(const std::string& eventId);
    void ScheduleUpdate(double seconds);
    void StartRoutine(Engine::RoutineHandle& handle, Engine::Routine routine);
    void StopRoutine(Engine::RoutineHandle& handle);
    Engine::Routine WaitSessionReady();
    Engine::Routine WaitForInternetReachability();
    Engine::Routine WaitInternetDisabled();
    void OnInternetDisconnected();
    void OnLevelLoaded();
    // Starts loading the event's UI content through the content service once, or marks it not
    // required; a load that fails is tried again by a later step.
    void TryDownloadEventUIContent(const std::string& eventId);
    static Runtime::Task<> DownloadEventUIContentAsync(std::weak_ptr<GameEventsController> weak,
                                                       std::string eventId);
    void OnEventUIContentDownloaded(const std::string& eventId, const std::exception_ptr& failure,
                                    Engine::Ref<GameEventViewContent> content);
    // Starts loading the event's props content through the content service once, or raises
    // `EventPropsContentLoaded` at once for an event that needs none; a load that fails is tried
    // again by a later step.
    void TryDownloadEventPropsContent(const std::string& eventId);
    static Runtime::Task<> DownloadEventPropsContentAsync(std::weak_ptr<GameEventsController> weak,
                                                          std::string eventId);
    void OnEventPropsContentDownloaded(const std::string& eventId,
                                       const std::exception_ptr& failure,
                                       Engine::Ref<GameEventPropsContent> content);
    // The running event's weather made when it names one and checked; given back with the event.
    void UpdateFullScreenVfx();
    void ReturnFullScreenVfx();
    void TryOpenGameEventIsland();
    bool IsContentReady(const std::string& eventId) const;
    // The event's UI content is loaded or not required (whatever the session).
    bool HasUIContent(const std::string& eventId) const;
    bool TryCompleteEvent(std::string eventId);
    bool TryStartNewEvent(std::string eventId);
    void RunEventStartAction(std::function<void()> callback);
    void TryClearEvent(const std::string& eventId);
    void InternalShowForcedCompletion(bool useAsEndScreen);
    int PrimaryResourcesAmount(const GameEventSettings& settings) const;
    double RealTimeSeconds() const;
    void SubscribeStorage();
    void GameSaveData_OnResourceUpdated(ResourceType resourceType, int count, int previousValue,
                                        const std::string& placement);
    // The settings of the current event, else of the ended one waiting to complete.
    const GameEventSettings* ActiveIdSettings() const;

    void ContinueProductLoot(const std::string& contentCharacterPose,
                             std::vector<RewardSettings> remaining,
                             std::function<void(bool)> onComplete, bool shouldCharacterWithPet);
    void RecordHigherTier(const std::string& eventId, IAPPremiumPassType passType,
                          bool GameEvent::*flag,
                          const std::string& (GameEventPremiumSettings::*productId)(int) const,
                          Runtime::Event<IGameEventsController&>& purchased);
    // The event's screen has a mega-pass section: its pass has the triple track.
    static bool HasMegaPassSection(const GameEventSettings& settings);
    bool IsPassSlotOwned(const GameEvent& record, int passLevel, int slotIndex) const;
    void GivePassReward(const GameEventPassProduct& product, bool skipChests);
    // The offers of the player's user tier.
    static int PlayersUserTier();
    void QueueEventScreenAction(std::optional<GameEventScreenSectionType> section);
    Engine::Routine WaitForMainScreenClosed(std::function<void()> callback);
    void TrackShopOpen(const GameEventScreenParameters& parameters) const;
    void CompleteProductPurchase(const GameEventProduct& product,
                                 const std::vector<std::shared_ptr<IProduct>>& productRewards,
                                 bool isLoot);

    // The missions' view of the running event.
    std::string MissionsEventId() const override;
    const GameEventMissionsSettings* MissionsSettings() const override;
    std::shared_ptr<GameEvent> MissionsRecord() const override;
    bool IsTriplePass() const override;
    void MissionsNotificationsChanged() override;

    // The challenge's view of the running event.
    std::string ChallengeEventId() const override;
    const GameEventSettings* ChallengeEventSettings() const override;
    std::shared_ptr<GameEvent> ChallengeEventRecord() const override;
    bool IsChallengePremiumPurchased() const override;
    bool IsChallengeMegaPremiumPurchased() const override;
    ResourceType ChallengeRandomResource(const DailyMission& mission) const override;
    Runtime::DateTime ChallengeNow() const override;
    bool IsChallengeReachable() const override;
    void ChallengeNotificationsChanged() override;
    void WaitForChallengeTaskCards(bool start) override;
    void RunChallengeTimers() override;
    bool OpenChallengeEventScreen(std::function<void()> closed) override;
    bool IsChallengeLeaderboardScreenOpen() const override;
    bool CheckChallengeConnection() override;
    Engine::Routine WaitChallengeTaskCards(bool start);
    Engine::Routine ChallengeTimers();

    // The manager that owns the controller, held weakly so the two do not keep each other alive.
    Engine::Ref<GameManager> Manager() const;

    std::weak_ptr<GameManager> _gameManager;
    MissionsManager* _missionsManager;
    std::string _eventReadyToComplete;
    // The ended screen or the forced completion of `_eventReadyToComplete` is queued; the cycle
    // does not complete it twice.
    bool _isEventEndQueued = false;
    std::string _eventReadyToStart;
    std::optional<Runtime::CancellationTokenSource> _updateEventsCts;
    std::optional<Runtime::Task<>> _updateEventsTask;
    std::optional<double> _nextUpdateDelay;
    Engine::RoutineHandle _waitSessionReady;
    Engine::RoutineHandle _waitForInternet;
    Engine::RoutineHandle _waitInternetDisabled;
    Runtime::DateTime _eventLastSyncDateTime;
    double _eventLastSyncTime = 0;
    double _eventDuration = 0;
    bool _isFirstShowAfterLaunch = true;
    std::string _activeEventIdWithoutConditions;
    Runtime::DateTime _eventEndDateTime;
    std::map<std::string, ContentState, std::less<>> _uiContentStates;
    std::map<std::string, Engine::Ref<GameEventViewContent>, std::less<>> _uiContents;
    std::map<std::string, ContentState, std::less<>> _propsContentStates;
    std::map<std::string, Engine::Ref<GameEventPropsContent>, std::less<>> _propsContents;
    // The event whose props were asked for last.
    std::string _latestEventId;
    // A step is running; an update asked for meanwhile runs after it.
    bool _inStep = false;
    bool _updateAskedInStep = false;
    bool _disposed = false;
    std::vector<std::shared_ptr<IProduct>> _productRewards;
    // The pass claims being shown and not yet given, by (level, slot).
    std::vector<std::pair<int, int>> _pendingPassClaims;
    // A main event screen is open or opening; one is loading.
    bool _isStoreScreenActive = false;
    bool _isEventScreenLoading = false;
    Engine::RoutineHandle _eventEndingWait;
    Engine::RoutineHandle _finishActivityWait;
    // A store purchase's screens are showing; its payment is still to come.
    bool _storePurchasePending = false;
    std::shared_ptr<MinePassContainer> _minePassContainer;
    // The running event's weather, from the first update that finds one until the event ends.
    Engine::Ref<GameEventFullScreenVFX> _eventFullScreenVfx;
    Runtime::ScopedSubscription _minePremiumOnUpdate;
    Runtime::ScopedSubscription _minePremiumOnPurchase;
    Runtime::ScopedSubscription _missionCompleted;
    Runtime::ScopedSubscription _levelLoaded;
    Runtime::ScopedSubscription _uiContentDownloaded;
    std::vector<Runtime::ScopedSubscription> _storageUpdates;
    std::unique_ptr<GameEventMissions> _missions =
        std::make_unique<GameEventMissions>(static_cast<GameEventMissions::Host&>(*this));
    Engine::RoutineHandle _challengeCardWait;
    Engine::RoutineHandle _challengeTimers;
    std::unique_ptr<GameEventChallenge> _challenge =
        std::make_unique<GameEventChallenge>(static_cast<GameEventChallenge::Host&>(*this));
    std::unique_ptr<GameEventUnlimitedOrders> _unlimitedOrders =
        std::make_unique<GameEventUnlimitedOrders>(
            static_cast<GameEventUnlimitedOrders::Host&>(*this));

    // What ActiveEvent() hands out: the running event's record seen as its pass.
    class ActivePremiumPass final : public IPremiumGameEvent {
    public:
        Runtime::Event<int>& PremiumUpgraded() override;

        std::shared_ptr<GameEvent> record;
    };

    ActivePremiumPass _activePremiumPass;
};

}  // namespace Game
