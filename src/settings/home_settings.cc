/*
 * Answers questions about the home from lists loaded into the settings: which products are sold or
 * dropped, which rooms a home level opens, how large they are and what an upgrade costs. The
 * section's queries scan those lists in order on each call, so the first matching entry decides
 * and nothing is cached. Lookups of one entry give a pointer into the section or null, while
 * filtered lists are built as new vectors. GameSettings then repeats the section's getters under
 * its own name, reaching the section through GetHomeSettings().
 */
#include "settings/home_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

using Home = GameSettings::HomeSettings;

namespace {

// Works on any descriptor that has Id(), which lets shop places share it although they do not
// derive from the common home part base.
template <class Descriptor>
const Descriptor* FirstHomeWithId(const std::vector<Descriptor>& list, std::string_view id) {
    // When two entries share an id, the earlier one hides the later one from lookups by id.
    return FirstMatch(list, [id](const auto& descriptor) { return descriptor.Id() == id; });
}

}  // namespace

std::vector<std::string> Home::GetHomePartsForDropInHomeAndShop() const {
    std::vector<std::string> ids;
    for (const HomePartEconomyDescriptor& descriptor : _homePartEconomyDescriptors) {
        // The bound is exclusive: with the default of 2499 a product at 2498 is listed and one at
        // 2499 is not.
        if (descriptor.Price() < _maxPriceForHomePartsForDropInHomeAndShop) {
            ids.push_back(descriptor.Id());
        }
    }
    return ids;
}

bool Home::IsHomePartForDrop(std::string_view id) const {
    // Searches across the drop lists of the island types, so the answer does not tell which type
    // drops the product.
    return FirstMatch(_homePartLevelDropDescriptors,
                      [id](const auto& drop) { return ListContains(drop.ObjectIds(), id); })
           != nullptr;
}

std::vector<GameSettings::HomePartContentDescriptor> Home::GetFirstHomePartsForShop() const {
    std::vector<HomePartContentDescriptor> parts;
    for (const std::string& id : _firstHomePartsForShop) {
        // Goes through the lookup by id, so the result follows the order of _firstHomePartsForShop
        // and not that of the catalogue.
        const HomePartContentDescriptor* part = GetHomePartContentDescriptor(id);
        if (part == nullptr) {
            // An unknown id is reported and the loop goes on, so the remaining ids still reach the
            // shop: "c", "missing", "a" gives c and a.
            Runtime::Console::LogError("Can't find home part with id " + id);
        } else {
            // Copies the descriptor, so changing the returned list leaves the settings as they
            // were.
            parts.push_back(*part);
        }
    }
    return parts;
}

std::vector<GameSettings::HomePartContentDescriptor>
Home::GetHomePartContentDescriptors(HomeScreenType screenType) const {
    std::vector<HomePartContentDescriptor> parts;
    for (const HomePartContentDescriptor& part : _homePartContentDescriptors) {
        if (part.ScreenType() == screenType) {
            // Keeps catalogue order; a tab without products gives an empty vector.
            parts.push_back(part);
        }
    }
    return parts;
}

const GameSettings::HomePartContentDescriptor*
Home::GetHomePartContentDescriptor(std::string_view id) const {
    return FirstHomeWithId(_homePartContentDescriptors, id);
}

const GameSettings::HomePartEconomyDescriptor*
Home::GetHomePartEconomyDescriptor(std::string_view id) const {
    return FirstHomeWithId(_homePartEconomyDescriptors, id);
}

const GameSettings::HomeShopPlaceDescriptor*
Home::GetHomeShopPlaceDescriptor(std::string_view id) const {
    return FirstHomeWithId(_homeShopPlaces, id);
}

const GameSettings::HomeRoomDescriptor* Home::GetHomeRoomDescriptor(HomeRoomType roomType) const {
    // Rooms are keyed by type instead of id, hence the separate search. A null result means the
    // room has no descriptor, and the three room queries below each handle that.
    return FirstMatch(_roomDescriptors,
                      [roomType](const auto& room) { return room.Type() == roomType; });
}

