/*
 * Holds one section of the save as plain members and keyed maps, and lists them in Fields() for
 * reading and writing. Callers edit offer containers and per-object records in place through the
 * references they get, while flags, counters and times go through small setters. A rewarded
 * placement's window is split over two maps with the placement as key, one for its start and one
 * for its use count, and each is changed by its own call. The tracking methods raise events and
 * store nothing.
 */
#pragma once

// The save's memory for world objects and screens: the timed offers of backpacks, pets, boosts
// and animal forms (active, on sale, in cooldown), the free animal forms taken, one-shot flags of
// live-event boats, portals and tools and of the fast-travel tutorial, the per-object records of
// converting factories, liquid zones, construction transports, the pieces laid in each level and
// quarries, the themed stores, the generic last-time store, the use windows of rewarded
// placements, the update screen shown per application version, and four tracking events that
// daily missions hear.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "save/construction_container.h"
#include "save/facade_store_save_data.h"
#include "save/offer_time_container.h"
#include "save/world_object_containers.h"

namespace Game {

// The references and pointers its methods return lead to data owned by this object, so none of
// them may be used after the save is gone.
class TimersAndOffersArea {
public:
    // The events are not listed in Fields(), so subscriptions are never part of the saved
    // document. Listeners have to add themselves again to a save that was newly read.
    Runtime::Event<> FastTravelUsed;
    Runtime::Event<> FastTravelMapTeleportationUsed;
    Runtime::Event<> MountWasReceived;
    // The island's name.
    Runtime::Event<const std::string&> TraveledToTheIsland;

    // The animal-form offers are public members, as the offer controllers use them.
    Game::PlayerAnimalFormOfferTimeContainer _playerActiveAnimalFormOfferTimeContainer;
    // Being public, these containers can be changed without passing through any method here, yet
    // Fields() saves them like the private ones.
    Game::PlayerAnimalFormOfferTimeContainer _playerAnimalFormOfferTimeContainer;
    Game::PlayerAnimalFormOfferTimeContainer _playerAnimalFormCooldownOfferTimeContainer;

    TimersAndOffersArea() = default;
    // With copying deleted no move is generated either, so the object stays at one address. A copy
    // would split the state: changes made through references into the first object would not reach
    // the second.
    TimersAndOffersArea(const TimersAndOffersArea&) = delete;
    TimersAndOffersArea& operator=(const TimersAndOffersArea&) = delete;

    Game::CharacterBackpackOfferTimeContainer& BackpackActiveOfferTimeContainer() {
        return _backpackActiveOfferTimeContainer;
    }

    Game::CharacterBackpackOfferTimeContainer& BackpackOfferTimeContainer() {
        return _backpackOfferTimeContainer;
    }

    Game::CharacterBackpackOfferTimeContainer& BackpackCooldownOfferTimeContainer() {
        return _backpackCooldownOfferTimeContainer;
    }

    Game::CharacterPetOfferTimeContainer& CharacterActivePetOfferTimeContainer() {
        return _characterActivePetOfferTimeContainer;
    }

    // Inside the class this method hides the type of the same name, which is why the offer types
    // are written with Game:: in front. Without it the declarations would find the method instead
    // of the type.
    Game::CharacterPetOfferTimeContainer& CharacterPetOfferTimeContainer() {
        return _characterPetOfferTimeContainer;
    }

    Game::CharacterPetOfferTimeContainer& CharacterPetCooldownOfferTimeContainer() {
        return _characterPetCooldownOfferTimeContainer;
    }

    Game::PlayerBoostOfferTimeContainer& PlayerActiveBoostOfferTimeContainer() {
        return _playerActiveBoostOfferTimeContainer;
    }

    Game::PlayerBoostOfferTimeContainer& PlayerBoostOfferTimeContainer() {
        return _playerBoostOfferTimeContainer;
    }

    Game::PlayerBoostOfferTimeContainer& PlayerBoostCooldownOfferTimeContainer() {
        return _playerBoostCooldownOfferTimeContainer;
    }

    std::int32_t FreeAnimalFormsUsed() const { return _freeAnimalFormsUsed; }

    // Replaces the total instead of adding to it, so a caller that hands out one more form passes
    // the old value plus one, for example 3 when 2 is stored.
    void SetFreeAnimalFormsUsed(std::int32_t value) { _freeAnimalFormsUsed = value; }

    // True only for an entry stored as true.
    bool IsEventBoatUsed(const std::string& eventName) const;

