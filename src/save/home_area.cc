/*
 * Keeps the state of the player's home: its level and XP, the products bought, placed, newly
 * bought or already presented, the shop places and the cleaned trash of each room. An empty shop
 * place draws a product that is neither owned nor presented; buying it empties the place, pays
 * player XP and marks it as new, and placing it later pays home XP. Settings supply the catalogue
 * and prices, while experience, location and missions are reached as other areas of the same
 * owning save. Listeners learn of changes through the events raised here.
 */
#include "save/home_area.h"

#include <algorithm>

#include "extensions/core/array_extensions.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/game_save_services.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

using Tarn::Extensions::ArrayExtensions;

const GameSettings::HomeSettings& Home() {
    return GameSettings::Get().GetHomeSettings();
}

bool ListsHomeId(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

void AppendOnce(std::vector<std::string>& list, const std::string& id) {
    if (!ListsHomeId(list, id)) {
        list.push_back(id);
    }
}

}  // namespace

RUNTIME_RECORD_PART(HomeArea)

void HomeArea::SetHomeLevel(int value) {
    if (value == _homeLevel) {
        return;
    }
    // Logged before the assignment, so the entry carries the level being left: going from 2 to 3
    // logs "2".
    GameSaveServices::Current().LogGameEvent(GameEventType::HomeRoomPurchase,
                                             std::to_string(_homeLevel), "");
    _homeLevel = value;
    HomeWasUpgraded.Raise(value);
}

// Unlike SetHomeLevel, this raises its event even when the value is unchanged.
void HomeArea::SetHomeXp(int value) {
    _homeXp = value;
    HomeXPUpdated.Raise(value);
}

// Derived from the XP on each call and separate from _homeLevel, which is what decides the
// availability of rooms.
int HomeArea::HomeXPLevel() const {
    return GameSettings::Get().GetLevelForHomeXP(_homeXp);
}

bool HomeArea::IsRoomAvailable(HomeRoomType type) const {
    return Home().IsRoomAwailable(type, _homeLevel);
}

bool HomeArea::IsRoomForPurchase(HomeRoomType type) const {
    return Home().IsRoomForPurchase(type, _homeLevel);
}

HomeRoomContainer& HomeArea::GetRoom(HomeRoomType type) {
    // try_emplace leaves an existing entry alone; an entry that is there but holds null is filled
    // too, so the caller gets a usable room in either case.
    RoomPtr& room = _homeRooms.try_emplace(type).first->second;
    if (room == nullptr) {
        room = std::make_shared<HomeRoomContainer>();
    }
    return *room;
}

// Merges the prepurchased parts from the settings into the stored list on each call, which is why
// it is not const. The result refers to the live member, so later purchases show up in it.
const std::vector<std::string>& HomeArea::GetPurchasedHomeProducts() {
    for (const std::string& id : Home().PrepurchasedHomeParts()) {
        AppendOnce(_purchasedHomeProducts, id);
    }
    return _purchasedHomeProducts;
}

bool HomeArea::WasHomeProductPurchased(const std::string& id) {
    return ListsHomeId(GetPurchasedHomeProducts(), id);
}

void HomeArea::PurchaseHomeProduct(const std::string& id) {
    // Also stops prepurchased parts, since the check runs on the merged list: they earn no XP and
    // raise no event.
    if (WasHomeProductPurchased(id)) {
        return;
    }
    GameSaveServices::Current().LogGameEvent(GameEventType::HomeProductPurchase, id, "");
    // Takes the product off the shop places that show it, so that GetNextShopPlaceProduct can
    // later choose another one for them.
    for (auto& [placeId, place] : _homeShopPlaces) {
        if (place != nullptr && place->Product() == id) {
            place->SetProduct("");
            place->RestartPresentation();
        }
    }
    _purchasedHomeProducts.push_back(id);
    GameSaveData& save = OwningSave(*this);
    int xp = GameSettings::Get().HomeProductXP();
    // The XP goes to exactly one total: the tutorial's while the home product mission is active,
    // otherwise the player's.
    if (_homeProductMissionActive) {
        AreaOf<ExperienceArea>(save).SetTutorialXP(AreaOf<ExperienceArea>(save).TutorialXP() + xp);
    } else {
        AreaOf<ExperienceArea>(save).AddPlayerXP(xp);
    }
    // Raised before the new mark is set, so a handler that runs at once does not yet find this
    // purchase among the new products.
    HomeProductWasPurchased.Raise(id);
    AddNewPurchasedHomeProduct(id);
}

