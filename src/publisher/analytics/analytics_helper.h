#pragma once

// The game's analytics catalogue: every feature reports through one of these operations with
// plain game values, and the operation builds one event (name, numbers, texts, often a JSON
// text) for the publisher SDK. Event names and JSON keys are the analytics backend's wire format.
//
// Every operation runs on the main thread and reaches the SDK through one guarded send point: a
// failure while building or sending (a text that is not UTF-8, say) is logged as
// "[Analytics] ..." and the event dropped, so a purchase, reward or save flow that only wanted to
// report goes on. The state (level tracking, the home visit's start, the purchase context) lives
// in memory for the process; the once-only intro flags live in the preferences.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"

namespace Loomwork::Mail {
class ILetter;
}

namespace Game {

// The values of the player's clan that the clan events carry; the texts are null without a clan,
// the numbers -1 (the level is always 0).
struct ClanEventFacts {
    std::optional<std::string> ClanId;
    int ClanLevel = 0;
    int ClanUsers = -1;
    int ClanRoleType = -1;
    std::optional<std::string> ClanName;
    std::optional<std::string> Description;
    std::optional<std::string> BannerType;
    int IntroType = -1;
    std::optional<std::string> Language;
    int MinLevel = 0;
};

enum class Currency : std::int32_t;
enum class TravelType : std::int32_t;
enum class UpgradeType : std::int32_t;
enum class UpgradeMineType : std::int32_t;
enum class PlayerAnimalFormType : std::int32_t;
enum class ActionInitiator;
enum class WardrobeCharacterType : std::int32_t;
class CharacterOutfitItem;
class EquipmentItem;
class Location;
class ResourceSet;
class Rewards;

// Where a purchase flow came from. Invalid only without both a source and an initiator.
class PurchaseTrackingData {
public:
    PurchaseTrackingData() = default;
    // An empty source becomes "undefined", with an error; an undefined initiator is logged.
    PurchaseTrackingData(std::string actionSource, ActionInitiator actionInitiator);

    const std::string& ActionSource() const { return _actionSource; }

    ActionInitiator Initiator() const { return _actionInitiator; }

    bool IsValid() const { return _isValid; }

private:
    std::string _actionSource;
    ActionInitiator _actionInitiator{};
    bool _isValid = false;
};

// How the store answered a purchase, for the purchase's result event.
enum class IapPurchaseAnswer {
    Paid,
    Cancelled,
    Failed
};

// One report of the free-and-paid ladder: which card of which session, from where.
struct FreePaidOfferEventData {
    Runtime::DateTime Time;
    bool AutoOpen = false;
    std::string OfferId;
    int CardId = 0;
    // The card's payment key, "0" for a free card.
    std::string ProductId;
    std::string Source;
    // How many times the ladder has started.
    int Counter = 0;
};

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    static constexpr std::string_view RestoreItemsPlacement = "restore_after_kill";

    // Placements of resource changes that move things inside the inventory: no gain, no loss.
    static const std::vector<std::string>& IgnorePlacements();
    // Raised when a resource movement with RestoreItemsPlacement is reported.
    static Runtime::Event<>& LostItemsRestored();

    // The state back to its first-use values (a new process, for tests).
    static void ResetState();

