/*
 * Declares the records that hold the home's authored data, and the section that owns them and
 * answers queries on them. Each record lists its members in a static Fields() function, which ties
 * a text key to a member and a flag so that data can be converted generically. Products are split
 * into a content record and an economy record that share an id, and the section keeps the two in
 * separate lists. Member initializers supply the values a record has before data is loaded.
 * Callers read through const getters, most of which return references into the section.
 */
#pragma once

// The player's home: the catalogue of home products (what each is and what it costs), the rooms
// and the home levels that open them, the shop places inside the home and what they present,
// the products that drop in the caves of each island type, the upgrade prices, the tutorial
// products and the pictures of the upgrade steps.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/vector3_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/game_settings_fwd.h"
#include "settings/island_map_type.h"
#include "settings/sprite_reference.h"

namespace Game {

// Identifies a room, and is the key by which the section looks up a HomeRoomDescriptor. The
// enumerator values are written out, so inserting a room in the middle does not silently renumber
// the others.
enum class HomeRoomType : std::int32_t {
    DefaultRoom = 0,
    RightRoom = 1,
    LeftRoom = 2,
    FrontRoom = 3,
    SideRightRoom = 4,
    SideLeftRoom = 5,
    FarRoom = 6,
    FarRightRoom = 7,
    FarLeftRoom = 8,
};
RUNTIME_TYPE_NAME(HomeRoomType, "Game.HomeRoomType");
// The member names are listed in the .cc file, so a new room has to be added in both places.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HomeRoomType);

// The tab of the home screen a product belongs to.
enum class HomeScreenType : std::int32_t {
    // Not a tab: like Count, it is marked kEnumIgnored in the member list.
    None = -1,
    Interior = 0,
    Floor = 1,
    Wall = 2,
    Decor = 3,
    // One past the last tab, so it equals the number of tabs, 4 for the values 0 to 3. A new tab
    // takes the next value and moves Count up by one.
    Count = 4,
};
RUNTIME_TYPE_NAME(HomeScreenType, "Game.HomeScreenType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HomeScreenType);

// The kind of a placeable product.
enum class InteriorObjectType : std::int32_t {
    BigFurniture = 0,
    MiddleFurniture = 1,
    SmallFurniture = 2,
    // Spelled Decore here but Decor in HomeScreenType. Authored text has to use the spelling of
    // the enum it fills.
    Decore = 3,
    Wall = 4,
};
RUNTIME_TYPE_NAME(InteriorObjectType, "Game.InteriorObjectType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(InteriorObjectType);

// Holds the id that ties a product's content entry to its economy entry. The id is a plain string,
// and uniqueness is not enforced here.
class SettingsRecords::BaseHomePartDescriptor {
public:
    const std::string& Id() const { return _id; }

    // Being a template, the body is compiled on first use, when the class is complete and its
    // members can be named. Derived records pass their own Self along with this base to
    // InheritedFields.
    template <class Self = BaseHomePartDescriptor>
    static constexpr auto Fields() {
        // The quoted key is what JSON data uses for the member. Renaming the C++ member alone
        // leaves data readable; changing the string does not.
        return std::tuple{Runtime::Field("_id", &Self::_id, kAuthored)};
    }

protected:
    // Protected so that the Create functions of the derived records can set it without a public
    // setter.
    std::string _id;
};

// What a home product is.
class SettingsRecords::HomePartContentDescriptor : public BaseHomePartDescriptor {
public:
    InteriorObjectType ObjectType() const { return _objectType; }

    HomeScreenType ScreenType() const { return _screenType; }

    const std::string& Tag() const { return _tag; }

    // Changes the tag alone. Call AssignWallType() afterwards if the new tag should also decide
    // the object type.
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // The remaining members keep their initial values: big furniture, on the interior tab, with an
    // empty tag.
    static HomePartContentDescriptor Create(std::string id) {
        HomePartContentDescriptor descriptor;
        descriptor._id = std::move(id);
        return descriptor;
    }

    // Walls are tagged "Wall" or shown on the wall tab; they become wall objects.
    void AssignWallType() {
        // Either condition is enough, and the tag comparison is case-sensitive. The change goes
        // one way: clearing the tag or calling again later does not bring back the earlier object
        // type.
        if (_tag == "Wall" || _screenType == HomeScreenType::Wall) {
            _objectType = InteriorObjectType::Wall;
        }
    }

    template <class Self = HomePartContentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The inherited part comes first, so _id leads the tuple, followed by this record's own
        // fields.
        return std::tuple_cat(Runtime::InheritedFields<BaseHomePartDescriptor, Self>(),
                              std::tuple{Field("_objectType", &Self::_objectType, kAuthored),
                                         Field("_screenType", &Self::_screenType, kAuthored),
                                         Field("_tag", &Self::_tag, kAuthored)});
    }

private:
    InteriorObjectType _objectType = InteriorObjectType::BigFurniture;
    // An entry that leaves out its tab stays on the interior one: {"_id": "b"} is not found among
    // the Floor products.
    HomeScreenType _screenType = HomeScreenType::Interior;
    std::string _tag;
};

// What a home product costs.
class SettingsRecords::HomePartEconomyDescriptor : public BaseHomePartDescriptor {
public:
    int Price() const { return _price; }

    // Without a price argument the product is created at 0.
    static HomePartEconomyDescriptor Create(std::string id, int price = 0) {
        HomePartEconomyDescriptor descriptor;
        descriptor._id = std::move(id);
        descriptor._price = price;
        return descriptor;
    }

    template <class Self = HomePartEconomyDescriptor>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<BaseHomePartDescriptor, Self>(),
                              std::tuple{Runtime::Field("_price", &Self::_price, kAuthored)});
    }

private:
    // A price of 0 lies under the default drop bound of 2499, so an entry without an authored
    // price is included in GetHomePartsForDropInHomeAndShop().
    int _price = 0;
};

