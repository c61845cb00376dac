#pragma once

// The home of the save: its level and XP, the rooms with their furnishing and the cleaning of
// their trash, the home products owned, placed or not looked at yet, and the shop places inside
// the home with the product each presents; also the flags of the start of the story.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "save/home_containers.h"
#include "save/tolerant_enum_collections.h"
#include "settings/game_settings_fwd.h"
#include "settings/home_settings.h"

namespace Game {

class HomeArea {
public:
    using RoomPtr = std::shared_ptr<HomeRoomContainer>;
    using ShopPlacePtr = std::shared_ptr<HomeShopPlaceContainer>;
    using ContentDescriptor = SettingsRecords::HomePartContentDescriptor;

    // True when a product was marked unseen, false when a tab was cleared.
    Runtime::Event<bool> NewHomeProductCountChange;
    Runtime::Event<const std::string&> HomeProductWasPurchased;
    Runtime::Event<const std::string&> HomeProductWasPlaced;
    // The new home level.
    Runtime::Event<int> HomeWasUpgraded;
    // The new home XP.
    Runtime::Event<int> HomeXPUpdated;
    // The room's last piece of trash was cleaned.
    Runtime::Event<HomeRoomType> RoomCleaned;

    HomeArea() = default;
    HomeArea(const HomeArea&) = delete;
    HomeArea& operator=(const HomeArea&) = delete;

    // The intro scene was completed.
    bool IntroWasPassed() const { return _introWasPassed; }

    void SetIntroWasPassed(bool value) { _introWasPassed = value; }

    bool StartReverieWasShown() const { return _startReverieWasShown; }

    void SetStartReverieWasShown(bool value) { _startReverieWasShown = value; }

    bool StartCutsceneWasShown() const { return _startCutsceneWasShown; }

    void SetStartCutsceneWasShown(bool value) { _startCutsceneWasShown = value; }

    // The hero lies in its arrival pose at its next arrival.
    bool NeedCharacterRiseUp() const { return _needCharacterRiseUp; }

    void SetNeedCharacterRiseUp(bool value) { _needCharacterRiseUp = value; }

    bool FirstHomeEntering() const { return _firstHomeEntering; }

    void SetFirstHomeEntering(bool value) { _firstHomeEntering = value; }

    // A home-product mission runs (not stored): bought products then give tutorial XP.
    bool HomeProductMissionActive() const { return _homeProductMissionActive; }

    void SetHomeProductMissionActive(bool value) { _homeProductMissionActive = value; }

    int HomeLevel() const { return _homeLevel; }

    // A new level is logged in the development event log and raises HomeWasUpgraded.
    void SetHomeLevel(int value);

    int HomeXp() const { return _homeXp; }

    // Raises HomeXPUpdated, also for an unchanged value.
    void SetHomeXp(int value);

    // The home level the XP settings give for the home XP.
    int HomeXPLevel() const;

    bool IsRoomAvailable(HomeRoomType type) const;
    bool IsRoomForPurchase(HomeRoomType type) const;

    const TolerantEnumMap<HomeRoomType, RoomPtr>& HomeRooms() const { return _homeRooms; }

    // The room's furnishing, created empty when missing.
    HomeRoomContainer& GetRoom(HomeRoomType type);

    // The owned products, with the settings' pre-purchased products merged in.
    const std::vector<std::string>& GetPurchasedHomeProducts();
    bool WasHomeProductPurchased(const std::string& id);
    void PurchaseHomeProduct(const std::string& id);
    void PlacedHomeProduct(const std::string& id);
    bool WasHomeProductPlaced(const std::string& id) const;
    bool WasHomeProductPresented(const std::string& id) const;

    // Unseen products per home-screen tab. Products without a content descriptor are not marked.
    void AddNewPurchasedHomeProduct(const std::string& productID);
    void InitializeNewPurchasedHomeProduct(HomeScreenType type);
    void ClearNewPurchasedHomeProducts(HomeScreenType type);
    int GetNewPurchasedHomeProducts(HomeScreenType type);
    int NewPurchasedHomeProductsCount() const;
    bool IsNewPurchasedHomeProduct(const std::string& productId) const;