    // This writes only true. A false entry can still come from a document that was read, and
    // IsEventBoatUsed answers the same for it as for a missing name.
    void SetEventBoatUsed(const std::string& eventName) {
        _eventBoatUsed.insert_or_assign(eventName, true);
    }

    // Presence in the set is the flag itself, so there is no stored false, and looking up an
    // unknown id adds nothing.
    bool IsEventPortalTutorialCompleted(const std::string& eventId) const {
        return _eventPortalTutorialCompleted.contains(eventId);
    }

    void SetEventPortalTutorialCompleted(const std::string& eventId) {
        _eventPortalTutorialCompleted.insert(eventId);
    }

    bool IsEventToolsDropped(const std::string& eventId) const {
        return _eventToolsDropped.contains(eventId);
    }

    // Uses a set of its own: the same event id can be marked here and still be open for the portal
    // tutorial.
    void SetEventToolsDropped(const std::string& eventId) { _eventToolsDropped.insert(eventId); }

    bool IsFastTravelButtonClickTutorialCompleted() const {
        return _isFastTravelButtonClickTutorialCompleted;
    }

    // The fast-travel flags are independent. None of the setters reads or changes another flag, so
    // the code that runs the tutorial must make its calls in the right order itself.
    bool IsCanShowFastTravelButton() const { return _isCanShowFastTravelButton; }

    bool IsFastTravelTutorialCompleted() const { return _isFastTravelTutorialCompleted; }

    bool IsFastTravelSideQuestWasTaken() const { return _isFastTravelSideQuestWasTaken; }

    bool IsFastTeleportationToTargetIslandCompleted() const {
        return _isFastTeleportationToTargetIslandCompleted;
    }

    void SetFastTravelButtonVisible() { _isCanShowFastTravelButton = true; }

    void CompleteFastTravelButtonClickHandTutorial() {
        _isFastTravelButtonClickTutorialCompleted = true;
    }

    // Clears the flag that CompleteFastTravelButtonClickHandTutorial sets, so the click tutorial
    // counts as not completed again. The other fast-travel flags have no such way back in this
    // class.
    void LockFastTravelButtonClickTutorial() { _isFastTravelButtonClickTutorialCompleted = false; }

    void SetFastTravelQuestTaken() { _isFastTravelSideQuestWasTaken = true; }

    void CompleteFastTravelTutorial() { _isFastTravelTutorialCompleted = true; }

    void SetFastTravelTeleportationToTargetCompleted() {
        _isFastTeleportationToTargetIslandCompleted = true;
    }

    std::int32_t GetFastTravelMapTutorialStage() const { return _fastTraveltutorialStage; }

    // Moves the stage on by exactly one per call, so three calls on a new save give 3. It must be
    // called once per finished step, since a repeated call would skip a stage.
    void UpdateFastTravelTutorialStage() { ++_fastTraveltutorialStage; }

    // The use count of the placement's window, or 0.
    std::int32_t GetPlacementUsageAmount(const std::string& placement) const;

    // The index operator adds a missing placement with 0 before the increment, so the first use
    // gives 1. The window's start is not touched: a caller that opens a new window resets the
    // count and stores the new start as two separate calls.
    void TrackPlacementUsageAmount(const std::string& placement) {
        ++_rewardedPlacementUsedCount[placement];
    }

    // An entry goes back to 0; a missing one stays missing.
    void ResetPlacementUsageAmount(const std::string& placement);

    // Stores the start of the placement's window as Unix seconds.
    void UpdateRewardedPlacementUseTime(const std::string& placement, Runtime::DateTime time);

    // The stored start of the placement's window, or the Unix epoch.
    Runtime::DateTime GetRewardedPlacementFirstUsedDate(const std::string& placement) const;

    // Per-object records, created when missing.
    ResourceConvertingFactoryContainer&
    GetResourceConvertingFactoryContainer(const std::string& id);

    // A missing id gets a default record, so even a plain look at a zone adds an entry that will
    // be saved. The default liquidAmount is -1, which keeps a zone never filled in apart from one
    // that holds 0.
    LiquidZoneContainer& GetLiquidZoneContainer(const std::string& id) {
        return _liquidZoneContainers[id];
    }

    // A new transport starts at the game clock's now.
    ConstructionTransportContainer& GetConstructionTransportContainer(const std::string& id);

    // The saved pieces of a level, or null while the player has laid or removed none there.
    [[nodiscard]] ConstructionLevelContainer* FindConstructionLevelContainer(const std::string& id);

    // Keeps `records` as the level's saved pieces from now on.
    ConstructionLevelContainer& SetConstructionLevelContainer(const std::string& id,
                                                              ConstructionLevelContainer records);