void HomeArea::PlacedHomeProduct(const std::string& id) {
    if (WasHomeProductPlaced(id)) {
        return;
    }
    _placedHomeProducts.push_back(id);
    const auto* economy = Home().GetHomePartEconomyDescriptor(id);
    // Prepurchased parts and parts without an economy descriptor earn no home XP, but their
    // placement is still recorded, logged and announced.
    if (!ListsHomeId(Home().PrepurchasedHomeParts(), id) && economy != nullptr) {
        _homeXp += GameSettings::Get().GetHomeXPValueByPrice(economy->Price());
        HomeXPUpdated.Raise(_homeXp);
    }
    GameSaveServices::Current().LogGameEvent(GameEventType::HomeProductPlace, id, "");
    HomeProductWasPlaced.Raise(id);
}

bool HomeArea::WasHomeProductPlaced(const std::string& id) const {
    return ListsHomeId(_placedHomeProducts, id);
}

bool HomeArea::WasHomeProductPresented(const std::string& id) const {
    return ListsHomeId(_presentedInShopHomeProducts, id);
}

// A blank id or one without a content descriptor is ignored without an event, because the
// descriptor's screen type is the key the product is filed under.
void HomeArea::AddNewPurchasedHomeProduct(const std::string& productID) {
    if (Runtime::IsNullOrWhiteSpace(productID)) {
        return;
    }
    const ContentDescriptor* descriptor = Home().GetHomePartContentDescriptor(productID);
    if (descriptor == nullptr) {
        return;
    }
    AppendOnce(_newPurchasedHomeProducts.try_emplace(descriptor->ScreenType()).first->second,
               productID);
    NewHomeProductCountChange.Raise(true);
}

void HomeArea::InitializeNewPurchasedHomeProduct(HomeScreenType type) {
    _newPurchasedHomeProducts.try_emplace(type);
}

void HomeArea::ClearNewPurchasedHomeProducts(HomeScreenType type) {
    _newPurchasedHomeProducts.erase(type);
    // The argument tells the direction: true after an addition, false after a clear, even when the
    // screen had no entry.
    NewHomeProductCountChange.Raise(false);
}

// Asking about a screen without an entry creates an empty one and returns 0, so this cannot be
// const.
int HomeArea::GetNewPurchasedHomeProducts(HomeScreenType type) {
    return static_cast<int>(_newPurchasedHomeProducts.try_emplace(type).first->second.size());
}

int HomeArea::NewPurchasedHomeProductsCount() const {
    int count = 0;
    for (const auto& [type, ids] : _newPurchasedHomeProducts) {
        count += static_cast<int>(ids.size());
    }
    return count;
}

bool HomeArea::IsNewPurchasedHomeProduct(const std::string& productId) const {
    return std::ranges::any_of(_newPurchasedHomeProducts, [&](const auto& entry) {
        return ListsHomeId(entry.second, productId);
    });
}

HomeShopPlaceContainer& HomeArea::GetHomeShopPlaceContainer(const std::string& placeId) {
    ShopPlacePtr& place = _homeShopPlaces.try_emplace(placeId).first->second;
    if (place == nullptr) {
        place = std::make_shared<HomeShopPlaceContainer>();
    }
    return *place;
}

