#pragma once

// Trading and converting resources: the resource exchanger, where the player pays a universal
// resource for other resources at fixed rates (derivable from the shop's money values); the
// named conversions of one resource into another along a quadratic curve; and the themed
// stores, looked up by store id.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/store_descriptor.h"

namespace Game {

class ResourceExchangerSettings : public Loomwork::GameSettingsExternalSection {
public:
    // x units of the universal resource buy y units of `resource`.
    class ExchangeRate {
    public:
        static constexpr const char* TitleProp = "resource";

        ExchangeRate() = default;

        ExchangeRate(ResourceType resource, Engine::Vector2Int rate) { Initialize(resource, rate); }

        void Initialize(ResourceType resource, Engine::Vector2Int rate) {
            _resource = resource;
            _rate = rate;
        }

        ResourceType Resource() const { return _resource; }

        int SendCount() const { return _rate.x; }

        int ReceiveCount() const { return _rate.y; }

        template <class Self = ExchangeRate>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("resource", &Self::_resource, kAuthored),
                              Field("rate", &Self::_rate, kAuthored)};
        }

    private:
        ResourceType _resource = ResourceType::Money;
        Engine::Vector2Int _rate;
    };

    bool ResourceExchangerEnabled() const { return _resourceExchangerEnabled; }

    ResourceType UniversalResource() const { return _universalResource; }

    ResourceType SelectedResourceByDefault() const { return _selectedResourceByDefault; }

    int UniversalResourceStartCount() const { return _universalResourceStartCount; }

    const std::vector<ExchangeRate>& ExchangeRates() const { return exchangeRates; }

    // Enabled, and the required mission completed in the save.
    bool IsResourceExchangeAvailable() const;

    // The first rate of the resource, or null.
    const ExchangeRate* GetResourceExchangeRate(ResourceType resource) const;

    // The rates of the resources the save knows, in their order.
    std::vector<ExchangeRate> GetKnownResourceExchangeRates() const;

    // The rate of a resource from the money values (the shop's general rate against the
    // universal resource's price): one side is 1 and the other the whole ratio of the two
    // values; 1 and 1 without a shop rate.
    void GetResourcesCourse(ResourceType resourceType, int& universalResourceCount,
                            int& receivedResourceCount) const;

    template <class Self = ResourceExchangerSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceExchangerEnabled", &Self::_resourceExchangerEnabled, kAuthored),
            Field("_resourceExchangerMissionRequired", &Self::_resourceExchangerMissionRequired,
                  kAuthored),
            Field("_universalResource", &Self::_universalResource, kAuthored),
            Field("_universalResourceStartCount", &Self::_universalResourceStartCount, kAuthored),
            Field("_selectedResourceByDefault", &Self::_selectedResourceByDefault, kAuthored),
            Field("exchangeRates", &Self::exchangeRates, kAuthored),
            Field("_universalResourcePrice", &Self::_universalResourcePrice, kAuthored),
        };
    }

private:
    bool _resourceExchangerEnabled = true;
    std::string _resourceExchangerMissionRequired;
    ResourceType _universalResource = ResourceType::Money;
    int _universalResourceStartCount = 0;
    ResourceType _selectedResourceByDefault = ResourceType::Money;
    std::vector<ExchangeRate> exchangeRates;
    // The money value of one universal unit, read only by the rate set-up.
    int _universalResourcePrice = 18;
};

RUNTIME_TYPE_NAME(ResourceExchangerSettings, "Game.ResourceExchangerSettings");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangerSettings);

class ConvertableResourcesSettings : public Loomwork::GameSettingsExternalSection {
public:
    // A conversion of all of `From` into a x v^2 + b x v + c of `To`, v capped at ValueCap.
    class ConvertableResourceSetting {
    public:
        ConvertableResourceSetting() = default;

        ConvertableResourceSetting(ResourceType from, ResourceType to, float a, float b, float c,
                                   int valueCap)
            : _from(from)
            , _to(to)
            , _a(a)
            , _b(b)
            , _c(c)
            , _valueCap(valueCap) {}

        const std::string& Id() const { return _id; }

        ResourceType From() const { return _from; }

        ResourceType To() const { return _to; }

        float A() const { return _a; }

        float B() const { return _b; }

        float C() const { return _c; }

        int ValueCap() const { return _valueCap; }

        template <class Self = ConvertableResourceSetting>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_id", &Self::_id, kAuthoredNotRemote),
                              Field("_from", &Self::_from, kAuthored),
                              Field("_to", &Self::_to, kAuthored),
                              Field("_a", &Self::_a, kAuthored),
                              Field("_b", &Self::_b, kAuthored),
                              Field("_c", &Self::_c, kAuthored),
                              Field("_valueCap", &Self::_valueCap, kAuthored)};
        }

    private:
        std::string _id;
        ResourceType _from = ResourceType::Money;
        ResourceType _to = ResourceType::Money;
        float _a = -0.0036f;
        float _b = 25.6f;
        float _c = 8.5f;
        int _valueCap = 3300;
    };

    // The first setting of the id; without one, an error and a conversion into None with every
    // coefficient 0.
    ConvertableResourceSetting GetConvertable(std::string_view id) const;

    // The ids of the loaded settings' conversions, for the developer tools.
    static std::vector<std::string> GetIdsDebug();

    template <class Self = ConvertableResourcesSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_convertableResourceSettings",
                                         &Self::_convertableResourceSettings, kAuthored)};
    }

private:
    std::vector<ConvertableResourceSetting> _convertableResourceSettings;
};

RUNTIME_TYPE_NAME(ConvertableResourcesSettings, "Game.ConvertableResourcesSettings");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConvertableResourcesSettings);

class FacadeStoreSettings : public Loomwork::GameSettingsExternalSection {
public:
    // The stores by id, a later store replacing an earlier one of the same id. Built when first
    // asked while empty and otherwise kept, so remote changes after the first lookup are not
    // seen, as designed.
    const std::unordered_map<std::string, StoreDescriptor>& IdToStoreDescriptor() const;

    // Null for an empty id or an unknown one.
    const StoreDescriptor* GetStoreDescriptor(std::string_view storeId) const;

    template <class Self = FacadeStoreSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_storeDescriptors", &Self::_storeDescriptors, kAuthored)};
    }

private:
    std::vector<StoreDescriptor> _storeDescriptors;
    mutable std::unordered_map<std::string, StoreDescriptor> _idToStoreDescriptor;
};

RUNTIME_TYPE_NAME(FacadeStoreSettings, "Game.FacadeStoreSettings");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreSettings);

// The conversion a converting code applies: floor(a v^2 + b v + c) in single precision, with the
// player's amount v capped at the setting's cap.
int ConvertedAmount(const ConvertableResourcesSettings::ConvertableResourceSetting& setting,
                    int amount);

}  // namespace Game
