#pragma once

// The monuments section: collectible buildings crafted from a first set of fossils plus a price,
// then upgraded level by level with more fossils, each level granting a stat boost; the
// weighted fossil drop, the recycling reward ladder, and the visuals and tiles of each type.
//
// Crafting and upgrading read the stock of the player storage, change the save through
// IMonumentSaveAccess and report through IMonumentServices (the not-enough flow, analytics and
// the development log), which the game registers.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/reward_settings.h"
#include "settings/asset_reference.h"
#include "settings/boost.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/monument_type.h"
#include "settings/product_price.h"
#include "settings/sprite_reference.h"

namespace Game {

// What crafting and upgrading monuments ask of the game beyond the save. The base does nothing
// (no flow, no analytics); the game registers its own.
class IMonumentServices {
public:
    // The flag tells whether the guidance takes the player away from the screen (on its start)
    // and whether it has brought the player back (on its end).
    using Callback = std::function<void(bool)>;

    virtual ~IMonumentServices() = default;

    // Opens the not-enough flow for `amount` of `resource`; both callbacks run on every path.
    virtual void NotEnoughSomething(ResourceType /*resource*/, int /*amount*/,
                                    const Callback& /*startHintCallback*/,
                                    const Callback& /*hintCallback*/, std::string_view /*source*/) {
    }

    virtual void LogDevEvent(std::string_view /*eventName*/, std::string_view /*value*/) {}

    // The price's resource and count first, then each fossil type and count.
    virtual void
    TrackMonumentBlueprintPurchase(std::string_view /*monumentId*/,
                                   const std::vector<std::pair<ResourceType, int>>& /*price*/) {}

    // Seconds since the monument's last upgrade, since its upgrade became available and since
    // the last upgrade of any monument; -1 for each that is unknown.
    virtual void TrackMonumentBuildOrUpgrade(std::string_view /*monumentId*/, int /*level*/,
                                             std::string_view /*source*/, bool /*built*/,
                                             int /*secondsSinceLastUpgrade*/,
                                             int /*secondsSinceAvailable*/,
                                             int /*secondsSinceAnyUpgrade*/) {}

    static IMonumentServices& Current();

    // Registers `services` (null: the base); the caller keeps them alive while registered.
    static void SetCurrent(IMonumentServices* services);
};

class MonumentDescriptor;

class FossilData {
public:
    ResourceType FossilType() const { return _fossilType; }

    float DropWeight() const { return _dropWeight; }

    // Whether the stock of this fossil, plus what the monument's levels below its current one
    // used, covers what all its upgrades need.
    bool IsAllFossilsDroped(const MonumentDescriptor& monument) const;

    template <class Self = FossilData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fossilType", &Self::_fossilType, kAuthored),
                          Field("_dropWeight", &Self::_dropWeight, kAuthored)};
    }

private:
    ResourceType _fossilType = ResourceType::Money;
    float _dropWeight = 1;
};

class MonumentUpgradeDescriptor {
public:
    // A deep copy.
    static MonumentUpgradeDescriptor Create(const MonumentUpgradeDescriptor& other) {
        MonumentUpgradeDescriptor copy;
        copy._upgradePrice = other._upgradePrice.Clone();
        copy._requiredFossils = other._requiredFossils.Clone();
        return copy;
    }

    // The currency price.
    const ResourceSet& UpgradePrice() const { return _upgradePrice; }

    // The fossils taken.
    const SettingsRecords::ProductPrice& RequiredFossils() const { return _requiredFossils; }

    template <class Self = MonumentUpgradeDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradePrice", &Self::_upgradePrice, kAuthored),
                          Field("_requiredFossils", &Self::_requiredFossils, kAuthored)};
    }

private:
    ResourceSet _upgradePrice;
    SettingsRecords::ProductPrice _requiredFossils;
};

class FossilRecycleReward {
public:
    // The recycle distance needed for this reward.
    int Count() const { return _count; }

    const RewardSettings& Settings() const { return _settings; }

    template <class Self = FossilRecycleReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_count", &Self::_count, kAuthored),
                          Field("_settings", &Self::_settings, kAuthored)};
    }

private:
    int _count = 0;
    RewardSettings _settings;
};

class ProductMonumentVisual {
public:
    MonumentType Type() const { return _type; }

    const SpriteReference& Icon() const { return _icon; }

