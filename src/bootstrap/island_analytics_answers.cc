// The analytics hooks of the island game's seams, each answered by its catalogue method.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_building_screens.h"
#include "bootstrap/island_buildings_services.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_location_visit_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_monument_services.h"
#include "bootstrap/island_pass_screen_services.h"
#include "bootstrap/island_player_services.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_travel_services.h"
#include "bootstrap/island_world_object_services.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit.h"
#include "world/joystick.h"

namespace Game {

// Missions and quests.

void IslandMissionServices::TrackIntroBoatUse() {
    AnalyticsHelper::TrackIntroBoatUse();
}

void IslandMissionServices::InitializeLevelTracking(int levelNumber) {
    AnalyticsHelper::InitializeLevelTracking(levelNumber);
}

void IslandMissionServices::TrackLevelStart(const std::string& trackingId) {
    AnalyticsHelper::TrackLevelStarted(trackingId);
}

// Missions and quests share one catalogue method, and the last argument tells them apart: false
// here, true in TrackQuestStartState. Level 3 and quest 3 with the same tracking id would
// otherwise give identical calls.
void IslandMissionServices::TrackMissionStartState(int levelNumber, const std::string& trackingId) {
    AnalyticsHelper::TrackMissionStartState(levelNumber, trackingId, false);
}

void IslandMissionServices::TrackLevelStageStart(const std::string& trackingId, int stage) {
    AnalyticsHelper::TrackLevelStageStarted(trackingId, stage);
}

// The score comes before the tracking id, while the stage hook above takes the id first.
void IslandMissionServices::TrackLevelComplete(int score, const std::string& trackingId) {
    AnalyticsHelper::TrackLevelCompleted(score, trackingId);
}

void IslandMissionServices::TrackSessionStartState(int missionIndex, const std::string& missionId) {
    AnalyticsHelper::TrackSessionStartState(missionIndex, missionId);
}

void IslandMissionServices::TrackQuestStartState(int questNumber, const std::string& trackingId) {
    AnalyticsHelper::TrackMissionStartState(questNumber, trackingId, true);
}

void IslandMissionServices::TrackCancelQuest(const std::string& questId) {
    AnalyticsHelper::TrackCancelQuestEvent(questId);
}

void IslandGameManagerServices::TrackLevelFailed() {
    // The hook receives nothing about the failed level, so the catalogue's argument is the
    // constant 0 whichever level it was.
    AnalyticsHelper::TrackLevelFailed(0);
}

// The island session.

void IslandSessionLevelServices::ReportIntroJoystickTouches() {
    const auto joystick = Joystick::Instance();
    if (!joystick) {
        return;
    }
    // The subscription is kept in a member so that it outlasts this call; a second call overwrites
    // the member with a new one. The handler captures nothing and so does not depend on this
    // object.
    _introJoystickTouches = joystick->PointerDown.Subscribe([](bool down) {
        // The event carries both the press and the release, and only the press is reported: the
        // values true, false, true give two touches.
        if (down) {
            AnalyticsHelper::TrackIntroLevelJoystickTouched();
        }
    });
}

// The total and the change are neighbouring ints, so swapping them would still compile. A balance
// that falls from 150 to 120 is passed as 120 and then -30 if the caller signs its losses; the
// sign is not touched here.
void IslandSessionLevelServices::OnCurrencyChanged(Currency currency, int total, int diff,
                                                   const std::string& placement) {
    AnalyticsHelper::OnCurrencyChanged(currency, total, diff, placement);
}

// The placement goes before the location, both as plain strings, so the order has to be kept by
// hand.
void IslandSessionLevelServices::TrackResource(ResourceType resourceType, int total, int diff,
                                               const std::string& placement,
                                               const std::string& location) {
    AnalyticsHelper::TrackResource(resourceType, total, diff, placement, location);
}

// Takes the amount gained with no total beside it, unlike TrackResource. The spending side is
// TrackSkipTimeUse, in the buildings services.
void IslandSessionLevelServices::TrackSkipTimeGet(ResourceType resourceType, int amount,
                                                  const std::string& placement) {
    AnalyticsHelper::TrackSkipTimeGet(resourceType, amount, placement);
}

void IslandSessionLevelServices::TrackMonumentUpgradeAvailable(const std::string& monumentId,
                                                               int availableUpgradeLevel) {
    AnalyticsHelper::TrackMonumentUpgradeAvailable(monumentId, availableUpgradeLevel);
}

// The player save.

void IslandSaveServices::TrackItem(const std::string& id) {
    AnalyticsHelper::TrackItem(id);
}

void IslandSaveServices::TrackEnemyKill(const std::string& enemy) {
    AnalyticsHelper::TrackEnemyKill(enemy);
}

// Equipment has no gain method of its own in the catalogue call: it goes through the general
// TrackItem, told apart only by its id and the other arguments.
void IslandSaveServices::TrackEquipmentItem(const std::string& id, int count, int source,
                                            const std::string& placement,
                                            const std::string& location) {
    AnalyticsHelper::TrackItem(id, count, source, placement, location);
}

// Gain and loss are told apart by the catalogue method, and the count is passed as it comes.
// Nothing here negates it or takes its absolute value.
void IslandSaveServices::TrackEquipmentItemLoss(const std::string& id, int count, int source,
                                                const std::string& placement,
                                                const std::string& location) {
    AnalyticsHelper::TrackItemLoss(id, count, source, placement, location);
}

// The event type is free text that is not checked here, so a misspelt one goes through as it is.
// The building screens and the location visits send their island events to the catalogue under the
// same method name.
void IslandSaveServices::TrackIslandEvent(const std::string& eventType) {
    AnalyticsHelper::TrackIslandEvent(eventType);
}

void IslandSaveServices::TrackTutorialQuest(const std::string& id) {
    AnalyticsHelper::TrackTutorialQuest(id);
}

void IslandSaveServices::TrackTutorialStep(const std::string& name, int stepNumber,
                                           const std::string& stepName) {
    AnalyticsHelper::TrackTutorialStep(name, stepNumber, stepName);
}

// Goes straight to the publisher's kit and past AnalyticsHelper, so a change in the helper does
// not affect it. TrackTutorialStep above does not call it either: a step meant for both places
// needs both hooks.
void IslandSaveServices::TrackSdkTutorialStep(const std::string& step, const std::string& value) {
    QuillKitInternal::QuillKit::trackTutorialStep(step, value);
}

// No record of started levels is kept here, so matching a start with its completion rests on the
// caller passing the same tag to both hooks.
void IslandSaveServices::TrackExtraLevelStarted(const std::string& tag) {
    AnalyticsHelper::TrackExtraLevelStarted(tag);
}

void IslandSaveServices::TrackExtraLevelCompleted(const std::string& tag) {
    AnalyticsHelper::TrackExtraLevelCompleted(tag);
}

// Returns nothing, so a caller cannot learn from this hook whether an event was sent.
void IslandSaveServices::TryTrackHomeTravelEvent(const std::string& location,
                                                 TravelType travelType) {
    AnalyticsHelper::TryTrackHomeTravelEvent(location, travelType);
}

// The season pass and the farm pass.

void IslandSaveServices::TrackSeasonOpen(const std::string& seasonId) {
    AnalyticsHelper::BPSeasonOpen(seasonId);
}

void IslandSaveServices::TrackSeasonStarted(const std::string& seasonId) {
    AnalyticsHelper::BPSeasonStarted(seasonId);
}

void IslandSaveServices::TrackSeasonPremiumPaid(const std::string& seasonId,
                                                const std::string& productId, int passIdx) {
    AnalyticsHelper::BPSeasonPremiumPaid(seasonId, productId, passIdx);
}

void IslandSaveServices::TrackSeasonUnlockDay(const std::string& seasonId, int unlockedDay) {
    AnalyticsHelper::BPSeasonUnlockDay(seasonId, unlockedDay);
}

// The day and the pass index are both ints, in that order: day 5 on pass 1 is passed as 5, 1. The
// catalogue method has no BP prefix, so a search for that prefix misses it.
void IslandSaveServices::TrackSeasonGetRewards(const std::string& seasonId, int day, int passIdx,
                                               const std::string& placement) {
    AnalyticsHelper::SeasonGetRewards(seasonId, day, passIdx, placement);
}

void IslandSaveServices::TrackFarmPassOpen(const std::string& seasonId) {
    AnalyticsHelper::FPSeasonOpen(seasonId);
}

void IslandSaveServices::TrackFarmPassStarted(const std::string& seasonId) {
    AnalyticsHelper::FPSeasonStarted(seasonId);
}

void IslandSaveServices::TrackFarmPassMissionOpen(const std::string& seasonId) {
    AnalyticsHelper::FPMissionOpen(seasonId);
}

// Takes one argument more than the season pass version. The placement is an int here, next to the
// pass index, while TrackSeasonGetRewards takes its placement as a string.
void IslandSaveServices::TrackFarmPassPremiumPaid(const std::string& seasonId,
                                                  const std::string& productId, int passIdx,
                                                  int placement) {
    AnalyticsHelper::FPSeasonPremiumPaid(seasonId, productId, passIdx, placement);
}

// The missions arrive already serialized, and the text is forwarded without being parsed or
// checked.
void IslandSaveServices::TrackFarmPassMissionRefresh(const std::string& seasonId,
                                                     const std::string& missionsJson) {
    AnalyticsHelper::FPMissionRefresh(seasonId, missionsJson);
}

// The day's count is the caller's: nothing is counted here, so whether it includes the mission
// just completed is settled before the call.
void IslandSaveServices::TrackFarmPassMissionCompleted(const std::string& seasonId,
                                                       const std::string& missionId,
                                                       int totalCompletedToday, bool isPremium) {
    AnalyticsHelper::FPMissionCompleted(seasonId, missionId, totalCompletedToday, isPremium);
}

// The two flags at the end are easy to swap, as both are bool. The ending 3, true, false means
// three completed today, a premium mission, and a claim that was not manual.
void IslandSaveServices::TrackFarmPassMissionRewardClaimed(const std::string& seasonId,
                                                           const std::string& missionId,
                                                           int totalCompletedToday, bool isPremium,
                                                           bool isManual) {
    AnalyticsHelper::FPMissionRewardClaimed(seasonId, missionId, totalCompletedToday, isPremium,
                                            isManual);
}

void IslandSaveServices::TrackFarmPassNewRank(const std::string& seasonId, int rank) {
    AnalyticsHelper::FPSeasonNewRank(seasonId, rank);
}

// Passes no data, so anything the event reports has to be collected on the catalogue's side.
void IslandSaveServices::TrackIslandInfoEvent() {
    AnalyticsHelper::TrackIslandInfoEvent();
}

void IslandSaveServices::TrackIslandInEvent(const std::string& targetLocation,
                                            TravelType travelType) {
    AnalyticsHelper::TrackIslandInEvent(targetLocation, travelType);
}

void IslandSaveServices::TrackIslandQuestStepEvent() {
    AnalyticsHelper::TrackIslandQuestStepEvent();
}

// The events for the whole quest carry only the sequence id. The stage events below add the quest
// id and the stage number, with the sequence id first.
void IslandSaveServices::TrackSpecialQuestStarted(const std::string& sequenceId) {
    AnalyticsHelper::TrackSpecialQuestStarted(sequenceId);
}

void IslandSaveServices::TrackSpecialQuestCompleted(const std::string& sequenceId) {
    AnalyticsHelper::TrackSpecialQuestCompleted(sequenceId);
}

void IslandSaveServices::TrackSpecialQuestStageStarted(const std::string& sequenceId,
                                                       const std::string& questId, int stage) {
    AnalyticsHelper::TrackSpecialQuestStageStarted(sequenceId, questId, stage);
}

void IslandSaveServices::TrackSpecialQuestStageCompleted(const std::string& sequenceId,
                                                         const std::string& questId, int stage) {
    AnalyticsHelper::TrackSpecialQuestStageCompleted(sequenceId, questId, stage);
}

void IslandSaveServices::PrincessWasSaved() {
    AnalyticsHelper::PrincessWasSaved();
}

void IslandSaveServices::PortalStoneWasFount(ResourceType type) {
    AnalyticsHelper::PortalStoneWasFount(type);
}

// Buildings and their screens.

void IslandBuildingsServices::SkillUpgrade(UpgradeType type, int level) {
    AnalyticsHelper::SkillUpgrade(type, level);
}

void IslandBuildingsServices::ConstructionUpgrade(UpgradeType type, int level) {
    AnalyticsHelper::ConstructionUpgrade(type, level);
}

void IslandBuildingsServices::TrackWorkerUpgrade(const std::string& id, UpgradeType type,
                                                 int level) {
    AnalyticsHelper::TrackWorkerUpgrade(id, type, level);
}

// The action type and the target are both strings with the time left between them, so swapping the
// two would go unnoticed by the compiler.
void IslandBuildingsServices::TrackSkipTimeUse(ResourceType type, int amount,
                                               const std::string& actionType, int timeLeft,
                                               const std::string& target) {
    AnalyticsHelper::TrackSkipTimeUse(type, amount, actionType, timeLeft, target);
}

void IslandBuildingsServices::TrackSkipTimeScreen(int timeLeft, const std::string& target) {
    AnalyticsHelper::TrackSkipTimeScreen(timeLeft, target);
}

void IslandBuildingsServices::TrackWaterWorkerScreenOpened() {
    AnalyticsHelper::TrackWaterWorkerScreenOpened();
}

void IslandBuildingsServices::UseWaterWorker(bool video) {
    AnalyticsHelper::UseWaterWorker(video);
}

// Hands over the whole price as a set, so an upgrade paid in several resources is still one call.
void IslandBuildingScreens::TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade,
                                                    int level, const ResourceSet& price) {
    AnalyticsHelper::TrackSpecialMineUpgrade(type, upgrade, level, price);
}