    // Quarry records live inside _saveContainer and not in a map of this class, so the lookup is
    // passed on to it.
    QuarrySaveContainer& GetContainer(const std::string& id) {
        return _saveContainer.GetContainer(id);
    }

    // Themed store records are made, found and cleared through this object. Changes made through
    // the reference show up under both of the record's keys in the saved document.
    FacadeStoreSaveData& FacadeStore() { return _facadeStoreSaveData; }

    const FacadeStoreSaveData& FacadeStore() const { return _facadeStoreSaveData; }

    // A key that was never set reads as 0, so a caller cannot tell it from a stored 0.
    std::int32_t GetLastTime(const std::string& saveKey) const {
        return _lastTimeData.GetLastTime(saveKey);
    }

    void SetLastTime(const std::string& saveKey, std::int32_t lastTime) {
        _lastTimeData.SetLastTime(saveKey, lastTime);
    }

    // Whether the update screen was shown for the running application version.
    bool IsGameUpdateInfoScreenWasShown() const;

    // Returns true on every call, also when the flag was already set, so the result does not tell
    // whether this was the first showing.
    bool SetGameUpdateInfoScreenWasShown();

    // Each raises its event.
    void TrackFastTravelUsed() { FastTravelUsed.Raise(); }

    void TrackFastTravelMapUsed() { FastTravelMapTeleportationUsed.Raise(); }

    void TrackMountWasReceived() { MountWasReceived.Raise(); }

    void TrackTraveledToTheIsland(const std::string& islandName) {
        TraveledToTheIsland.Raise(islandName);
    }

    // As a template, the list is built only when it is used, at a point where the class is
    // complete and the types of its members are known.
    template <class Self = TimersAndOffersArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Getter, Runtime::kIgnoreNull;
        // The quoted names are the keys of the saved document. A member may be renamed freely, but
        // a changed string would no longer match the key in existing saves. A new member that
        // should be kept needs an entry here as well.
        return std::tuple{
            Field("_backpackActiveOfferTimeContainer", &Self::_backpackActiveOfferTimeContainer),
            Field("_backpackOfferTimeContainer", &Self::_backpackOfferTimeContainer),
            Field("_backpackCooldownOfferTimeContainer",
                  &Self::_backpackCooldownOfferTimeContainer),
            Field("_characterActivePetOfferTimeContainer",
                  &Self::_characterActivePetOfferTimeContainer),
            Field("_characterPetOfferTimeContainer", &Self::_characterPetOfferTimeContainer),
            Field("_characterPetCooldownOfferTimeContainer",
                  &Self::_characterPetCooldownOfferTimeContainer),
            Field("_playerActiveBoostOfferTimeContainer",
                  &Self::_playerActiveBoostOfferTimeContainer),
            Field("_playerBoostOfferTimeContainer", &Self::_playerBoostOfferTimeContainer),
            Field("_playerBoostCooldownOfferTimeContainer",
                  &Self::_playerBoostCooldownOfferTimeContainer),
            Field("_playerActiveAnimalFormOfferTimeContainer",
                  &Self::_playerActiveAnimalFormOfferTimeContainer),
            Field("_playerAnimalFormOfferTimeContainer",
                  &Self::_playerAnimalFormOfferTimeContainer),
            Field("_playerAnimalFormCooldownOfferTimeContainer",
                  &Self::_playerAnimalFormCooldownOfferTimeContainer),
            Field("_freeAnimalFormsUsed", &Self::_freeAnimalFormsUsed),
            Field("_eventBoatUsed", &Self::_eventBoatUsed),
            Field("_eventPortalTutorialCompleted", &Self::_eventPortalTutorialCompleted),
            Field("_eventToolsDropped", &Self::_eventToolsDropped),
            Field("_isFastTravelButtonClickTutorialCompleted",
                  &Self::_isFastTravelButtonClickTutorialCompleted),
            Field("_isCanShowFastTravelButton", &Self::_isCanShowFastTravelButton),
            Field("_isFastTravelTutorialCompleted", &Self::_isFastTravelTutorialCompleted),
            Field("_isFastTravelSideQuestWasTaken", &Self::_isFastTravelSideQuestWasTaken),
            Field("_isFastTeleportationToTargetIslandCompleted",
                  &Self::_isFastTeleportationToTargetIslandCompleted),
            Field("_fastTraveltutorialStage", &Self::_fastTraveltutorialStage),
            Field("_rewardedPlacementUsedTime", &Self::_rewardedPlacementUsedTime),
            Field("_rewardedPlacementUsedCount", &Self::_rewardedPlacementUsedCount),
            Field("_resourceConvertingFactories", &Self::_resourceConvertingFactories),
            Field("_liquidZoneContainers", &Self::_liquidZoneContainers),
            Field("_constructionTransportContainer", &Self::_constructionTransportContainer),
            Field("_constructionLevelContainers", &Self::_constructionLevelContainers),
            Field("_saveContainer", &Self::_saveContainer),
            Field("_facadeStoreSaveData", &Self::_facadeStoreSaveData),
            Getter("FacadeStore", &Self::FacadeStoreRecord),
            Field("_lastTimeData", &Self::_lastTimeData),
            Field("_gameUpdateInfoScreenShowsByVersion",
                  &Self::_gameUpdateInfoScreenShowsByVersion),
        };
    }

private:
    // The themed stores' record, also written (and read) under the property's own name.
    const FacadeStoreSaveData& FacadeStoreRecord() const { return _facadeStoreSaveData; }