    const AssetReference<Engine::SceneObject>& MonumentTemplate() const {
        return _monumentTemplate;
    }

    template <class Self = ProductMonumentVisual>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_icon", &Self::_icon, kAuthoredNotRemote),
                          Field("_monumentTemplate", &Self::_monumentTemplate, kAuthoredNotRemote)};
    }

private:
    MonumentType _type = MonumentType::None;
    SpriteReference _icon;
    AssetReference<Engine::SceneObject> _monumentTemplate;
};

class MonumentIdToOwnerTileMap {
public:
    MonumentType Type() const { return _type; }

    const std::string& OwnerTileId() const { return _ownerTileId; }

    template <class Self = MonumentIdToOwnerTileMap>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_ownerTileId", &Self::_ownerTileId, kAuthoredNotRemote)};
    }

private:
    MonumentType _type = MonumentType::None;
    std::string _ownerTileId;
};

class MonumentDescriptor {
public:
    // The placement of every resource that crafting and upgrading take.
    static constexpr const char* Placement = "monument_blueprint_craft";

    // Raised after a blueprint was crafted / a monument upgraded (shared by all monuments).
    static Runtime::Event<MonumentType>& MonumentCrafted();
    static Runtime::Event<MonumentType>& MonumentUpgraded();

    // Drops every listener of both events.
    static void Deinit();

    MonumentType Type() const { return _type; }

    const std::string& Id() const { return _id; }

    const std::string& NameKey() const { return _nameKey; }

    const std::string& DescriptionKey() const { return _descriptionKey; }

    const std::string& MissionLock() const { return _missionLock; }

    float MonumentDropWeight() const { return _monumentDropWeight; }

    bool HideInMuseum() const { return _hideInMuseum; }

    const std::vector<FossilData>& FossilsToBuild() const { return _fossilsToBuild; }

    const std::vector<MonumentUpgradeDescriptor>& Upgrades() const { return _upgrades; }

    const std::string& SpecialLocation() const { return _specialLocationName; }

    const std::vector<SettingsRecords::Boost>& Boosts() const { return _boosts; }

    // The stat of the first boost; None without boosts.
    StatType BoostType() const;

    // The boost (upgrade) at the index kept to the list; null for an empty list.
    const SettingsRecords::Boost* GetBoost(int levelIndex) const;
    const MonumentUpgradeDescriptor* GetMonumentUpgradeDescriptor(int levelIndex) const;

    // The first upgrade's price; none without upgrades.
    std::optional<ResourceSet> GetCraftPrice() const;

    // No mission lock, or its mission is completed.
    bool IsMonumentAvailable() const;

    // The save's level of the monument.
    int Level() const;

    bool IsMaxLevel() const;

    // False at the top level; else whether the stock covers the current level's fossils.
    bool IsEnoughParts() const;

    // Whether the stock covers (holds any of) the fossils of the current level's upgrade.
    bool IsEnoughFossilsForUpgrade() const;
    bool HasAnyFossils() const;

    bool IsAllFossilsDroped() const;

    // A fossil of the monument by weight; None when nothing can be drawn.
    ResourceType GetFossilForDrop() const;

    // Crafts the blueprint from upgrade 0 when fossils and price are in stock; otherwise opens
    // the not-enough flow for what is missing. True when crafted.
    bool TryCraftBlueprint(const IMonumentServices::Callback& startHintCallback,
                           const IMonumentServices::Callback& hintCallback) const;

    // Upgrades one level when fossils and price are in stock; otherwise opens the not-enough
    // flow for what is missing. True when upgraded.
    bool TryUpgrade(const IMonumentServices::Callback& startHintCallback,
                    const IMonumentServices::Callback& hintCallback, std::string_view source) const;

    template <class Self = MonumentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_id", &Self::_id, kAuthored),
                          Field("_nameKey", &Self::_nameKey, kAuthored),
                          Field("_descriptionKey", &Self::_descriptionKey, kAuthored),
                          Field("_missionLock", &Self::_missionLock, kAuthored),
                          Field("_monumentDropWeight", &Self::_monumentDropWeight, kAuthored),
                          Field("_hideInMuseum", &Self::_hideInMuseum, kAuthored),
                          Field("_fossilsToBuild", &Self::_fossilsToBuild, kAuthored),
                          Field("_upgrades", &Self::_upgrades, kAuthored),
                          Field("_specialLocationName", &Self::_specialLocationName, kAuthored),
                          Field("_boosts", &Self::_boosts, kAuthored)};
    }

