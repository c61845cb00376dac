#pragma once

// The in-world offers that are not store screens: the timed tool-boost offers with their
// cooldowns, the drop chance of each kind of world offer pickup, the coin chests whose contents
// grow with the chests collected, the static tool offers; which visual variant the offer trader
// shows for an offer; and the per-resource offers made while the player gathers a resource
// (an ad for a pack of it) with their amounts, thresholds and cooldowns.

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
#include "settings/upgrade_type.h"

namespace Game {

// The kinds of world offer pickup.
enum class OfferResourceType : std::int32_t {
    None = -1,
    Tool = 0,
    Gold = 1,
    Chest = 2,
    HomeProductChest = 3,
    AnimalForm = 4,
};
RUNTIME_TYPE_NAME(OfferResourceType, "Game.OfferResourceType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(OfferResourceType);

class SettingsRecords::OfferDropChance {
public:
    static constexpr const char* TitleProp = "_offerType";

    OfferResourceType OfferType() const { return _offerType; }

    // A percentage: the offer code makes an offer of the kind when a draw from 1 to 99 is below it.
    int Chance() const { return _chance; }

    template <class Self = OfferDropChance>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerType", &Self::_offerType, kAuthored),
                          Field("_chance", &Self::_chance, kAuthored)};
    }

private:
    OfferResourceType _offerType = OfferResourceType::Tool;
    int _chance = 5;
};

// The contents of a coin chest from a number of collected chests on.
class SettingsRecords::ChestResourceSet {
public:
    int Step() const { return _step; }

    // A stored factor below 2 reads as 1.
    int XFactor() const { return _xFactor < 2 ? 1 : _xFactor; }

    ResourceType Type() const { return _set.Type(); }

    int Count() const { return _set.Count(); }

    static ChestResourceSet Create(ResourceType type, int amount, int xFactor) {
        ChestResourceSet chest;
        chest._xFactor = xFactor;
        chest._set = ResourceSet::Create(type, amount);
        return chest;
    }

    template <class Self = ChestResourceSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_step", &Self::_step, kAuthored),
                          Field("_xFactor", &Self::_xFactor, kAuthored),
                          Field("_set", &Self::_set, kAuthored)};
    }

private:
    int _step = 0;
    int _xFactor = 0;
    ResourceSet _set;
};

class SettingsRecords::OfferSettings {
public:
    bool ToolBoostEnabled() const { return _toolBoostEnabled; }

    const std::string& OffersAfterMission() const { return _offersAfterMission; }

    float OfferTime() const { return _offerTime; }

    float BoostTime() const { return _boostTime; }

    float BoostCooldownTime() const { return _boostCooldownTime; }

    float ChestCooldownTime() const { return _chestCooldownTime; }

    int ChestMoneyXPeriod() const { return _chestMoneyXPeriod; }

    float ResourceDownScale() const { return _resourceDownScale; }

    bool DisableStaticOffers() const { return _disableStaticOffers; }

    bool SaveActiveOfferTime() const { return _saveActiveOfferTime; }

    bool SaveBoostActivityTime() const { return _saveBoostActivityTime; }

    bool SaveBoostCooldownTime() const { return _saveBoostCooldownTime; }

    // True when every static offer is off or the type's is.
    bool IsStaticOfferDisabled(UpgradeType upgradeType) const;

    // The chance of the kind's first entry; 0 without one.
    int GetOfferDropChance(OfferResourceType offerType) const;

    // The last entry, in list order, whose step is at most `step`; without one, a new Money set
    // of the fallback amount and factor.
    ChestResourceSet GetChestResourceSet(int step) const;