    static void LogMessage(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Currencies and resources; `total` is the amount after the change. Computed in 64 bits, so
    // totals near the 32-bit limit stay exact.
    static void OnCurrencyChanged(Currency type, std::int64_t total, std::int64_t diff,
                                  const std::string& placement);
    static void TrackResource(ResourceType type, std::int64_t total, std::int64_t diff,
                              const std::string& placement, const std::string& location);

    // The purchase-tracking context.
    static void SetPurchaseTrackingData(const std::string& source, ActionInitiator initiator);
    // Stores it only while none is pending; whether it stored it.
    static bool TrySetPurchaseTrackingData(const std::string& source, ActionInitiator initiator);
    // The pending valid context, or the empty one after logging `errorMessage`.
    static PurchaseTrackingData GetPurchaseTrackingData(std::string_view errorMessage);
    static void ResetPurchaseTrackingData();

    // The once-only intro events.
    static void TrackIntroLevelJoystickTouched();
    static void TrackIntroBoatUse();
    // An intro zone's event by its name, once per preference flag (the trigger keeps the flag).
    static void TrackIntroZoneEvent(const std::string& eventName);

    // Level tracking.
    static void InitializeLevelTracking(int level);
    static void ResetLevelTracking();
    static void TrackLevelStarted(const std::string& tag);
    static void TrackLevelCompleted(int score, const std::string& tag);
    static void TrackLevelFailed(int score);
    static void TrackLevelStageStarted(const std::string& name, int startNumber);
    static void TrackLevelStageCompleted(bool resetSequence);
    static void TrackLevelStageFailed();
    static void TrackExtraLevelStarted(const std::string& tag);
    static void TrackExtraLevelCompleted(const std::string& tag);
    static void TrackMinesUpgrade(int minesLevel);

    // Missions, quests and tutorials.
    static void TrackMissionStartState(int missionIdx, const std::string& missionId,
                                       bool isQuestMission);
    static void TrackSessionStartState(int missionIdx, const std::string& missionId);
    static void TrackSpecialQuestStarted(const std::string& id);
    static void TrackSpecialQuestCompleted(const std::string& id);
    // A medal collection event ("medal_get", "medal_equip", "medal_remove") with its
    // parameters as one JSON object.
    static void TrackMedalEvent(const std::string& event, const std::string& parameters);
    // A medal window's opening count as the first number, what it showed as the first text.
    static void TrackMedalWindowOpen(const std::string& event, int openCount,
                                     const std::string& shown);
    // The player opened the preview of a place's reward from a leaderboard's row
    // ("ui_regatta_show_reward_final", the place as parameter 1), on every board.
    static void TrackRegattaFinalRewardClicked(int place);
    // A live event's leaderboard: a join attempt that reached the server ("leaderboard_start"),
    // and a score write with the place it gave (-1 for none) and the players on the cached page
    // (-1 for none) ("leaderboard_progress").
    static void TrackLeaderboardJoin(const std::string& gameEventId,
                                     const std::string& leaderboardId);
    static void TrackLeaderboardProgress(const std::string& gameEventId,
                                         const std::string& leaderboardId, int eventPoints,
                                         int place, int totalPlayers);
    // Clan events (analytics_helper_clans.cc): each sends its keys, in the order listed there, as
    // one JSON object, with the named number first where it has one.
    static void TrackClanJoin(const ClanEventFacts& facts, int joinType);
    static void TrackClanLeave(const ClanEventFacts& facts, int leaveType,
                               bool participateInRegatta);
    static void TrackClanCreate(const ClanEventFacts& facts, const std::string& price);
    static void TrackClanStats(int triggerType, const ClanEventFacts& facts,
                               const std::string& userList);
    static void TrackClanSearch(const ClanEventFacts& facts, const std::string& foundClans,
                                int searchType);
    static void TrackClanChangeRoleType(const ClanEventFacts& facts, const std::string& userId,
                                        int changerRole, int oldRole, int newRole);
    static void TrackClanKick(const ClanEventFacts& facts, const std::string& kickedUserId);
    static void TrackClanJoinRequest(const ClanEventFacts& facts);
    static void TrackClanCreateAttempt();
    // The leave confirmation opened; its one parameter is "True" or "False".
    static void TrackClanLeavePopupOpened(bool userParticipateInRegatta);
    // A clans window opened (`windowId` 1 the clans screen, 2 the chat); the user name and id are
    // none without an account.
    static void TrackClanWindowOpen(int windowId, const ClanEventFacts& facts,
                                    const std::optional<std::string>& userName,
                                    const std::optional<std::string>& userId);
    // "clan_resource_help_request": the player's request `requestId` for `amount` of
    // `resourceType` (its name) posted in the clan's chat.
    static void TrackClanResourceHelpRequest(const ClanEventFacts& facts,
                                             const std::string& requestId,
                                             const std::string& resourceType, int amount);
    // "clan_resource_help_request_donate": the request's keys with the member count as text, then
    // "amount_total"; its one parameter `helpCount`.
    static void TrackClanResourceHelpRequestDonate(const ClanEventFacts& facts,
                                                   const std::string& requestId,
                                                   const std::string& resourceType, int amount,
                                                   int totalAmount, int helpCount);
    // "clan_resource_help_request_attempt": the player answered a clanmate's request
    // `helpRequestId` that lacked `amount` of `resourceType`, owning `amountAvailable` and giving
    // `amountDonate`; its parameters are the attempt's result and the player's count of
    // clanmates helped.
    static void TrackHelpResourceRequestAttempt(int attemptResult, const ClanEventFacts& facts,
                                                const std::string& helpRequestId,
                                                const std::string& resourceType, int amount,
                                                int amountAvailable, int amountDonate,
                                                int totalHelpCount);
    // The clan chat closed after `totalMessages` sends.
    static void TrackClanMessage(int totalMessages, const ClanEventFacts& facts,
                                 const std::optional<std::string>& userName,
                                 const std::optional<std::string>& userId);
    static void TrackClanJoinRequestReply(const ClanEventFacts& facts, int replyType,
                                          const std::string& userId);
    static void TrackSpecialQuestStageStarted(const std::string& questSequenceId,
                                              const std::string& questId, int stage);
    static void TrackSpecialQuestStageCompleted(const std::string& questSequenceId,
                                                const std::string& questId, int stage);
    static void TrackCancelQuestEvent(const std::string& questId);
    // "active_task_window": which HUD task card is expanded ("quest" for the additional card,
    // "level" for the story's) and whether the player swapped them ("1") or the cards changed
    // by themselves ("0").
    static void TrackActiveTaskWindow(bool isQuestCard, bool byPlayer);
    static void TrackIslandEvent(std::string_view eventType);
    static void TrackIslandQuestStepEvent();
    static void TrackIslandInfoEvent();
    static void TrackTutorialStep(const std::string& name);
    static void TrackTutorialQuest(const std::string& id);
    static void TrackTutorialStep(const std::string& name, int stepNumber,
                                  const std::string& stepName);

    // Travel.
    static void TrackIslandInEvent(const std::string& targetLocation, TravelType travelType);
    static void TryTrackHomeTravelEvent(const std::string& location, TravelType travelType);
    static void TrackShipUsedInEvent(const std::string& sourceLocation,
                                     const std::string& targetLocation);
    static void TeleportUseEvent(const std::string& source, const std::string& target);
    static void TrackFastTravelUsed(const std::string& levelName);
    // The fast-travel map: opened, an island chosen on it, a travel paid. `playerPoint` is the
    // teleport the hero stands by, or "Cell".
    static void FastTravelScreen(const std::string& location, const std::string& playerPoint);
    static void FastTravelClick(const std::string& location, const std::string& playerPoint,
                                const std::string& targetIsland);
    static void FastTravelUse(const std::string& location, const std::string& playerPoint,
                              const std::string& targetIsland, const std::string& targetTeleportId);
    // A social page's link pressed ("FB", "Discord") at the player's level, from a screen.
    static void TrackSocialLinkPressed(const std::string& name, int level,
                                       const std::string& source);
    // A language list that found no exact row for the culture in use ("used fallback language"
    // with the row it took, or "language not supported"); the metadata carries the service's
    // culture (null without one) and the SDK's own language.
    static void TrackLocalizationIssue(const std::string& message,
                                       const std::optional<std::string>& fallbackCulture,
                                       const std::optional<std::string>& currentCulture);

    // World, combat and buildings.
    static void TrackEnemyKill(const std::string& enemy);
    static void TrackPlayerKill(std::string_view enemy);
    static void DungeonStarted(const std::string& dungeonName, int totalEnemies);
    // "dungeon_leave", "dungeon_failed", "dungeon_revive", "dungeon_completed" or
    // "dungeon_pickup" with the dungeon context of the visit.
    static void TrackDungeonVisit(const std::string& eventName, const std::string& dungeonName,
                                  int totalEnemies, int enemiesKilled, int secondsInside,
                                  int waveNumber);
    static void RaidIslandOpen();
    // The raid hub's item altars: "sphere_evolve_open", "sphere_evolve" with the sphere made,
    // "ascension_open", "ascension_done" and "descension_done" with the item's id, the name of
    // its rarity (after an ascension, before a descension) and its level, "descension_open".
    static void SphereEvolveOpen();
    static void SphereEvolve(ResourceType made);
    static void TrackSphereRebornOpen();
    // The amount of one sphere kind a rebirth drew.
    static void SphereReborn(ResourceType sphere, int amount);
    static void AscensionOpen();
    static void AscensionDone(const std::string& itemId, const std::string& rarity, int level);
    static void DescensionOpen();
    static void DescensionDone(const std::string& itemId, const std::string& rarity, int level);
    static void PrincessWasSaved();
    static void PortalStoneWasFount(ResourceType type);
    static void OpenChest(const std::string& placement);
    // "ultimate_ability_use" with the location's name and kinds; nothing without a location.
    static void TrackAbilityUse(const Location* location);
    // "island_boss_completed" with the island and how the fight ended; its second key is
    // "complet_type " with the blank at its end, as the reports' readers expect it.
    static void TrackIslandBossComplete(const std::string& islandId,
                                        const std::string& completType);
    // A free resource offer or pack of the world taken; the source id is not sent.
    static void ResourceOfferWasTaken(int amount, ResourceType type,
                                      const std::string& offerSourceId, bool isPack);
    // A VIP chest opened: the event "<id>_taken" with the current mission track id.
    static void TrackVIPChestTaken(const std::string& id);
    static void TrackUseEventPortal(const std::string& from, const std::string& to,
                                    const std::string& eventName);
    // `id` names the product's key.
    static void Build(const std::string& id, const std::string& productId);
    static void TrackGameEventCharacterOrderAvailable(const std::string& id,
                                                      const std::vector<ResourceSet>& order);
    static void GameEventCharacterOrderCooldownSkip(const std::string& id, int skipType);
    // The season pass ("BP") and the farm pass ("FP"): X1 is always the season's id.
    static void BPSeasonOpen(const std::string& seasonId);
    static void BPSeasonStarted(const std::string& seasonId);
    // `passIdx` 1 is the premium track, 2 the super premium one.
    static void BPSeasonPremiumPaid(const std::string& seasonId, const std::string& premiumIapId,
                                    int passIdx);
    static void BPSeasonUnlockDay(const std::string& seasonId, int unlockedDay);
    // A pass slot's reward taken; the event is named by `placement` ("season_get_rewards",
    // "fp_season_get_rewards", "event_get_rewards").
    static void SeasonGetRewards(const std::string& seasonId, int day, int passIdx,
                                 const std::string& placement);
    static void FPSeasonOpen(const std::string& seasonId);
    static void FPSeasonStarted(const std::string& seasonId);
    static void FPMissionOpen(const std::string& seasonId);
    static void FPSeasonPremiumPaid(const std::string& seasonId, const std::string& premiumIapId,
                                    int passIdx, int placement);
    static void FPMissionRefresh(const std::string& seasonId, const std::string& missionsJson);
    static void FPMissionCompleted(const std::string& seasonId, const std::string& missionId,
                                   int totalCompletedToday, bool isPremium);
    static void FPMissionRewardClaimed(const std::string& seasonId, const std::string& missionId,
                                       int totalCompletedToday, bool isPremium,
                                       bool isManuallyClaimed);
    static void FPSeasonNewRank(const std::string& seasonId, int rank);
    // A live event started or ended for the player: `time` is the game clock's now, `launch` the
    // event id; the amounts are the player's event currency.
    static void TrackGameEventStart(Runtime::DateTime time, const std::string& launch,
                                    int timeToEndInMinutes, int eventCurrencyAmount);
    static void TrackGameEventEnd(Runtime::DateTime time, const std::string& launch,
                                  int eventCurrencyAmount, int eventCurrencyGet,
                                  int eventCurrencySpend, int convertAmount);
    // A live event's daily mission was offered, completed (`number`: completions today) or its
    // reward taken; `premiumIndex` 0 free, 1 premium, 2 mega, 3 super premium.
    static void TrackGameEventNewMission(const std::string& eventId, const std::string& missionId,
                                         int premiumIndex);
    // The seconds the mission took go out whole, truncated toward zero (NaN as 0).
    static void TrackGameEventMissionCompleted(const std::string& eventId,
                                               const std::string& missionId, int number,
                                               int premiumIndex, double durationSeconds);
    static void TrackGameEventMissionClaimReward(const std::string& eventId,
                                                 const std::string& missionId, int number,
                                                 int premiumIndex);
    // A leaderboard challenge's mission started, ran out of time or was skipped.
    static void TrackGameEventMissionStarted(const std::string& eventId, int season,
                                             const std::string& missionId, int premiumIndex);
    static void TrackGameEventMissionFailed(const std::string& eventId,
                                            const std::string& missionId, int number,
                                            int premiumIndex);
    static void TrackGameEventMissionSkipped(const std::string& eventId,
                                             const std::string& missionId, int number,
                                             int premiumIndex);
    // A live event's pass reached a level; one of its rewards was given (`rewardIndex`: the
    // track's slot).
    static void TrackGameEventNewPassLevel(const std::string& eventId, int passLevel);
    static void TrackGameEventPassGetReward(const std::string& eventId, int passLevel,
                                            int rewardIndex);
    // A live event's store purchase tried (`price`: its primary resource price, 0 without one)
    // and a chest-behaving product's purchase opened (`limit`: purchases left before it,
    // `buyNum`: made before it; `prices` and `reward` as "Type:amount" slots).
    static void TrackGameEventShopBuy(Runtime::DateTime time, const std::string& launch,
                                      long long timeToEnd, int eventCurrencyAmount, bool autoOpen,
                                      int limit, const std::string& id, int price, bool success);
    // `priceType` "ticket" or "ads", `ticketPrice` the tickets paid.
    static void TrackGameEventBundleShopBuy(Runtime::DateTime time, const std::string& launch,
                                            long long timeToEnd, int eventCurrencyAmount,
                                            bool autoOpen, const std::string& id,
                                            const std::string& priceType, int ticketPrice,
                                            bool success);
    static void TrackGameEventShopChestOpen(const std::string& launch, int limit,
                                            const std::string& productId,
                                            const std::string& chestId,
                                            const std::vector<std::string>& prices, int buyNum,
                                            const std::vector<std::string>& reward,
                                            bool mainReward);
    // The live event's main screen: the player's press of its button, a store section opened
    // (`autoOpen`: opened by the game), the pass and the missions opened with their badge.
    static void TrackGameEventShopPressButton(Runtime::DateTime time, const std::string& launch,
                                              long long timeToEnd, int eventCurrencyAmount);
    static void TrackGameEventShopOpen(Runtime::DateTime time, const std::string& launch,
                                       long long timeToEnd, int eventCurrencyAmount, bool autoOpen,
                                       bool eventStart);
    static void TrackGameEventPassOpen(const std::string& eventId, bool notificationActive);
    static void TrackGameEventMissionsOpen(const std::string& eventId, bool notificationActive);
    // The mine event's guides: "event_mt_show_hint" with the hint shown, and each walk-through
    // step as an event of its own name.
    static void TrackGameEventNavigationTutorial(const std::string& placement);
    static void TrackGameEventTutorialStep(const std::string& step);
    // A premium tier of a live event was recorded (`passType`: 1 premium, 2 mega, 3 super).
    static void TrackGameEventPremiumPurchased(const std::string& eventId,
                                               const std::string& productId, int passLevel,
                                               int passType);
    // The lottery's events; their extras are objects of texts.
    static void TrackLotteryOpen(const std::string& eventId);
    // "reward" is "<rewardType>:<amount>"; "skip" is "1" when the animations are off.
    static void TrackLotteryPlay(const std::string& rewardType, int amount,
                                 const std::string& eventId, const std::string& boardNum,
                                 bool isAnimationEnabled);
    static void TrackLotteryRefresh(int usedKeyAmount, const std::string& eventId,
                                    const std::string& boardNum);
    static void TrackLotteryChest(int usedKeyAmount, const std::string& eventId,
                                  const std::string& boardNum);
    static void TrackGameEventCharacterCreatedOrder(const std::string& id,
                                                    const std::vector<ResourceSet>& order);
    static void TrackGameEventCharacterCompleteOrder(const std::string& id,
                                                     const std::vector<ResourceSet>& order,
                                                     const std::vector<ResourceSet>& reward,
                                                     int premiumType);
    static void TrackBigMonumentStageCompleted(int stage, int iterationNumber);
    static void ConstructionUpgrade(UpgradeType type, int upgradeLevel);
    static void SkillUpgrade(UpgradeType type, int upgradeLevel);
    static void TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level);
    static void TrackWaterWorkerScreenOpened();
    // The forced-update screen opened: "game_version_look_screen_open" (so spelled) with the
    // current mission's track id and the version that the player should install.
    static void TrackGameVersionLookScreenOpen(const std::string& version);
    static void UseWaterWorker(bool isAds);
    static void TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade, int level,
                                        const ResourceSet& price);
    static void
    TrackMonumentBlueprintPurchase(std::string_view monumentId,
                                   const std::vector<std::pair<ResourceType, int>>& price);
    static void TrackMonumentBuildOrUpgrade(std::string_view monumentId, int monumentLevel,
                                            std::string_view source, bool isBuilt,
                                            int secondsFromPreviousUpgrade,
                                            int secondsFromMonumentIsAvailable,
                                            int secondsFromAnyMonumentUpgrade);
    static void TrackMonumentUpgradeAvailable(const std::string& monumentId,
                                              int availableUpgradeLevel);
    static void TrackTradePortTradeComplete(const TolerantEnumMap<ResourceType, int>& tradePrice);
    // The idle raid: a claim with the patrol's whole minutes (never below 0), and the two kinds of
    // quick earning; each with the resources (type to count) and the items as JSON texts.
    static void TrackAfkPatrolClaimReward(Runtime::TimeSpan patrolDuration,
                                          const TolerantEnumMap<ResourceType, int>& resources,
                                          const std::vector<EquipmentItem>& items);
    static void TrackAfkPatrolAdUse(const TolerantEnumMap<ResourceType, int>& resources,
                                    const std::vector<EquipmentItem>& items);
    static void TrackAfkPatrolSkippetUse(const TolerantEnumMap<ResourceType, int>& resources,
                                         const std::vector<EquipmentItem>& items);
    static void TrackTradePortShipPurchased(const std::string& shipId);
    static void TrackTradePortShipUpgrade(const std::string& shipId, int upgradeLevel,
                                          UpgradeMineType upgradeType);
    // "farm_factory_upgrade": the level, the farm and the upgrade's kind (None for an animal).
    static void TrackFarmAnimalUpgrade(const std::string& factoryId, int upgradeLevel,
                                       UpgradeMineType upgradeType);
    static void EquipmentUpgraded(const EquipmentItem& upgradedItem);
    // The hero screen opened: "player_info_menu_open" with the game context.
    // How long a screen stayed open, in seconds of real time.
    static void TrackGameScreenActivity(const std::string& screenName, float activityTime);
    static void OpenHeroScreen();
    // A slot changed on the hero screen: "item_changed" with both levels and the ids and kinds
    // (an empty id, "None" and 0 for a missing side).
    static void TrackEquipmentChanged(const std::string& equippedItemId,
                                      const std::string& equippedItemType, int equippedItemLevel,
                                      const std::string& unequippedItemId,
                                      const std::string& unequippedItemType,
                                      int unequippedItemLevel);
    static void BackpackChange(const std::string& oldBackpackId, const std::string& newBackpackId,
                               bool wasAutoEquip);
    // The backpack's offer was shown for the `count`th time.
    static void BackpackPreview(const std::string& backpackId, int count);
    // "facade_store_open": a themed store's screen opened, with the store's currency held.
    static void TrackFacadeStoreOpen(int storeCurrencyAmount);
    // "facade_store_buy": one purchase of a themed store, with the store's currency left, the
    // product's limit, id and price in that currency, the given products' slots and the count.
    static void TrackFacadeStoreBuy(int eventCurrencyAmount, int limit, const std::string& id,
                                    int price, bool success,
                                    const std::vector<std::string>& rewards, int purchaseCount);
    // "shards_trader_open" as the orb-shard stall opens; "shards_trader_buy" with the amount and
    // the pack's slot name per purchase there.
    static void ShardsTradeOpen();
    static void ShardsTradeBuy(const std::string& slotName, int amount);
    // "spheres_market_open" as the hub trader's store opens.
    static void SphereMarketOpen();
    // "spheres_market_buy": the hub store's product `index` bought, `amount` of `resourceName`.
    static void SphereMarketBuy(int index, int amount, const std::string& resourceName);
    // A backpack was bought: the places it added and how it was paid.
    static void BackpackPurchase(int bonus, const std::string& backpackId, const std::string& iap,
                                 bool rewardedVideo, ResourceType resource, int resourceCount);
    // A pet was taken: "pet" with the level number, the pet's source (its spawn point's number),
    // its kind and the current level's name and kind ("True"/"False" flags).
    static void GetPet(int petSource, const std::string& petType);

    // Economy.
    // "shop": a store opened, with the purchase-tracking context it opened under.
    static void TrackOpenStore();
    // The store's purchase funnel, each with the product's payload (its id, the id the store's
    // catalogue lists it under, its family and the mission). The products of the server's offers
    // ("offer…") report through the offers' own events. The result carries the context of its
    // attempt: 1 paid, 0 cancelled, a failure 2 without a network route, else 3.
    static void TrackPurchaseProductOffered(const std::string& productId);
    static void TrackPurchaseProductIntention(const std::string& productId);
    static void TrackPurchaseProductComplete(const std::string& productId,
                                             IapPurchaseAnswer answer);
    static void TrackIAPOfferEvent(const std::string& eventType, const std::string& offerId,
                                   const std::string& iapId, const std::string& offerSource);
    static void TrackSkipTimeGet(ResourceType type, int amount, const std::string& placement);
    // "not_enough_screen_show": the live event's not-enough screen opened on the resource.
    static void NotEnoughScreenResource(ResourceType type);
    static void TrackSkipTimeScreen(int minutesLeft, const std::string& target);
    static void TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                                 int timeLeft, const std::string& target);
    static void TrackAnimalFormOfferDrop(PlayerAnimalFormType type);
    static void TrackAnimalFormOfferPopup(PlayerAnimalFormType type, bool staticOffer);
    static void TrackAnimalFormOfferAccepted(PlayerAnimalFormType type, bool staticOffer);
    // The ladder's screen opened, a card pressed, a card claimed.
    static void TrackOpenFreePaidOfferEvent(const FreePaidOfferEventData& data);
    static void TrackFreePaidOfferClickedEvent(const FreePaidOfferEventData& data);
    static void TrackFreePaidOfferPurchase(const FreePaidOfferEventData& data);
    static void TrackRewardError(const std::string& message, const std::string& exception);
    static void TrackItem(const std::string& id);
    // Equipment gained or lost; `source` is the SDK's source type number.
    static void TrackItem(const std::string& item, int ownedItems, int source,
                          const std::string& placement, const std::string& location);
    static void TrackItemLoss(const std::string& item, int ownedItems, int source,
                              const std::string& placement, const std::string& location);

    // Mail: letters with a tracking payload only; one without logs a warning and sends nothing.
    [[nodiscard]] static bool HasTrackingPayload(const Loomwork::Mail::ILetter& letter);
    static bool CheckLetterHasTrackingPayload(const Loomwork::Mail::ILetter& letter);
    static void TrackLetterReceived(const Loomwork::Mail::ILetter& letter);
    static void TrackLetterRead(const Loomwork::Mail::ILetter& letter);
    static void TrackLetterClaimed(const Loomwork::Mail::ILetter& letter);
    // The inbox (`isMessage` false) or a letter from it opened, with the claimed letters' count.
    static void TrackMailScreenOrMessageOpened(bool isMessage, int claimedLetters);
    // A leaderboard's place letter claimed: the place (-1 when unknown) and what it gave, medal
    // id to grade, equipment id to rarity and level, resource name to amount.
    static void TrackLeaderboardEnd(const std::string& gameEventId,
                                    const std::string& leaderboardId, int place,
                                    const std::optional<Rewards>& rewards);

    // Cloud save: an upload's and an apply's outcome (a failed apply is logged as an error too),
    // the storage migrations, and the service's state at each stage of the game's flow ("init",
    // "first_sync", "enable", "disable", "migrations"): whether the service is on and the save's
    // activated and changed-manually flags.
    static void TrackCloudSaveUploadResult(bool success, const std::exception_ptr& failure);
    static void TrackCloudSaveApplyingResult(bool success, const std::exception_ptr& failure);
    static void TrackCloudSaveStorageMigrationStarting(const std::string& migrationId);
    // A failed migration while the service is off also reports the state "migrations".
    static void TrackCloudSaveStorageMigrationCompleted(bool success,
                                                        const std::string& migrationId,
                                                        const std::exception_ptr& failure);
    static void TrackCloudSaveServiceState(const std::string& stage,
                                           const std::optional<std::string>& message);
    // The save selection's opening and its close, the selection's JSON as the text.
    static void TrackCloudSaveSelectionShown(const std::string& selection);
    static void TrackCloudSaveSelectionClosed(const std::string& selection);
    // The offer wall: an impression that starts, one that ended ("ofw_closed" on success, else
    // "ofw_error" with the result's text), and a managed-currency change after the first.
    static void TrackOfferwallOpen(const std::string& placement);
    static void TrackOfferwallClosed(const std::string& placement, bool success,
                                     const std::string& error);
    static void TrackManagedCurrencyBalanceChanged(int balance, int lastChange);

    // A building's skin that the player selected, with the missions manager's mission level.
    static void TrackBuildingSkinSelected(const std::string& buildingId, const std::string& skinId);

    // A wardrobe item that changed on a character: the new and the previous item's
    // {"character", "type", "id"}.
    static void TrackCharacterOutfitChanged(const std::string& outfitItemId,
                                            const std::string& previousOutfitItemId,
                                            const std::string& outfitItemSet,
                                            WardrobeCharacterType characterType, bool wasAutoEquip);
    // The buy-outfit popup opened on a wardrobe item, the `openingNumber`th time.
    static void TrackCharacterOutfitPurchaseScreenOpening(const CharacterOutfitItem& outfitItem,
                                                          const std::string& outfitItemSet,
                                                          WardrobeCharacterType characterType,
                                                          int openingNumber);
    // A wardrobe item a character got, with how it is sold.
    static void TrackCharacterOutfitPurchased(const CharacterOutfitItem& outfitItem,
                                              const std::string& outfitItemSet,
                                              WardrobeCharacterType characterType);
};

}  // namespace Game
