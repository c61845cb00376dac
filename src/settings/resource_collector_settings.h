/*
 * Defines the data records for production workers and the section that gathers them. Each record
 * keeps its members private behind getters, or is a plain struct, and names them in Fields(),
 * which ties a data name to a member. The section holds three lists and the water worker's values;
 * its two lookups scan a list by kind or by resource. The member initialisers serve as the values
 * of whatever the data leaves out.
 */
#pragma once

// The workers of production: each kind's work rate, how fast a quarry fills a worker's bag, the
// workers bound to fixed holders on islands, and the water worker with its activation by a
// rewarded video or by a price.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// The kinds of worker; no member has 47.
enum class AIResourceCollectorType : std::int32_t {
    // The only negative value; 0 already belongs to WoodCollector, so a zeroed value means a wood
    // worker and not an unemployed one.
    UnemployedCollector = -1,
    WoodCollector = 0,
    StoneCollector = 1,
    IronOreCollector = 2,
    WaterCollector = 3,
    // Values up to 46 come in blocks that start at a multiple of ten, with gaps between them.
    // Every value is written out, so adding a member in the middle does not shift the others.
    DynamicWoodCollector = 10,
    WinterWoodCollector = 11,
    CactusCollector = 12,
    DeadWoodCollector = 13,
    DynamicStoneCollector = 20,
    EmeraldCollector = 30,
    RubyCollector = 31,
    AgateCollector = 32,
    DiamondCollector = 33,
    ApplesCollector = 40,
    FishCollector = 41,
    VegetableCollector = 42,
    CabbageCollector = 43,
    CarrotCollector = 44,
    TomatoCollector = 45,
    TurnipCollector = 46,
    // The explicit 48 keeps the gap after TurnipCollector; without it the member would become 47.
    // From here the values run on without a gap up to 79, so a block no longer starts at each ten:
    // DynamicIronOreCollector is 70 simply because MarbleCollector is 69.
    WatermelonCollector = 48,
    BananaCollector = 49,
    CherryCollector = 50,
    OrangeCollector = 51,
    StalagmiteCollector = 52,
    MalachiteCollector = 53,
    AlienFruitCollector = 54,
    MushroomCollector = 55,
    WoodYellowCollector = 56,
    WoodPinkCollector = 57,
    WoodGreyCollector = 58,
    IronOreBlueCollector = 59,
    IronOrePinkCollector = 60,
    IronOreWhiteCollector = 61,
    IronOreYellowCollector = 62,
    CornCollector = 63,
    AvocadoCollector = 64,
    SunflowerCollector = 65,
    RoseCollector = 66,
    CottonCollector = 67,
    GrapesCollector = 68,
    MarbleCollector = 69,
    DynamicIronOreCollector = 70,
    CypressCollector = 71,
    CoalOreQuarryCollector = 72,
    SandQuarryCollector = 73,
    LavaCarrierCollector = 74,
    JadeOreCollector = 75,
    RedMappleCollector = 76,
    RiceCollector = 77,
    LinnenCollector = 78,
    AshCollector = 79,
};
RUNTIME_TYPE_NAME(AIResourceCollectorType, "Game.AIResourceCollectorType");
// The member names are listed again in resource_collector_settings.cc, so a new member has to be
// added in both places.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AIResourceCollectorType);

// Which activations of the water worker are offered; a set of bits.
enum class WaterWorkerPriceType : std::int32_t {
    RewardedVideoOnly = 1,
    PriceOnly = 2,
    // The union of the two bits, 1 | 2 = 3. Despite their names, RewardedVideoOnly and PriceOnly
    // also serve as the single bits that HasPriceBit tests.
    Both = 3,
};
RUNTIME_TYPE_NAME(WaterWorkerPriceType, "Game.GameSettings.WaterWorkerPriceType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(WaterWorkerPriceType);

// A worker: its id and kind.
struct ResourceCollectorContainer {
    std::string id;
    // A container whose data gives no type stays a wood worker.
    AIResourceCollectorType type = AIResourceCollectorType::WoodCollector;

    template <class Self = ResourceCollectorContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The members of this struct have no leading underscore, and neither do their data names:
        // "id" and "type", unlike the other records here.
        return std::tuple{Field("id", &Self::id, kAuthored), Field("type", &Self::type, kAuthored)};
    }
};

// One kind's work rate. The section keeps these in a list that GetResourceCollectorSettings
// searches by kind.
class SettingsRecords::AIResourceCollectorSettings {
public:
    // Spells the same name as the kind's entry in Fields(), so the two strings have to stay alike.
    static constexpr const char* TitleProp = "_resourceCollectorType";

    AIResourceCollectorType ResourceCollectorType() const { return _resourceCollectorType; }

    // Units the worker carries per minute.
    float ResourcesPerMinute() const { return _resourcesPerMinute; }

    // As a template with a deduced return type, the body is instantiated only when it is first
    // used, by which time the class is complete. Being a member, it may take the addresses of
    // private fields.
    template <class Self = AIResourceCollectorSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceCollectorType", &Self::_resourceCollectorType, kAuthored),
                          Field("_resourcesPerMinute", &Self::_resourcesPerMinute, kAuthored)};
    }

private:
    AIResourceCollectorType _resourceCollectorType = AIResourceCollectorType::WoodCollector;
    // One unit per second when the data sets no rate.
    float _resourcesPerMinute = 60;
};

// The fill time for one quarried resource. GetQaurryResourceSettings finds it by that resource, so
// a second entry for the same one has no effect on the lookup.
class SettingsRecords::MineResourceSettings {
public:
    // The spelling matches the field name in Fields(); correcting it in one place alone would make
    // the two differ.
    static constexpr const char* TitleProp = "_resorceType";