    template <class Self = OfferSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_toolBoostEnabled", &Self::_toolBoostEnabled, kAuthored),
            Field("_offerDropChances", &Self::_offerDropChances, kAuthored),
            Field("_offersAfterMission", &Self::_offersAfterMission, kAuthored),
            Field("_offerTime", &Self::_offerTime, kAuthored),
            Field("_boostTime", &Self::_boostTime, kAuthored),
            Field("_boostCooldownTime", &Self::_boostCooldownTime, kAuthored),
            Field("_chestCooldownTime", &Self::_chestCooldownTime, kAuthored),
            Field("_chestMoneyAmount", &Self::_chestMoneyAmount, kAuthored),
            Field("_chestMoneyXFactor", &Self::_chestMoneyXFactor, kAuthored),
            Field("_chestResourceSets", &Self::_chestResourceSets, kAuthored),
            Field("_chestMoneyXPeriod", &Self::_chestMoneyXPeriod, kAuthored),
            Field("_resourceDownScale", &Self::_resourceDownScale, kAuthored),
            Field("_disableStaticOffers", &Self::_disableStaticOffers, kAuthored),
            Field("_disableStaticOfferTypes", &Self::_disableStaticOfferTypes, kAuthored),
            Field("_saveActiveOfferTime", &Self::_saveActiveOfferTime, kAuthored),
            Field("_saveBoostActivityTime", &Self::_saveBoostActivityTime, kAuthored),
            Field("_saveBoostCooldownTime", &Self::_saveBoostCooldownTime, kAuthored),
        };
    }

private:
    bool _toolBoostEnabled = true;
    std::vector<OfferDropChance> _offerDropChances;
    std::string _offersAfterMission;
    float _offerTime = 60;
    float _boostTime = 60;
    float _boostCooldownTime = 120;
    float _chestCooldownTime = 120;
    int _chestMoneyAmount = 50;
    int _chestMoneyXFactor = 3;
    std::vector<ChestResourceSet> _chestResourceSets;
    int _chestMoneyXPeriod = 3;
    float _resourceDownScale = 0.8f;
    bool _disableStaticOffers = false;
    std::vector<UpgradeType> _disableStaticOfferTypes;
    bool _saveActiveOfferTime = false;
    bool _saveBoostActivityTime = false;
    bool _saveBoostCooldownTime = true;
};

class SettingsRecords::OfferTraderVisulPreset {
public:
    const std::string& Id() const { return _offerid; }

    // The name of the trader's visual variant.
    const std::string& Variant() const { return _variant; }

    template <class Self = OfferTraderVisulPreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerid", &Self::_offerid, kAuthored),
                          Field("_variant", &Self::_variant, kAuthored)};
    }

private:
    std::string _offerid;
    std::string _variant;
};

class SettingsRecords::OfferTraderVisulSettings {
public:
    // The first preset of the offer, or null.
    const OfferTraderVisulPreset* GetVisualPreset(std::string_view offerId) const;

    template <class Self = OfferTraderVisulSettings>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_tradersVisualPresets", &Self::_tradersVisualPresets, kAuthored)};
    }

private:
    std::vector<OfferTraderVisulPreset> _tradersVisualPresets;
};

// The amount of an offer at a level: the amounts up to the level summed, the last amount
// counting again for every level past the list; 0 below level 0 or without amounts.
int GetResourceOfferAmount(const std::vector<int>& amounts, int level);

// The offer made while the player gathers a resource.
class ResourceOfferConfig {
public:
    static constexpr const char* TitleProp = "_type";

    ResourceType Type() const { return _type; }

    // How much of the resource the player must have gathered before the offer is made.
    int ResourceOfferAvailableAfterAmount() const { return _resourceOfferAvailableAfterAmount; }

    int ResourceOfferTime() const { return _resourceOfferTime; }

    int GetResourceOfferAmount(int level) const {
        return Game::GetResourceOfferAmount(_resourceOfferAmount, level);
    }

    template <class Self = ResourceOfferConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_resourceOfferAmount", &Self::_resourceOfferAmount, kAuthored),
                          Field("_resourceOfferAvailableAfterAmount",
                                &Self::_resourceOfferAvailableAfterAmount, kAuthored),
                          Field("_resourceOfferTime", &Self::_resourceOfferTime, kAuthored)};
    }

private:
    ResourceType _type = ResourceType::None;
    std::vector<int> _resourceOfferAmount;
    int _resourceOfferAvailableAfterAmount = 10;
    int _resourceOfferTime = 60;
};