private:
    // The first fossil of the upgrade that the stock does not cover, with the missing amount.
    std::optional<ResourceSet> FirstMissingFossil(const MonumentUpgradeDescriptor& upgrade) const;

    // Takes the price and the fossils of the upgrade from the player storage.
    void TakePriceAndFossils(const MonumentUpgradeDescriptor& upgrade) const;

    MonumentType _type = MonumentType::None;
    std::string _id;
    std::string _nameKey;
    std::string _descriptionKey;
    std::string _missionLock;
    float _monumentDropWeight = 1;
    bool _hideInMuseum = false;
    std::vector<FossilData> _fossilsToBuild;
    std::vector<MonumentUpgradeDescriptor> _upgrades;
    std::string _specialLocationName;
    std::vector<SettingsRecords::Boost> _boosts;
};

class MonumentSettings : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<ProductMonumentVisual>& ProductMonumentVisuals() const {
        return _productMonumentVisual;
    }

    const std::vector<MonumentDescriptor>& MonumentDescriptors() const {
        return _monumentDescriptors;
    }

    const std::vector<FossilRecycleReward>& FossilRecycleRewards() const {
        return _fossilRecycleRewards;
    }

    int FossilRecycleRewardsLoop() const { return _fossilRecycleRewardsLoop; }

    int FossilUtilizationTimeoutHours() const { return _fossilUtilizationTimeoutHours; }

    // The first descriptor with the id (exact) or of the type; null when none.
    const MonumentDescriptor* GetMonumentDescriptor(std::string_view id) const;
    const MonumentDescriptor* GetMonumentDescriptor(MonumentType type) const;

    bool HasMonumentDescriptor(std::string_view id) const {
        return GetMonumentDescriptor(id) != nullptr;
    }

    const ProductMonumentVisual* GetProductMonumentVisual(MonumentType type) const;

    // The tile of the type's first map entry; none, with an error, without one or for an empty
    // tile id.
    std::optional<std::string> GetTileOwnerIdForMonument(MonumentType type) const;

    // Whether the type's first map entry names no tile: the monument stands on no tile.
    bool HasEmptyOwnerTile(MonumentType type) const;

    // The reward at the index; past the end, the last `_fossilRecycleRewardsLoop` rewards repeat
    // in order. Null, with a warning, for an empty ladder or a loop length outside 1 ... n.
    const FossilRecycleReward* GetFossilRecycleReward(int index) const;

    // A fossil of a monument that may drop now, both drawn by weight; None when nothing can.
    ResourceType GetAvailableFossilForDrop() const;

    // `amount` draws, stopping at the first that gives nothing.
    std::map<ResourceType, int> GetAvailableFossilSetForDrop(int amount) const;

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = MonumentSettings>
    static constexpr auto Fields() {
        using Runtime::Alias;
        using Runtime::Field;
        return std::tuple{
            Field("_productMonumentVisual", &Self::_productMonumentVisual, kAuthoredNotRemote),
            Field("_monumentIdToOwnerTile", &Self::_monumentIdToOwnerTile, kAuthoredNotRemote),
            Field("_monumentDescriptors", &Self::_monumentDescriptors, kAuthored),
            Alias("_productBoosts", &Self::_monumentDescriptors, kAuthored),
            Field("_fossilRecycleRewards", &Self::_fossilRecycleRewards, kAuthored),
            Field("_fossilRecycleRewardsLoop", &Self::_fossilRecycleRewardsLoop, kAuthored),
            Field("_fossilUtilizationTimeoutHours", &Self::_fossilUtilizationTimeoutHours,
                  kAuthored),
        };
    }

private:
    std::vector<ProductMonumentVisual> _productMonumentVisual;
    std::vector<MonumentIdToOwnerTileMap> _monumentIdToOwnerTile;
    std::vector<MonumentDescriptor> _monumentDescriptors;
    std::vector<FossilRecycleReward> _fossilRecycleRewards;
    int _fossilRecycleRewardsLoop = 1;
    int _fossilUtilizationTimeoutHours = 24;
};

RUNTIME_TYPE_NAME(MonumentSettings, "Game.MonumentSettings");

// The section's conversions compile once, in monument_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentSettings);

}  // namespace Game