    ResourceType ResorceType() const { return _resorceType; }

    // Seconds a quarry needs to fill a worker's bag.
    float SecondsToFullBag() const { return _secondsToFullBag; }

    template <class Self = MineResourceSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resorceType", &Self::_resorceType, kAuthored),
                          Field("_secondsToFullBag", &Self::_secondsToFullBag, kAuthored)};
    }

private:
    ResourceType _resorceType = ResourceType::Money;
    // An entry that names only its resource has a fill time of 0, so code that divides by it must
    // expect zero.
    float _secondsToFullBag = 0;
};

// A worker bound to a fixed holder in the world.
class SettingsRecords::StaticResourceCollectorContainer {
public:
    const std::string& HolderId() const { return _holderId; }

    const ResourceCollectorContainer& Container() const { return _container; }

    template <class Self = StaticResourceCollectorContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The container is a record with its own Fields(), so it nests as an object under
        // "_container" and is not flattened beside the holder id.
        return std::tuple{Field("_holderId", &Self::_holderId, kAuthored),
                          Field("_container", &Self::_container, kAuthored)};
    }

private:
    std::string _holderId;
    ResourceCollectorContainer _container;
};

// The section itself: three lists, empty until data fills them, and the water worker. With empty
// lists both lookups return null, so callers need an answer for a kind that was not configured.
class SettingsRecords::ResourceCollectorSettings {
public:
    // The first work rate of the kind, or null.
    const AIResourceCollectorSettings*
    GetResourceCollectorSettings(AIResourceCollectorType type) const;

    // The first quarry entry of the resource, or null.
    const MineResourceSettings* GetQaurryResourceSettings(ResourceType type) const;

    // Returned by reference to the section's own list, so it is valid only as long as the section
    // and follows later changes to it.
    const std::vector<StaticResourceCollectorContainer>& StaticResourceCollectors() const {
        return _staticResourceCollectors;
    }

    bool WaterWorkerEnabled() const { return _waterWorkerEnabled; }

    int WaterWorkerBackpackSize() const { return _waterWorkerBackpackSize; }

    float WaterWorkerActivityTimeInMinutesForVideo() const {
        return _waterWorkerActivityTimeInMinutesForVideo;
    }

    // In minutes, unlike SecondsToFullBag. The defaults differ by the way of activation: 60 here
    // against 10 for a video.
    float WaterWorkerActivityTimeInMinutesForResource() const {
        return _waterWorkerActivityTimeInMinutesForResource;
    }

    float WaterWorkerScreenCooldownInMinutes() const { return _waterWorkerScreenCooldownInMinutes; }

    const ResourceSet& WaterWorkerPrice() const { return _waterWorkerPrice; }

    // True for PriceOnly and for Both. It does not look at WaterWorkerEnabled, so a disabled
    // worker can still report an active price; callers that care must ask both.
    bool WaterWorkerPriceActive() const { return HasPriceBit(WaterWorkerPriceType::PriceOnly); }

    // Independent of WaterWorkerPriceActive: with Both, the default, the two are true together.
    bool WaterWorkerRewardedVideoActive() const {
        return HasPriceBit(WaterWorkerPriceType::RewardedVideoOnly);
    }

    template <class Self = ResourceCollectorSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_aiResourceCollectorSettings", &Self::_aiResourceCollectorSettings, kAuthored),
            Field("_quarryResourceSettings", &Self::_quarryResourceSettings, kAuthored),
            Field("_staticResourceCollectors", &Self::_staticResourceCollectors, kAuthored),
            Field("_waterWorkerEnabled", &Self::_waterWorkerEnabled, kAuthored),
            Field("_waterWorkerBackpackSize", &Self::_waterWorkerBackpackSize, kAuthored),
            Field("_waterWorkerActivityTimeInMinutesForVideo",
                  &Self::_waterWorkerActivityTimeInMinutesForVideo, kAuthored),
            Field("_waterWorkerActivityTimeInMinutesForResource",
                  &Self::_waterWorkerActivityTimeInMinutesForResource, kAuthored),
            Field("_waterWorkerScreenCooldownInMinutes", &Self::_waterWorkerScreenCooldownInMinutes,
                  kAuthored),
            Field("_waterWorkerPrice", &Self::_waterWorkerPrice, kAuthored),
            Field("_waterWorkerPriceType", &Self::_waterWorkerPriceType, kAuthored),
        };
    }

private:
    // Tests by mask and not by equality, so that Both matches either bit. Both (3) & PriceOnly (2)
    // = 2 gives true; RewardedVideoOnly (1) & PriceOnly (2) = 0 gives false. The casts are needed
    // because a scoped enum has no & of its own, and a stored 0 turns both ways off.
    bool HasPriceBit(WaterWorkerPriceType bit) const {
        return (static_cast<std::int32_t>(_waterWorkerPriceType) & static_cast<std::int32_t>(bit))
               != 0;
    }

    std::vector<AIResourceCollectorSettings> _aiResourceCollectorSettings;
    std::vector<MineResourceSettings> _quarryResourceSettings;
    std::vector<StaticResourceCollectorContainer> _staticResourceCollectors;
    bool _waterWorkerEnabled = true;
    int _waterWorkerBackpackSize = 10;
    float _waterWorkerActivityTimeInMinutesForVideo = 10;
    float _waterWorkerActivityTimeInMinutesForResource = 60;
    float _waterWorkerScreenCooldownInMinutes = 10;
    ResourceSet _waterWorkerPrice;
    WaterWorkerPriceType _waterWorkerPriceType = WaterWorkerPriceType::Both;
};

// The section's conversions compile once, in resource_collector_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ResourceCollectorSettings);

}  // namespace Game