// The last three ints are all in seconds and are matched by position alone: since this monument's
// previous upgrade, since it became available, since the upgrade of any monument. Values of 600,
// 3600, 60 mean an upgrade ten minutes ago, available for an hour, and some monument upgraded a
// minute ago.
void IslandBuildingScreens::TrackMonumentBuildOrUpgrade(const std::string& monumentId,
                                                        int monumentLevel,
                                                        const std::string& source, bool isBuilt,
                                                        int secondsFromPreviousUpgrade,
                                                        int secondsFromMonumentIsAvailable,
                                                        int secondsFromAnyMonumentUpgrade) {
    AnalyticsHelper::TrackMonumentBuildOrUpgrade(
        monumentId, monumentLevel, source, isBuilt, secondsFromPreviousUpgrade,
        secondsFromMonumentIsAvailable, secondsFromAnyMonumentUpgrade);
}

void IslandBuildingScreens::TrackIntroZoneEvent(const std::string& name) {
    AnalyticsHelper::TrackIntroZoneEvent(name);
}

void IslandBuildingScreens::TrackTradePortShipPurchased(const std::string& shipId) {
    AnalyticsHelper::TrackTradePortShipPurchased(shipId);
}

// The level stands before the upgrade kind here, the reverse of TrackSpecialMineUpgrade.
void IslandBuildingScreens::TrackTradePortShipUpgrade(const std::string& shipId, int level,
                                                      UpgradeMineType upgrade) {
    AnalyticsHelper::TrackTradePortShipUpgrade(shipId, level, upgrade);
}