std::string HomeArea::GetNextShopPlaceProduct(const std::string& placeId) {
    HomeShopPlaceContainer& place = GetHomeShopPlaceContainer(placeId);
    // A product on show stays until it is cleared, for instance by its purchase. An empty place
    // whose time has not come returns its empty product.
    if (place.HasProduct() || !place.IsTimeToUpdatePresentation()) {
        return place.Product();
    }
    const auto* descriptor = Home().GetHomeShopPlaceDescriptor(placeId);
    if (descriptor == nullptr) {
        Runtime::Console::LogWarning("The home shop place " + placeId
                                     + " has no descriptor; it presents nothing.");
        return place.Product();
    }
    std::string product = GetNextProduct(descriptor->ObjectTypes());
    // An empty first draw can mean that the candidates were all presented already, so the
    // presented list is reset and the draw repeated once. With A and B both presented, neither
    // bought, and A still on another place, the reset keeps only A and the second draw returns B.
    if (product.empty()) {
        ResetPresentedInShopHomeProducts();
        product = GetNextProduct(descriptor->ObjectTypes());
    }
    // When the second draw is empty too, the presentation is not restarted, so the next call tries
    // again.
    if (!product.empty()) {
        place.SetProduct(product);
        place.RestartPresentation();
    }
    return place.Product();
}

std::string HomeArea::GetNextProduct(const std::vector<InteriorObjectType>& objectTypes) {
    std::string chosen;
    // The first parts for the shop take precedence, in their settings order; only when none is
    // left is one drawn at random from the whole catalogue.
    auto first = RemovePurchasedAndPresentedForType(objectTypes, Home().GetFirstHomePartsForShop());
    if (!first.empty()) {
        chosen = first.front().Id();
    } else {
        auto all =
            RemovePurchasedAndPresentedForType(objectTypes, Home().HomePartContentDescriptors());
        if (all.empty()) {
            return {};
        }
        chosen = ArrayExtensions::GetRandom(all).Id();
    }
    // Recorded at the moment of choice, so that the next place to draw cannot get the same
    // product.
    _presentedInShopHomeProducts.push_back(chosen);
    return chosen;
}

void HomeArea::ResetPresentedInShopHomeProducts() {
    _presentedInShopHomeProducts.clear();
    // Products still on show go back into the cleared list; otherwise the repeated draw could put
    // one product on two places.
    for (const auto& [placeId, place] : _homeShopPlaces) {
        if (place != nullptr && place->HasProduct()) {
            _presentedInShopHomeProducts.push_back(place->Product());
        }
    }
}

std::string HomeArea::GetNextHomeProductForDropInCave() {
    const GameSettings& settings = GameSettings::Get();
    IslandMapType islandType = settings.GetIslandMapTypeByLevelName(
        AreaOf<LocationArea>(OwningSave(*this)).LastIslandLocation());
    const auto& drops = Home().HomePartLevelDropDescriptors();
    auto drop = std::ranges::find_if(
        drops, [&](const auto& descriptor) { return descriptor.IslandMapType() == islandType; });
    if (drop == drops.end()) {
        return {};
    }
    for (const std::string& id : drop->ObjectIds()) {
        // IsOwnedOrPresentedOrDropOnly is not used here, because it would also reject the parts
        // that IsHomePartForDrop names. The first match in list order wins and is not recorded, so
        // repeated calls return the same id until it is bought or presented.
        if (!WasHomeProductPurchased(id) && !WasHomeProductPresented(id)) {
            return id;
        }
    }
    return {};
}

std::string HomeArea::GetNextHomeProductForDropInShopAndHouse() {
    std::vector<std::string> ids =
        GetAvailableHomeProductIds(Home().GetHomePartsForDropInHomeAndShop());
    // GetRandom is reached only with at least one candidate. The pick is not recorded as
    // presented, so two calls may differ or repeat.
    return ids.empty() ? std::string() : ArrayExtensions::GetRandom(ids);
}

