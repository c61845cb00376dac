#pragma once

// The themed stores' settings records:
// - StoreDescriptor: one store, its look, the resource it sells for and its products in display
//   order, its notification threshold, what it does when the player lacks the resource and the
//   resources converted when it is finished. Its id reads from "_id", or the older "id".
// - StoreProduct: one product (enabled, bought once, no chest drop unless its list says so).
// - ConvertedResourceInfo: what a finished store's leftover resource was converted into.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_price.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "settings/game_event_resource_exchange_settings.h"

namespace Game {

class RandomSource;

enum class NotEnoughBehaviour : std::int32_t {
    None = 0,
    BigOffer = 1,
    NotEnoughScreen = 2,
    Missions = 3,
};

enum class GameEventProductColorScheme : std::int32_t {
    Purple,
    Blue,
    Orange,
    Green,
    Ice,
    Red,
    DarkGreen,
    DarkOrange,
    LightBlue,
    LightBiege,
    RedAsia,
    Pink,
    BrightBlue,
    LightGreen,
    PinkV2,
    SakuraPink,
    SakuraViolet,
    SakuraGreen,
    SakuraBlue,
    SakuraLighBlue,
    IndependenceRed,
    IndependenceLightBlue,
    IndependenceBlue,
    IndependencePink,
    OlympicOrange,
    OlympicPurple,
    OlympicBlue,
    OlympicGreen,
    HWGreen,
    HWOrange,
    HWPink,
    HWBlue,
    XMas24Orange,
    XMas24LightBlue,
    Xmas24Red,
    Xmas24LightGreen,
    Vday25Orange,
    Vday25Purple,
    Vday25Green,
    Vday25Pink,
    Sakura25Orange,
    Sakura25Green,
    Sakura25Blue,
    Sakura25Pink,
    RegattaLightOrange,
    RegattaLightGreen,
    RegattaLightBlue,
    RegattaLightCoffee,
};

RUNTIME_TYPE_NAME(NotEnoughBehaviour, "Game.NotEnoughBehaviour");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(NotEnoughBehaviour);
RUNTIME_TYPE_NAME(GameEventProductColorScheme, "Game.GameEventProductColorScheme");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventProductColorScheme);

// A weighted true or false.
struct WeightedBool {
    float weight = 0;
    bool value = false;

    template <class Self = WeightedBool>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_weight", &Self::weight, kAuthored),
                          Field("_value", &Self::value, kAuthored)};
    }
};

// One outcome of `outcomes` by weight; false without any.
bool DrawWeightedBool(const std::vector<WeightedBool>& outcomes, RandomSource& random);

// Whether a purchase of a chest product yields its chest rather than its main item: always once
// the main item came, while the purchases made so far stay below `chanceOffset` of the limit
// (a limit below 2 counts as 1), and on a drawn chest unless this is the last purchase the limit
// allows.
[[nodiscard]] bool RevealsStoreChest(bool mainPurchased, int purchasesMade, int count,
                                     float chanceOffset, bool drawn);

class StoreProduct {
public:
    bool IsEnabled() const { return _isEnabled; }

    const std::string& Id() const { return _id; }

    const std::string& NameKey() const { return _nameKey; }

    int Count() const { return _count; }

    const std::string& ChestId() const { return _chestId; }

    float ChanceOffset() const { return _chanceOffset; }

    const std::vector<RewardSettings>& Rewards() const { return _rewards; }

    const std::vector<ResourceType>& FakeRewardPreviews() const { return _fakeRewardPreviews; }

    const std::vector<ResourcePrice>& Prices() const { return _prices; }

    // The wardrobe character the product dresses (None 0, Hero 1, Princess 2).
    std::int32_t ContentCharacter() const { return _contentCharacter; }

    const std::string& ContentCharacterPose() const { return _contentCharacterPose; }

    const Engine::Vector2& StoreItemSize() const { return _storeItemSize; }

    // The size in whole cells, halves to the even neighbour ((2.5, 3.5) is (2, 4)); saturated.
    std::pair<int, int> StoreItemSizeInt() const;

    GameEventProductColorScheme ColorScheme() const { return _colorScheme; }

    float ForcedHeight() const { return _forcedHeight; }

    bool IsChestBehavior() const { return !_chestId.empty(); }