    // Each offer kind has separate containers for its states. Moving an offer on means taking its
    // id out of one and putting it into the next; this class does neither, nor does it stop an id
    // from standing in two at once.
    Game::CharacterBackpackOfferTimeContainer _backpackActiveOfferTimeContainer;
    Game::CharacterBackpackOfferTimeContainer _backpackOfferTimeContainer;
    Game::CharacterBackpackOfferTimeContainer _backpackCooldownOfferTimeContainer;
    Game::CharacterPetOfferTimeContainer _characterActivePetOfferTimeContainer;
    Game::CharacterPetOfferTimeContainer _characterPetOfferTimeContainer;
    Game::CharacterPetOfferTimeContainer _characterPetCooldownOfferTimeContainer;
    Game::PlayerBoostOfferTimeContainer _playerActiveBoostOfferTimeContainer;
    Game::PlayerBoostOfferTimeContainer _playerBoostOfferTimeContainer;
    Game::PlayerBoostOfferTimeContainer _playerBoostCooldownOfferTimeContainer;
    std::int32_t _freeAnimalFormsUsed = 0;
    Runtime::OrderedMap<std::string, bool> _eventBoatUsed;
    Runtime::OrderedSet<std::string> _eventPortalTutorialCompleted;
    Runtime::OrderedSet<std::string> _eventToolsDropped;
    bool _isFastTravelButtonClickTutorialCompleted = false;
    bool _isCanShowFastTravelButton = false;
    bool _isFastTravelTutorialCompleted = false;
    bool _isFastTravelSideQuestWasTaken = false;
    bool _isFastTeleportationToTargetIslandCompleted = false;
    // The odd spelling is repeated in the saved key, so the string in Fields() must keep it.
    std::int32_t _fastTraveltutorialStage = 0;
    // Window starts in Unix seconds. Resetting a placement's count leaves its start here
    // unchanged.
    Runtime::OrderedMap<std::string, std::int32_t> _rewardedPlacementUsedTime;
    // Uses since the last reset. A stored 0 and a missing entry read alike through
    // GetPlacementUsageAmount and differ only in the document, as {"shop": 0} against {}.
    Runtime::OrderedMap<std::string, std::int32_t> _rewardedPlacementUsedCount;
    // Held by shared pointer, so a record keeps its address even if the map moves its entries.
    Runtime::OrderedMap<std::string, std::shared_ptr<ResourceConvertingFactoryContainer>>
        _resourceConvertingFactories;
    Runtime::OrderedMap<std::string, LiquidZoneContainer> _liquidZoneContainers;
    // Held by value, so the getter's reference points at the map's own entry and ends when that
    // entry is removed.
    Runtime::OrderedMap<std::string, ConstructionTransportContainer>
        _constructionTransportContainer;
    // A missing entry has a meaning here, so lookups must not insert: an empty record would pass
    // for a level whose pieces were saved.
    Runtime::OrderedMap<std::string, ConstructionLevelContainer> _constructionLevelContainers;
    QuarrySaveData _saveContainer;
    FacadeStoreSaveData _facadeStoreSaveData;
    LastTimeSaveData _lastTimeData;
    // Keyed by the exact version text, so each new version starts as not shown. With {"1.52.0":
    // true} stored, the answer turns false once 1.53.0 runs.
    Runtime::OrderedMap<std::string, bool> _gameUpdateInfoScreenShowsByVersion;
};

// Compiled in timers_and_offers_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(TimersAndOffersArea);

}  // namespace Game