void IslandBuildingScreens::TrackIslandEvent(const std::string& name) {
    AnalyticsHelper::TrackIslandEvent(name);
}

// The price is a list of resource and amount pairs, not the ResourceSet used for mines. The id is
// a view that owns no characters, so the caller's string has to live until the call returns.
void IslandMonumentServices::TrackMonumentBlueprintPurchase(
    std::string_view monumentId, const std::vector<std::pair<ResourceType, int>>& price) {
    AnalyticsHelper::TrackMonumentBlueprintPurchase(monumentId, price);
}

// A second way to the catalogue method that IslandBuildingScreens also calls, with the same order
// of arguments under other names. An upgrade announced through both seams would be reported twice,
// and a change to the arguments has to be made in both.
void IslandMonumentServices::TrackMonumentBuildOrUpgrade(std::string_view monumentId, int level,
                                                         std::string_view source, bool built,
                                                         int secondsSinceLastUpgrade,
                                                         int secondsSinceAvailable,
                                                         int secondsSinceAnyUpgrade) {
    AnalyticsHelper::TrackMonumentBuildOrUpgrade(monumentId, level, source, built,
                                                 secondsSinceLastUpgrade, secondsSinceAvailable,
                                                 secondsSinceAnyUpgrade);
}

// The world, travel and the hero.