bool Home::IsRoomAwailable(HomeRoomType roomType, int homeLevel) const {
    const HomeRoomDescriptor* room = GetHomeRoomDescriptor(roomType);
    // The null test must come first, as it guards the read of the level. A room without a
    // descriptor is unavailable at any home level.
    return room != nullptr && homeLevel >= room->RequiredLevel();
}

bool Home::IsRoomForPurchase(HomeRoomType roomType, int homeLevel) const {
    const HomeRoomDescriptor* room = GetHomeRoomDescriptor(roomType);
    // Tests for exactly one level below the requirement. A room that requires level 2 is for
    // purchase at home level 1, but at level 0 it is neither for purchase nor available.
    return room != nullptr && room->RequiredLevel() == homeLevel + 1;
}

Engine::Vector3Int Home::GetRoomSize(HomeRoomType roomType, int homeLevel) const {
    const HomeRoomDescriptor* room = GetHomeRoomDescriptor(roomType);
    // The comparison is strict, unlike the one for availability: a room that requires level 2
    // opens at level 2 with the default size and grows at level 3. An undescribed room gets the
    // default size too.
    return room != nullptr && homeLevel > room->RequiredLevel() ? _increasedRoomSize
                                                                : _defaultRoomSize;
}

int Home::GetHomeUpgradePrice(int currentLevel) const {
    // The negative check has to precede the cast to an unsigned index below, where -1 would turn
    // into a huge number. An empty price list gives -1 for any level.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(_homeUpgradePrices.size())) {
        return -1;
    }
    // The current level is itself the index: with prices 10, 20, 30, level 2 costs 30 and level 3
    // has no price.
    return _homeUpgradePrices[static_cast<std::size_t>(currentLevel)];
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::HomeSettings)

// The flattening forwarders of GameSettings.

const Home& GameSettings::GetHomeSettings() const {
    // The home forwarders below all pass through here, so a change to how the section is reached
    // is made once.
    return Section(_homeSettings, "_homeSettings");
}

bool GameSettings::UseHome() const {
    return GetHomeSettings().UseHome();
}

float GameSettings::HomeDesignCameraDistance() const {
    return GetHomeSettings().HomeDesignCameraDistance();
}

const std::string& GameSettings::LockedRoomFloor() const {
    return GetHomeSettings().LockedRoomFloor();
}

const std::string& GameSettings::LockedRoomWalls() const {
    return GetHomeSettings().LockedRoomWalls();
}

const std::string& GameSettings::DefaultRoomFloor() const {
    return GetHomeSettings().DefaultRoomFloor();
}

const std::string& GameSettings::DefaultRoomWalls() const {
    return GetHomeSettings().DefaultRoomWalls();
}

const std::vector<GameSettings::HomeUpgradeVisualContainer>&
GameSettings::HomeUpgradeVisualContainers() const {
    return GetHomeSettings().HomeUpgradeVisualContainers();
}

const std::string& GameSettings::FirstPurchaseTutorialHomeProductPurchaseId() const {
    return GetHomeSettings().FirstPurchaseTutorialHomeProductPurchaseId();
}

const std::string& GameSettings::FirstTutorialHomeProductPurchaseId() const {
    return GetHomeSettings().FirstTutorialHomeProductPurchaseId();
}

const std::vector<std::string>& GameSettings::FirstHomePartsForShop() const {
    return GetHomeSettings().FirstHomePartsForShop();
}

const std::vector<GameSettings::HomePartLevelDropDescriptor>&
GameSettings::HomePartLevelDropDescriptors() const {
    return GetHomeSettings().HomePartLevelDropDescriptors();
}

const std::vector<GameSettings::HomePartContentDescriptor>&
GameSettings::HomePartContentDescriptors() const {
    return GetHomeSettings().HomePartContentDescriptors();
}