// Ties a room to the home level that opens it. A room has to appear in such a record to become
// available or purchasable at all.
class SettingsRecords::HomeRoomDescriptor {
public:
    // Repeats the text of a key in Fields() below, so a renamed key has to be changed in both
    // places.
    static constexpr const char* TitleProp = "_type";

    HomeRoomType Type() const { return _type; }

    int RequiredLevel() const { return _requiredLevel; }

    template <class Self = HomeRoomDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_requiredLevel", &Self::_requiredLevel, kAuthored)};
    }

private:
    HomeRoomType _type = HomeRoomType::DefaultRoom;
    // With 0 the room is available from home level 0 on. It is then not for purchase at level 0 or
    // above, since that needs a required level one higher than the home's.
    int _requiredLevel = 0;
};

// A shop place inside the home and the kinds of product it may present (any when empty).
class SettingsRecords::HomeShopPlaceDescriptor {
public:
    // The key for GetHomeShopPlaceDescriptor(); it belongs to the place, not to a product.
    const std::string& Id() const { return _id; }

    // The empty list has a meaning of its own, so a caller that filters products has to test for
    // it before searching the list.
    const std::vector<InteriorObjectType>& ObjectTypes() const { return _objectTypes; }

    template <class Self = HomeShopPlaceDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_objectTypes", &Self::_objectTypes, kAuthored)};
    }

private:
    std::string _id;
    std::vector<InteriorObjectType> _objectTypes;
};

// The products that drop in the caves of an island type, in drop order.
class SettingsRecords::HomePartLevelDropDescriptor {
public:
    static constexpr const char* TitleProp = "_islandMapType";

    // The Game:: prefix is needed because the getter has the same name as the type and hides it
    // inside this class.
    Game::IslandMapType IslandMapType() const { return _islandMapType; }

    const std::vector<std::string>& ObjectIds() const { return _objectIds; }

    template <class Self = HomePartLevelDropDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_islandMapType", &Self::_islandMapType, kAuthored),
                          Field("_objectIds", &Self::_objectIds, kAuthored)};
    }

private:
    Game::IslandMapType _islandMapType = Game::IslandMapType::None;
    // Product ids as text; IsHomePartForDrop() searches them without looking the products up in
    // the catalogue.
    std::vector<std::string> _objectIds;
};

// The picture and label of an upgrade step.
class SettingsRecords::HomeUpgradeVisualContainer {
public:
    static constexpr const char* TitleProp = "_image";

    const SpriteReference& Image() const { return _image; }

    const std::string& NameKey() const { return _nameKey; }

    bool UpRoom() const { return _upRoom; }

    bool UpSize() const { return _upSize; }

    template <class Self = HomeUpgradeVisualContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        // These fields carry kAuthoredNotRemote, whereas those of the price, room and drop records
        // carry kAuthored. Choose the flag deliberately when adding a field.
        return std::tuple{Field("_image", &Self::_image, kAuthoredNotRemote),
                          Field("_nameKey", &Self::_nameKey, kAuthoredNotRemote),
                          Field("_upRoom", &Self::_upRoom, kAuthoredNotRemote),
                          Field("_upSize", &Self::_upSize, kAuthoredNotRemote)};
    }

private:
    SpriteReference _image;
    std::string _nameKey;
    bool _upRoom = false;
    bool _upSize = false;
};

// Owns the lists and values of the home, and is where the separate records are brought together by
// product id, room type or home level. It has no setters of its own; its members are filled
// through Fields(), and the queries are const and leave it unchanged.
class SettingsRecords::HomeSettings {
public:
    bool UseHome() const { return _useHome; }

    float HomeDesignCameraDistance() const { return _homeDesignCameraDistance; }

    const std::string& LockedRoomFloor() const { return _lockedRoomFloor; }

    const std::string& LockedRoomWalls() const { return _lockedRoomWalls; }

    const std::string& DefaultRoomFloor() const { return _defaultRoomFloor; }

    const std::string& DefaultRoomWalls() const { return _defaultRoomWalls; }

    const std::vector<HomeUpgradeVisualContainer>& HomeUpgradeVisualContainers() const {
        // Returned by reference, as the other stored lists and strings are. Copy it if it has to
        // outlive the section or a reload of its data.
        return _homeUpgradeVisualContainers;
    }

    const std::string& FirstPurchaseTutorialHomeProductPurchaseId() const {
        return _firstPurchaseTutorialHomeProductPurchaseId;
    }

    const std::string& FirstTutorialHomeProductPurchaseId() const {
        return _firstTutorialHomeProductPurchaseId;
    }

    const std::vector<std::string>& FirstHomePartsForShop() const { return _firstHomePartsForShop; }

    const std::vector<HomePartLevelDropDescriptor>& HomePartLevelDropDescriptors() const {
        return _homePartLevelDropDescriptors;
    }

    const std::vector<HomePartContentDescriptor>& HomePartContentDescriptors() const {
        return _homePartContentDescriptors;
    }

    const std::vector<HomePartEconomyDescriptor>& HomePartEconomyDescriptors() const {
        return _homePartEconomyDescriptors;
    }

    float HomeShopPresentationTime() const { return _homeShopPresentationTime; }

    const std::vector<std::string>& PrepurchasedHomeParts() const { return _prepurchasedHomeParts; }

    int UpgradeHomeTutorialCount() const { return _upgradeHomeTutorialCount; }

    // The ids of the products priced strictly below the drop bound, in list order.
    std::vector<std::string> GetHomePartsForDropInHomeAndShop() const;

    // Whether some island type's caves drop the product.
    bool IsHomePartForDrop(std::string_view id) const;

    // The content of each first-shop id in order; an id without one is logged and left out.
    std::vector<HomePartContentDescriptor> GetFirstHomePartsForShop() const;

    // Unlike the lookup by id below, this returns copies, which stay valid when the section
    // changes.
    std::vector<HomePartContentDescriptor>
    GetHomePartContentDescriptors(HomeScreenType screenType) const;

    // The first descriptor of the id, or null.
    const HomePartContentDescriptor* GetHomePartContentDescriptor(std::string_view id) const;
    // Content and economy entries live in separate lists, so finding one does not prove that the
    // other exists. Check each pointer before use; it points into the section's own list.
    const HomePartEconomyDescriptor* GetHomePartEconomyDescriptor(std::string_view id) const;
    const HomeShopPlaceDescriptor* GetHomeShopPlaceDescriptor(std::string_view id) const;
    // Null means that the room is not described, which the room queries below treat as closed.
    const HomeRoomDescriptor* GetHomeRoomDescriptor(HomeRoomType roomType) const;

    // A described room is open from its required level on, and for purchase one level before.
    bool IsRoomAwailable(HomeRoomType roomType, int homeLevel) const;
    // True at a single home level per described room; once the room is open this turns false
    // again.
    bool IsRoomForPurchase(HomeRoomType roomType, int homeLevel) const;

    // The increased size once the home is past the room's required level, else the default one.
    Engine::Vector3Int GetRoomSize(HomeRoomType roomType, int homeLevel) const;

    // The price of upgrading from the level; -1 when there is no further upgrade.
    int GetHomeUpgradePrice(int currentLevel) const;