void IslandWorldObjectServices::TrackTradePortTradeComplete(
    const TolerantEnumMap<ResourceType, int>& resources) {
    AnalyticsHelper::TrackTradePortTradeComplete(resources);
}

// Three strings in a row: the origin, the destination and then the event's id.
void IslandTravelServices::TrackUseEventPortal(const std::string& from, const std::string& to,
                                               const std::string& eventId) {
    AnalyticsHelper::TrackUseEventPortal(from, to, eventId);
}

void IslandTravelServices::TrackShipUsedInEvent(const std::string& source,
                                                const std::string& target) {
    AnalyticsHelper::TrackShipUsedInEvent(source, target);
}

void IslandTravelServices::TeleportUseEvent(const std::string& source, const std::string& target) {
    AnalyticsHelper::TeleportUseEvent(source, target);
}

// The id names the attacker, whereas TrackEnemyKill in the save services takes the enemy.
void IslandPlayerServices::TrackPlayerKill(std::string_view attackerId) {
    AnalyticsHelper::TrackPlayerKill(attackerId);
}

void IslandLocationVisitServices::TrackIslandEvent(std::string_view event) {
    AnalyticsHelper::TrackIslandEvent(event);
}

void IslandLocationVisitServices::RaidIslandOpen() {
    AnalyticsHelper::RaidIslandOpen();
}

