#pragma once

// The products section ("Purchases"): product icons and purchase messages, the price pages and
// their remote overrides, endless and multi-stage prices, blueprint icons, names and prices.
//
// One-off prices live on the price pages. The first lookup builds an index over every page, in
// page order: an empty id or an id already indexed is skipped (the earlier page wins) and the
// skips are logged once. The index lives until ClearPriceDescriptorsIndex(); the set of blueprint
// ids and the default craft price are built once and kept for the run. Overrides are searched
// before the index, so an override takes effect on the next lookup.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "resources/authored_field_flags.h"
#include "settings/asset_reference.h"
#include "settings/game_settings_fwd.h"
#include "settings/price_descriptors_page.h"
#include "settings/product_descriptors.h"

namespace Game {

class ProductsSettings {
public:
    // A descriptor in the price index and the page it came from.
    class ProductPriceDescriptorsRecord {
    public:
        ProductPriceDescriptorsRecord(const SettingsRecords::ProductEconomyDescriptor* descriptor,
                                      const PriceDescriptorsPage* page)
            : _descriptor(descriptor)
            , _page(page) {}

        const SettingsRecords::ProductEconomyDescriptor& Descriptor() const { return *_descriptor; }

        const PriceDescriptorsPage* Page() const { return _page; }

    private:
        const SettingsRecords::ProductEconomyDescriptor* _descriptor;
        const PriceDescriptorsPage* _page;
    };

    // With `allowOverride`, the first override of the id; otherwise, or without one, the
    // indexed descriptor; null when neither exists.
    const SettingsRecords::ProductEconomyDescriptor*
    GetProductPriceDescriptor(std::string_view id, bool allowOverride) const;

    // The descriptor's validated price, or null.
    const std::vector<ResourceSet>* GetProductPrice(std::string_view id, bool allowOverride) const;

    const std::vector<std::string>* GetLockedProducts(std::string_view id) const;
    const std::vector<std::string>* GetParentProducts(std::string_view id) const;
    bool IsBlueprintRequiredForProduct(std::string_view id) const;
    bool ContainsProductPriceDescriptor(std::string_view id, bool allowOverride) const;

    const SettingsRecords::ProductContentDescriptor*
    GetProductContentDescriptor(std::string_view id) const;
    const SpriteReference* GetProductIcon(std::string_view id) const;
    const SettingsRecords::ProductTextDescriptor*
    GetProductTextDescriptor(std::string_view id) const;
    const std::string* GetProductPurchaseMessage(std::string_view id) const;

    const SettingsRecords::EndlessProductEconomyDescriptor*
    GetEndlessProductPriceDescriptor(std::string_view id) const;
    std::optional<std::vector<ResourceSet>> GetEndlessProductPrice(std::string_view id,
                                                                   int productLevel) const;
    bool IsBlueprintRequiredForEndlessProduct(std::string_view id) const;

    const SettingsRecords::MultyStageProductEconomyDescriptor*
    GetMultyStageProductPriceDescriptor(std::string_view id) const;

    bool ContainsMultyStageProductPriceDescriptor(std::string_view id) const {
        return GetMultyStageProductPriceDescriptor(id) != nullptr;
    }

    const std::vector<ResourceSet>* GetMultyStageProductPrice(std::string_view id,
                                                              int productLevel) const;

    const SettingsRecords::BlueprintContentDescriptor*
    GetBlueprintContentDescriptor(std::string_view id) const;
    const SpriteReference* GetBlueprintIcon(std::string_view id) const;

    // The price of the blueprint bought after `index` others, the last price repeating. Without
    // prices: Money 0, with a warning.
    ResourceSet GetBlueprintPrice(int index) const;

    // The craft price of the first entry of the id; without one, or when it names no price, the
    // default 10 Gold (one object, made on first use).
    const ResourceSet& GetBlueprintCraftPrice(std::string_view id) const;

    // The indexed ids whose descriptor needs a blueprint; built once.
    const std::unordered_set<std::string>& BlueprintIds() const;

    // The first page named `pageId`, or null.
    const PriceDescriptorsPage* GetPricePageById(std::string_view pageId) const;

    bool PrepurchasedTrees() const { return _prepurchasedTrees; }

    float MapPurchaseTimeout() const { return _mapPurchaseTimeout; }

    // The UTC Unix time in seconds at which the index was last built; 0 before.
    std::int64_t ProductPriceDescriptorsIndexFingerprint() const { return _indexFingerprint; }