    template <class Self = HomeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // A new member needs an entry here, or loading data will leave it at its initial value.
        // The product content and the upgrade visuals are kAuthoredNotRemote, and the remaining
        // entries are kAuthored.
        return std::tuple{
            Field("_useHome", &Self::_useHome, kAuthored),
            Field("_lockedRoomFloor", &Self::_lockedRoomFloor, kAuthored),
            Field("_lockedRoomWalls", &Self::_lockedRoomWalls, kAuthored),
            Field("_defaultRoomFloor", &Self::_defaultRoomFloor, kAuthored),
            Field("_defaultRoomWalls", &Self::_defaultRoomWalls, kAuthored),
            Field("_defaultRoomSize", &Self::_defaultRoomSize, kAuthored),
            Field("_increasedRoomSize", &Self::_increasedRoomSize, kAuthored),
            Field("_homePartContentDescriptors", &Self::_homePartContentDescriptors,
                  kAuthoredNotRemote),
            Field("_homePartEconomyDescriptors", &Self::_homePartEconomyDescriptors, kAuthored),
            Field("_roomDescriptors", &Self::_roomDescriptors, kAuthored),
            Field("_homeShopPlaces", &Self::_homeShopPlaces, kAuthored),
            Field("_homeShopPresentationTime", &Self::_homeShopPresentationTime, kAuthored),
            Field("_homeDesignCameraDistance", &Self::_homeDesignCameraDistance, kAuthored),
            Field("_prepurchasedHomeParts", &Self::_prepurchasedHomeParts, kAuthored),
            Field("_firstHomePartsForShop", &Self::_firstHomePartsForShop, kAuthored),
            Field("_homeUpgradePrices", &Self::_homeUpgradePrices, kAuthored),
            Field("_homePartLevelDropDescriptors", &Self::_homePartLevelDropDescriptors, kAuthored),
            Field("_maxPriceForHomePartsForDropInHomeAndShop",
                  &Self::_maxPriceForHomePartsForDropInHomeAndShop, kAuthored),
            Field("_firstTutorialHomeProductPurchaseId", &Self::_firstTutorialHomeProductPurchaseId,
                  kAuthored),
            Field("_firstPurchaseTutorialHomeProductPurchaseId",
                  &Self::_firstPurchaseTutorialHomeProductPurchaseId, kAuthored),
            Field("_upgradeHomeTutorialCount", &Self::_upgradeHomeTutorialCount, kAuthored),
            Field("_homeUpgradeVisualContainers", &Self::_homeUpgradeVisualContainers,
                  kAuthoredNotRemote),
        };
    }

private:
    bool _useHome = true;
    std::string _lockedRoomFloor;
    std::string _lockedRoomWalls;
    std::string _defaultRoomFloor;
    std::string _defaultRoomWalls;
    // The initial sizes differ in the first and third components, which go from 6 to 10, while the
    // middle one stays 4. Authored data may replace either size.
    Engine::Vector3Int _defaultRoomSize{6, 4, 6};
    Engine::Vector3Int _increasedRoomSize{10, 4, 10};
    std::vector<HomePartContentDescriptor> _homePartContentDescriptors;
    std::vector<HomePartEconomyDescriptor> _homePartEconomyDescriptors;
    // One entry per room is expected by the queries; if a type is repeated, the earlier entry is
    // used.
    std::vector<HomeRoomDescriptor> _roomDescriptors;
    std::vector<HomeShopPlaceDescriptor> _homeShopPlaces;
    float _homeShopPresentationTime = 14400;
    float _homeDesignCameraDistance = 15;
    std::vector<std::string> _prepurchasedHomeParts;
    std::vector<std::string> _firstHomePartsForShop;
    // Entry n is the price of leaving level n, so the list's length is also the highest level that
    // can be reached: three prices lead from level 0 to level 3.
    std::vector<int> _homeUpgradePrices;
    std::vector<HomePartLevelDropDescriptor> _homePartLevelDropDescriptors;
    // Compared with a strict less-than, so 2498 is the highest whole price that passes.
    int _maxPriceForHomePartsForDropInHomeAndShop = 2499;
    std::string _firstTutorialHomeProductPurchaseId = "Vintage_Carpet_Round";
    std::string _firstPurchaseTutorialHomeProductPurchaseId = "Tropical_Bed_Brown";
    int _upgradeHomeTutorialCount = 2;
    std::vector<HomeUpgradeVisualContainer> _homeUpgradeVisualContainers;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::HomeSettings);

}  // namespace Game