// A start has a catalogue method of its own with two figures. The other reports only choose an
// event name and then share the single call at the end, with the full statistics.
void IslandLocationVisitServices::TrackDungeon(DungeonReport report,
                                               const DungeonStatistics& statistics) {
    // The name for Leaved is set in advance, so a report value without a case of its own would
    // also be sent as a leave. A new report needs its own case to get its own name.
    const char* eventName = "dungeon_leave";
    switch (report) {
    case DungeonReport::Started:
        AnalyticsHelper::DungeonStarted(statistics.level, statistics.totalEnemies);
        // Returns instead of breaking, since a break would go on to the shared call and report a
        // leave right after the start.
        return;
    case DungeonReport::Revive:
        eventName = "dungeon_revive";
        break;
    case DungeonReport::Failed:
        eventName = "dungeon_failed";
        break;
    case DungeonReport::ItemsRestored:
        // The event name does not follow the enumerator here, so look for "dungeon_pickup" when
        // tracing restored items.
        eventName = "dungeon_pickup";
        break;
    case DungeonReport::Completed:
        eventName = "dungeon_completed";
        break;
    // Keeps the preset name. With the case listed and no default label, a compiler that warns
    // about unhandled enumerators can point out a newly added one.
    case DungeonReport::Leaved:
        break;
    }
    // A failure on level 3 with 12 of 20 enemies killed after 95 seconds in wave 2 is passed as
    // "dungeon_failed", 3, 20, 12, 95, 2: the total comes before the kills.
    AnalyticsHelper::TrackDungeonVisit(eventName, statistics.level, statistics.totalEnemies,
                                       statistics.enemiesKilled, statistics.seconds,
                                       statistics.wave);
}