bool HomeArea::IsOwnedOrPresentedOrDropOnly(const std::string& id) {
    return WasHomeProductPurchased(id) || WasHomeProductPresented(id)
           || Home().IsHomePartForDrop(id);
}

std::vector<std::string> HomeArea::GetAvailableHomeProductIds(const std::vector<std::string>& ids) {
    std::vector<std::string> available;
    for (const std::string& id : ids) {
        if (!IsOwnedOrPresentedOrDropOnly(id)) {
            available.push_back(id);
        }
    }
    return available;
}

std::vector<HomeArea::ContentDescriptor>
HomeArea::RemovePurchasedAndPresentedForType(const std::vector<InteriorObjectType>& objectTypes,
                                             const std::vector<ContentDescriptor>& descriptors) {
    std::vector<ContentDescriptor> left;
    for (const ContentDescriptor& descriptor : descriptors) {
        // An empty type list places no restriction and lets every object type through.
        bool typeAllowed =
            objectTypes.empty()
            || std::ranges::find(objectTypes, descriptor.ObjectType()) != objectTypes.end();
        if (typeAllowed && !IsOwnedOrPresentedOrDropOnly(descriptor.Id())) {
            left.push_back(descriptor);
        }
    }
    return left;
}

void HomeArea::SetTrashCleaned(HomeRoomType roomType, int index, int total) {
    Runtime::OrderedSet<int>& cleaned = _homeRoomCleaningState.try_emplace(roomType).first->second;
    cleaned.insert(index);
    // The set ignores a repeated index, so the count is of distinct pieces: with a total of 3 and
    // 0 and 2 cleaned, index 1 completes the room and raises the event.
    if (static_cast<int>(cleaned.size()) == total) {
        RoomCleaned.Raise(roomType);
    }
}

bool HomeArea::IsRoomCleaned(HomeRoomType roomType, int total) const {
    const Runtime::OrderedSet<int>* cleaned = TryGetHomeRoomCleaningState(roomType);
    // Compares counts only, so `total` must be the same number that was used when cleaning. A room
    // without an entry is not cleaned, even for a total of 0.
    return cleaned != nullptr && static_cast<int>(cleaned->size()) == total;
}

bool HomeArea::IsTrashCleaned(HomeRoomType roomType, int index) const {
    const Runtime::OrderedSet<int>* cleaned = TryGetHomeRoomCleaningState(roomType);
    return cleaned != nullptr && cleaned->contains(index);
}

// Returns null instead of adding an entry, which lets the cleaning queries stay const.
const Runtime::OrderedSet<int>* HomeArea::TryGetHomeRoomCleaningState(HomeRoomType roomType) const {
    auto found = _homeRoomCleaningState.find(roomType);
    return found == _homeRoomCleaningState.end() ? nullptr : &found->second;
}

// Replaces any partial progress with the full set, 0 to 2 for a total of 3, and does not raise
// RoomCleaned. Indexes are therefore expected to start at 0.
void HomeArea::SetRoomCleaned(HomeRoomType roomType, int total) {
    Runtime::OrderedSet<int> cleaned;
    for (int index = 0; index < total; ++index) {
        cleaned.insert(index);
    }
    _homeRoomCleaningState.insert_or_assign(roomType, std::move(cleaned));
}

bool HomeArea::NeedShowPlaceHomeProductTutorial(const std::string& tutorialHomeProduct,
                                                const std::string& tutorialName) {
    // The mission and descriptor checks come first, so the purchase check, which can add
    // prepurchased parts to the stored list, runs only when both hold.
    return AreaOf<MissionsArea>(OwningSave(*this)).CurrentMission() == tutorialName
           && Home().GetHomePartEconomyDescriptor(tutorialHomeProduct) != nullptr
           && WasHomeProductPurchased(tutorialHomeProduct)
           && !WasHomeProductPlaced(tutorialHomeProduct);
}

}  // namespace Game