    // Index maintenance of the development tools. Adding an id already indexed fails with an
    // argument error and changes nothing.
    void AddPriceDescriptorToIndex(const SettingsRecords::ProductEconomyDescriptor& descriptor,
                                   const PriceDescriptorsPage* page);
    void
    RemovePriceDescriptorFromIndex(const SettingsRecords::ProductEconomyDescriptor& descriptor);
    void ClearPriceDescriptorsIndex();

    const std::vector<AssetReference<PriceDescriptorsPage>>& ProductPriceDescriptorsPages() const {
        return _productPriceDescriptorsPages;
    }

    // The page references, for the loader that resolves their names to pages.
    std::vector<AssetReference<PriceDescriptorsPage>>& EditProductPriceDescriptorsPages() {
        return _productPriceDescriptorsPages;
    }

    const std::vector<SettingsRecords::ProductEconomyDescriptor>&
    PriceDescriptorsOverrides() const {
        return _priceDescriptorsOverrides;
    }

    const std::vector<SettingsRecords::EndlessProductEconomyDescriptor>&
    EndlessPriceDescriptors() const {
        return _endlessPriceDescriptors;
    }

    const std::vector<ResourceSet>& BlueprintPrices() const { return _blueprintPrices; }

    // The live lists that remote configuration replaces.
    std::vector<SettingsRecords::ProductEconomyDescriptor>& EditPriceDescriptorsOverrides() {
        return _priceDescriptorsOverrides;
    }

    std::vector<ResourceSet>& EditBlueprintPrices() { return _blueprintPrices; }

    std::vector<SettingsRecords::EndlessProductEconomyDescriptor>& EditEndlessPriceDescriptors() {
        return _endlessPriceDescriptors;
    }

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = ProductsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_productContentDescriptors", &Self::_productContentDescriptors,
                  kAuthoredNotRemote),
            Field("_productTextDescriptors", &Self::_productTextDescriptors, kAuthored),
            Field("_productPriceDescriptorsPages", &Self::_productPriceDescriptorsPages,
                  kAuthoredNotRemote),
            Field("_priceDescriptorsOverrides", &Self::_priceDescriptorsOverrides, kAuthored),
            Field("_endlessPriceDescriptors", &Self::_endlessPriceDescriptors, kAuthored),
            Field("_multyStagePriceDescriptors", &Self::_multyStagePriceDescriptors, kAuthored),
            Field("_blueprintContentDescriptors", &Self::_blueprintContentDescriptors,
                  kAuthoredNotRemote),
            Field("_blueprintPrices", &Self::_blueprintPrices, kAuthored),
            Field("_blueprintCraftPrices", &Self::_blueprintCraftPrices, kAuthored),
            Field("_junkPriceDescriptors", &Self::_junkPriceDescriptors, kAuthoredNotRemote),
            Field("_prepurchasedTrees", &Self::_prepurchasedTrees, kAuthored),
            Field("_mapPurchaseTimeout", &Self::_mapPurchaseTimeout, kAuthored),
        };
    }

private:
    struct IdHash {
        using is_transparent = void;

        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>{}(id);
        }
    };

    using Index =
        std::unordered_map<std::string, ProductPriceDescriptorsRecord, IdHash, std::equal_to<>>;

    const Index& PriceIndex() const;

    std::vector<SettingsRecords::ProductContentDescriptor> _productContentDescriptors;
    std::vector<SettingsRecords::ProductTextDescriptor> _productTextDescriptors;
    std::vector<AssetReference<PriceDescriptorsPage>> _productPriceDescriptorsPages;
    std::vector<SettingsRecords::ProductEconomyDescriptor> _priceDescriptorsOverrides;
    std::vector<SettingsRecords::EndlessProductEconomyDescriptor> _endlessPriceDescriptors;
    std::vector<SettingsRecords::MultyStageProductEconomyDescriptor> _multyStagePriceDescriptors;
    std::vector<SettingsRecords::BlueprintContentDescriptor> _blueprintContentDescriptors;
    std::vector<ResourceSet> _blueprintPrices;
    std::vector<SettingsRecords::BlieprintEconomyDescriptor> _blueprintCraftPrices;
    // Retired prices kept for the designers; no lookup reads them.
    std::vector<SettingsRecords::ProductEconomyDescriptor> _junkPriceDescriptors;
    bool _prepurchasedTrees = false;
    float _mapPurchaseTimeout = 300;

    // Run time only.
    mutable std::optional<Index> _productPriceDescriptorsIndex;
    mutable std::int64_t _indexFingerprint = 0;
    mutable std::optional<std::unordered_set<std::string>> _blueprintIds;
    mutable std::optional<ResourceSet> _blueprintCraftDefaultPrice;
};

// The section's conversions compile once, in products_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProductsSettings);

}  // namespace Game