const std::vector<GameSettings::HomePartEconomyDescriptor>&
GameSettings::HomePartEconomyDescriptors() const {
    return GetHomeSettings().HomePartEconomyDescriptors();
}

float GameSettings::HomeShopPresentationTime() const {
    return GetHomeSettings().HomeShopPresentationTime();
}

int GameSettings::UpgradeHomeTutorialCount() const {
    return GetHomeSettings().UpgradeHomeTutorialCount();
}

const std::vector<std::string>& GameSettings::PrePurchasedHomeParts() const {
    // The two sides differ in one capital: PrePurchased on GameSettings, Prepurchased on the
    // section.
    return GetHomeSettings().PrepurchasedHomeParts();
}

std::vector<std::string> GameSettings::GetHomePartsForDropInHomeAndShop() const {
    // Filters the economy list anew on each call, so keep the result when it is needed repeatedly.
    return GetHomeSettings().GetHomePartsForDropInHomeAndShop();
}

bool GameSettings::IsHomePartForDrop(std::string_view id) const {
    return GetHomeSettings().IsHomePartForDrop(id);
}

std::vector<GameSettings::HomePartContentDescriptor>
GameSettings::GetFirstHomePartsForShop() const {
    return GetHomeSettings().GetFirstHomePartsForShop();
}

std::vector<GameSettings::HomePartContentDescriptor>
GameSettings::GetHomePartContentDescriptors(HomeScreenType screenType) const {
    return GetHomeSettings().GetHomePartContentDescriptors(screenType);
}

const GameSettings::HomePartContentDescriptor*
GameSettings::GetHomePartContentDescriptor(std::string_view id) const {
    return GetHomeSettings().GetHomePartContentDescriptor(id);
}

const GameSettings::HomePartEconomyDescriptor*
GameSettings::GetHomePartEconomyDescriptor(std::string_view id) const {
    return GetHomeSettings().GetHomePartEconomyDescriptor(id);
}

const GameSettings::HomeShopPlaceDescriptor*
GameSettings::GetHomeShopPlaceDescriptor(std::string_view id) const {
    return GetHomeSettings().GetHomeShopPlaceDescriptor(id);
}

Engine::Vector3Int GameSettings::GetRoomSize(HomeRoomType roomType, int homeLevel) const {
    return GetHomeSettings().GetRoomSize(roomType, homeLevel);
}

bool GameSettings::IsRoomAwailable(HomeRoomType roomType, int homeLevel) const {
    return GetHomeSettings().IsRoomAwailable(roomType, homeLevel);
}

bool GameSettings::IsRoomForPurchase(HomeRoomType roomType, int homeLevel) const {
    return GetHomeSettings().IsRoomForPurchase(roomType, homeLevel);
}

int GameSettings::GetHomeUpgradePrice(int currentLevel) const {
    // Passes the -1 for a missing upgrade through unchanged; check for it before using the result
    // as a price.
    return GetHomeSettings().GetHomeUpgradePrice(currentLevel);
}

// These lists give the enumerators their text names, such as the "LeftRoom" that JSON uses for a
// room type. Keep them in step with the enums in the header, and remember that renaming an entry
// changes what authored data must say.
RUNTIME_ENUM_MEMBERS(HomeRoomType, DefaultRoom, RightRoom, LeftRoom, FrontRoom, SideRightRoom,
                     SideLeftRoom, FarRoom, FarRightRoom, FarLeftRoom)

RUNTIME_ENUM_MEMBERS(HomeScreenType, (None, Runtime::kEnumIgnored), Interior, Floor, Wall, Decor,
                     (Count, Runtime::kEnumIgnored))

RUNTIME_ENUM_MEMBERS(InteriorObjectType, BigFurniture, MiddleFurniture, SmallFurniture, Decore,
                     Wall)

}  // namespace Game