    // The place's container, created (no product, never presented) when missing.
    HomeShopPlaceContainer& GetHomeShopPlaceContainer(const std::string& placeId);
    // The product the place presents: its current one until it is bought, then none until the
    // presentation time has passed, then the next one drawn for the place's object types. A
    // place without a descriptor presents nothing (with a warning).
    std::string GetNextShopPlaceProduct(const std::string& placeId);
    // The first of the first-shop products left, else one of the whole catalogue at random, for
    // these object types (any when empty); marked presented. Empty when none is left.
    std::string GetNextProduct(const std::vector<InteriorObjectType>& objectTypes);
    // A new cycle: only the products still on display count as presented.
    void ResetPresentedInShopHomeProducts();
    std::string GetNextHomeProductForDropInCave();
    std::string GetNextHomeProductForDropInShopAndHouse();
    // Neither owned, nor presented in this cycle, nor drop-only.
    std::vector<std::string> GetAvailableHomeProductIds(const std::vector<std::string>& ids);
    std::vector<ContentDescriptor>
    RemovePurchasedAndPresentedForType(const std::vector<InteriorObjectType>& objectTypes,
                                       const std::vector<ContentDescriptor>& descriptors);

    // Trash of the rooms, by piece index.
    void SetTrashCleaned(HomeRoomType roomType, int index, int total);
    bool IsRoomCleaned(HomeRoomType roomType, int total) const;
    bool IsTrashCleaned(HomeRoomType roomType, int index) const;
    const Runtime::OrderedSet<int>* TryGetHomeRoomCleaningState(HomeRoomType roomType) const;
    void SetRoomCleaned(HomeRoomType roomType, int total);

    // The current mission is `tutorialName` and the product is owned, has a price and was
    // never placed.
    bool NeedShowPlaceHomeProductTutorial(const std::string& tutorialHomeProduct,
                                          const std::string& tutorialName);

    template <class Self = HomeArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{
            Field("_introWasPassed", &Self::_introWasPassed),
            Field("_startReverieWasShown", &Self::_startReverieWasShown),
            Field("_startCutsceneWasShown", &Self::_startCutsceneWasShown),
            Field("_needCharacterRiseUp", &Self::_needCharacterRiseUp),
            Field("_homeLevel", &Self::_homeLevel),
            Field("_homeRooms", &Self::_homeRooms),
            Field("_purchasedHomeProducts", &Self::_purchasedHomeProducts),
            Field("_newPurchasedHomeProducts", &Self::_newPurchasedHomeProducts),
            Field("_presentedInShopHomeProducts", &Self::_presentedInShopHomeProducts),
            Field("_homeShopPlaces", &Self::_homeShopPlaces),
            Field("_firstHomeEntering", &Self::_firstHomeEntering),
            Field("_placedHomeProducts", &Self::_placedHomeProducts),
            Field("_homeRoomCleaningState", &Self::_homeRoomCleaningState),
            Field("_homeXp", &Self::_homeXp),
            Property("HomeLevel", &Self::HomeLevel, &Self::SetHomeLevel),
        };
    }

private:
    bool IsOwnedOrPresentedOrDropOnly(const std::string& id);

    bool _introWasPassed = false;
    bool _startReverieWasShown = false;
    bool _startCutsceneWasShown = false;
    bool _needCharacterRiseUp = false;
    int _homeLevel = 0;
    TolerantEnumMap<HomeRoomType, RoomPtr> _homeRooms;
    std::vector<std::string> _purchasedHomeProducts;
    TolerantEnumMap<HomeScreenType, std::vector<std::string>> _newPurchasedHomeProducts;
    std::vector<std::string> _presentedInShopHomeProducts;
    Runtime::OrderedMap<std::string, ShopPlacePtr> _homeShopPlaces;
    bool _firstHomeEntering = true;
    std::vector<std::string> _placedHomeProducts;
    TolerantEnumMap<HomeRoomType, Runtime::OrderedSet<int>> _homeRoomCleaningState;
    int _homeXp = 0;
    bool _homeProductMissionActive = false;
};

// Compiled in home_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(HomeArea);

}  // namespace Game