    // One entry of the drop list by weight, its value; false for an empty list.
    bool IsChestDrop(RandomSource& random) const;

    template <class Self = StoreProduct>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isEnabled", &Self::_isEnabled, kAuthored),
                          Field("_id", &Self::_id, kAuthored),
                          Field("_nameKey", &Self::_nameKey, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_chestId", &Self::_chestId, kAuthored),
                          Field("_dropChestChance", &Self::_dropChestChance, kAuthored),
                          Field("_chanceOffset", &Self::_chanceOffset, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored),
                          Field("_fakeRewardPreviews", &Self::_fakeRewardPreviews, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored),
                          Field("_contentCharacter", &Self::_contentCharacter, kAuthored),
                          Field("_contentCharacterPose", &Self::_contentCharacterPose, kAuthored),
                          Field("_storeItemSize", &Self::_storeItemSize, kAuthored),
                          Field("_colorScheme", &Self::_colorScheme, kAuthored),
                          Field("_forcedHeight", &Self::_forcedHeight, kAuthored)};
    }

private:
    bool _isEnabled = true;
    std::string _id;
    std::string _nameKey;
    int _count = 1;
    std::string _chestId;
    std::vector<WeightedBool> _dropChestChance;
    float _chanceOffset = 0;
    std::vector<RewardSettings> _rewards;
    std::vector<ResourceType> _fakeRewardPreviews;
    std::vector<ResourcePrice> _prices;
    std::int32_t _contentCharacter = 0;
    std::string _contentCharacterPose;
    Engine::Vector2 _storeItemSize;
    GameEventProductColorScheme _colorScheme = GameEventProductColorScheme::Purple;
    float _forcedHeight = 0;
};

class StoreDescriptor {
public:
    const std::string& Id() const { return _id; }

    const std::string& VisualBundleId() const { return _visualBundleId; }

    ResourceType MainStoreResource() const { return _mainStoreResource; }

    ResourceType NotifyResourceType() const { return _mainStoreResource; }

    int NotifyResourceCount() const { return _notifyResourceCount; }

    const std::vector<StoreProduct>& ProductsSettings() const { return _productsSettings; }

    NotEnoughBehaviour NotEnoughResourcesBehaviour() const { return _notEnoughBehaviour; }

    bool IsEnoughScreen() const {
        return _notEnoughBehaviour == NotEnoughBehaviour::NotEnoughScreen;
    }

    const std::vector<std::string>& ConvertResources() const { return _convertResources; }

    const GameEventResourcesExchangeSettings& ExchangeSettings() const { return _exchangeSettings; }

    template <class Self = StoreDescriptor>
    static constexpr auto Fields() {
        using Runtime::Alias, Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Alias("id", &Self::_id, kAuthored),
                          Field("_visualBundleId", &Self::_visualBundleId, kAuthored),
                          Field("_mainStoreResource", &Self::_mainStoreResource, kAuthored),
                          Field("_productsSettings", &Self::_productsSettings, kAuthored),
                          Field("_notifyResourceCount", &Self::_notifyResourceCount, kAuthored),
                          Field("_notEnoughBehaviour", &Self::_notEnoughBehaviour, kAuthored),
                          Field("_convertResources", &Self::_convertResources, kAuthored),
                          Field("_exchangeSettings", &Self::_exchangeSettings, kAuthored)};
    }

private:
    std::string _id;
    std::string _visualBundleId;
    ResourceType _mainStoreResource = ResourceType::None;
    std::vector<StoreProduct> _productsSettings;
    int _notifyResourceCount = 0;
    NotEnoughBehaviour _notEnoughBehaviour = NotEnoughBehaviour::None;
    std::vector<std::string> _convertResources;
    GameEventResourcesExchangeSettings _exchangeSettings;
};

struct ConvertedResourceInfo {
    ConvertedResourceInfo(ResourceType from, int fromAmount, ResourceType to, int toAmount)
        : convertedFrom(from)
        , convertedFromAmount(fromAmount)
        , convertedTo(to)
        , convertedToAmount(toAmount) {}

    ResourceType convertedFrom;
    int convertedFromAmount;
    ResourceType convertedTo;
    int convertedToAmount;
};

}  // namespace Game