// The amounts of a resource pack offer.
class ResourcePackOfferConfig {
public:
    ResourceType Type() const { return _type; }

    int GetResourceOfferAmount(int level) const {
        return Game::GetResourceOfferAmount(_resourceOfferAmount, level);
    }

    template <class Self = ResourcePackOfferConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_resourceOfferAmount", &Self::_resourceOfferAmount, kAuthored)};
    }

private:
    ResourceType _type = ResourceType::None;
    std::vector<int> _resourceOfferAmount;
};

class ResourceOfferSettings {
public:
    bool ResourceOfferEnabled() const { return _resourceOfferEnabled; }

    bool ShowResourceCollectTip() const { return _showResourceCollectTip; }

    int ResourceOfferCooldown() const { return _resourceOfferCooldown; }

    bool ResourcePackOfferEnabled() const { return _resourcePackOfferEnabled; }

    int ResourcePackOfferCooldown() const { return _resourcePackOfferCooldown; }

    const std::vector<ResourceType>& ResourceOfferWithSpecialUnlock() const {
        return _resourceOfferWithSpecialUnlock;
    }

    const std::vector<ResourcePackOfferConfig>& ResourcePackOfferCongifs() const {
        return _resourcePackOfferCongifs;
    }

    // The first config of the type, or null.
    const ResourceOfferConfig* GetResourceOfferConfig(ResourceType type) const;
    const ResourcePackOfferConfig* GetResourcePackOfferConfig(ResourceType resourceType) const;

    // Whether the pack offer of the world object `id`, or every pack offer of the type, is off.
    bool IsResourcePackOfferDisabled(std::string_view id) const;
    bool IsResourcePackOfferDisabled(ResourceType resourceType) const;

    // Negative values leave the cooldowns unchanged.
    void SetResourceOfferCooldown(int value) {
        if (value >= 0) {
            _resourceOfferCooldown = value;
        }
    }

    void SetResourcePackOfferCooldown(int value) {
        if (value >= 0) {
            _resourcePackOfferCooldown = value;
        }
    }

    std::vector<ResourcePackOfferConfig>& EditResourcePackOfferCongifs() {
        return _resourcePackOfferCongifs;
    }

    template <class Self = ResourceOfferSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceOfferEnabled", &Self::_resourceOfferEnabled, kAuthored),
            Field("_resourceOfferCongifs", &Self::_resourceOfferCongifs, kAuthored),
            Field("_resourceOfferCooldown", &Self::_resourceOfferCooldown, kAuthored),
            Field("_resourcePackOfferEnabled", &Self::_resourcePackOfferEnabled, kAuthored),
            Field("_resourcePackOfferCooldown", &Self::_resourcePackOfferCooldown, kAuthored),
            Field("_resourcePackOfferDisalbleTypes", &Self::_resourcePackOfferDisalbleTypes,
                  kAuthored),
            Field("_resourcePackOfferDisabled", &Self::_resourcePackOfferDisabled, kAuthored),
            Field("_showResourceCollectTip", &Self::_showResourceCollectTip, kAuthored),
            Field("_resourcePackOfferCongifs", &Self::_resourcePackOfferCongifs, kAuthored),
            Field("_resourceOfferWithSpecialUnlock", &Self::_resourceOfferWithSpecialUnlock,
                  kAuthored),
        };
    }

private:
    bool _resourceOfferEnabled = true;
    std::vector<ResourceOfferConfig> _resourceOfferCongifs;
    int _resourceOfferCooldown = 30;
    bool _resourcePackOfferEnabled = true;
    int _resourcePackOfferCooldown = 1200;
    std::vector<ResourceType> _resourcePackOfferDisalbleTypes;
    std::vector<std::string> _resourcePackOfferDisabled;
    bool _showResourceCollectTip = true;
    std::vector<ResourcePackOfferConfig> _resourcePackOfferCongifs;
    std::vector<ResourceType> _resourceOfferWithSpecialUnlock;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::OfferSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferSettings);

}  // namespace Game