void IslandEquipmentServices::TrackEquipmentUpgraded(const EquipmentItem& item) {
    AnalyticsHelper::EquipmentUpgraded(item);
}

// The old backpack goes first and the new one second; the flag tells an automatic change from one
// that was not.
void IslandEquipmentServices::TrackBackpackChange(const std::string& oldId,
                                                  const std::string& newId, bool wasAutoEquip) {
    AnalyticsHelper::BackpackChange(oldId, newId, wasAutoEquip);
}

void IslandEquipmentServices::TrackBackpackPreview(const std::string& id, int count) {
    AnalyticsHelper::BackpackPreview(id, count);
}

// One call covers the different ways to pay: the product id, the video flag and the resource with
// its count are all forwarded, and nothing here checks that they agree with each other.
void IslandEquipmentServices::TrackBackpackPurchase(int bonus, const std::string& id,
                                                    const std::string& iap, bool rewardedVideo,
                                                    ResourceType resource, int resourceCount) {
    AnalyticsHelper::BackpackPurchase(bonus, id, iap, rewardedVideo, resource, resourceCount);
}

// The initiator is fixed to the user, while the pass screen's hook lets its caller choose. The
// catalogue's answer is returned unchanged, so the caller can see whether the data was set.
bool IslandEquipmentServices::TrySetBackpackPurchaseTracking(const std::string& source) {
    return AnalyticsHelper::TrySetPurchaseTrackingData(source, ActionInitiator::User);
}

// Takes no key or source. The pass screen resets through the same static method, so the two do not
// have separate tracking data.
void IslandEquipmentServices::ResetBackpackPurchaseTracking() {
    AnalyticsHelper::ResetPurchaseTrackingData();
}

// Offers and purchases.

bool IslandPassScreenServices::TrySetPurchaseTrackingData(const std::string& source,
                                                          ActionInitiator initiator) {
    return AnalyticsHelper::TrySetPurchaseTrackingData(source, initiator);
}

void IslandPassScreenServices::ResetPurchaseTrackingData() {
    AnalyticsHelper::ResetPurchaseTrackingData();
}

// The name is dropped and the event type takes the first place in the catalogue call, followed by
// three fields unpacked from the data: offer, product, source.
void IslandOfferTraderServices::TrackIAPOfferEvent(const std::string& /*name*/,
                                                   const std::string& eventType,
                                                   const IAPOfferEventData& data) {
    AnalyticsHelper::TrackIAPOfferEvent(eventType, data.offerId, data.iapId, data.source);
}

// Reaches the same catalogue method as the trader's hook, but here the event name fills the first
// place and the ids arrive separately. All four arguments are strings, so only their order gives
// them meaning.
void IslandSessionOfferServices::TrackIAPOfferEvent(const std::string& eventName,
                                                    const std::string& offerId,
                                                    const std::string& productId,
                                                    const std::string& source) {
    AnalyticsHelper::TrackIAPOfferEvent(eventName, offerId, productId, source);
}

// A drop carries the form alone; the popup and the acceptance below also say whether the offer is
// a static one.
void IslandOfferPickupServices::TrackAnimalFormOfferDrop(PlayerAnimalFormType type) {
    AnalyticsHelper::TrackAnimalFormOfferDrop(type);
}

void IslandOfferPickupServices::TrackAnimalFormOfferPopup(PlayerAnimalFormType type,
                                                          bool staticOffer) {
    AnalyticsHelper::TrackAnimalFormOfferPopup(type, staticOffer);
}

void IslandOfferPickupServices::TrackAnimalFormOfferAccepted(PlayerAnimalFormType type,
                                                             bool staticOffer) {
    AnalyticsHelper::TrackAnimalFormOfferAccepted(type, staticOffer);
}

void IslandOfferPickupServices::TrackOpenChest(const std::string& placement) {
    AnalyticsHelper::OpenChest(placement);
}

}  // namespace Game
