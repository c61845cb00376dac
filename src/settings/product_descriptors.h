#pragma once

// What the settings say about a product (anything the player unlocks by delivering resources to
// a receiver: a building, a land cell, a monument, a bridge), by its string id: prices, XP,
// blueprint needs and linked products, texts and icons.
//
// A one-off price list is validated once, on its first read: Fish2 and Fish3 count as Fish, and
// a later entry of a type already listed is dropped (the earlier one wins, counts are not added).

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/product_price.h"
#include "settings/sprite_reference.h"

namespace Game {

class SettingsRecords::ProductDescriptor {
public:
    const std::string& Id() const { return _id; }

    void SetId(std::string id) { _id = std::move(id); }

    template <class Self = ProductDescriptor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_id", &Self::_id, kAuthored)};
    }

protected:
    ProductDescriptor() = default;

    explicit ProductDescriptor(std::string id) : _id(std::move(id)) {}

    ~ProductDescriptor() = default;
    ProductDescriptor(const ProductDescriptor&) = default;
    ProductDescriptor& operator=(const ProductDescriptor&) = default;

private:
    std::string _id;
};

class SettingsRecords::ProductTextDescriptor : public ProductDescriptor {
public:
    const std::string& PurchaseMessage() const { return _purchaseMessage; }

    template <class Self = ProductTextDescriptor>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<ProductDescriptor, Self>(),
            std::tuple{Runtime::Field("_purchaseMessage", &Self::_purchaseMessage, kAuthored)});
    }

private:
    std::string _purchaseMessage;
};

class SettingsRecords::ProductContentDescriptor : public ProductDescriptor {
public:
    const SpriteReference& Icon() const { return _icon; }

    template <class Self = ProductContentDescriptor>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<ProductDescriptor, Self>(),
            std::tuple{Runtime::Field("_icon", &Self::_icon, kAuthoredNotRemote)});
    }

private:
    SpriteReference _icon;
};

class SettingsRecords::BlueprintContentDescriptor : public ProductContentDescriptor {
public:
    const std::string& NameKey() const { return _nameKey; }

    template <class Self = BlueprintContentDescriptor>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<ProductContentDescriptor, Self>(),
            std::tuple{Runtime::Field("_nameKey", &Self::_nameKey, kAuthoredNotRemote)});
    }

private:
    std::string _nameKey;
};

// The price of crafting the blueprint of a product.
class SettingsRecords::BlieprintEconomyDescriptor : public ProductDescriptor {
public:
    // None when the entry names no price.
    const std::optional<ResourceSet>& Price() const { return _price; }

    template <class Self = BlieprintEconomyDescriptor>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<ProductDescriptor, Self>(),
                              std::tuple{Runtime::Field("_price", &Self::_price, kAuthored)});
    }

private:
    std::optional<ResourceSet> _price;
};

class SettingsRecords::ProductEconomyDescriptor : public ProductDescriptor {
public:
    ProductEconomyDescriptor() = default;

    // A new descriptor with the id and nothing else.
    static ProductEconomyDescriptor Create(std::string id);

    // A copy: the same id, price sets, XP and flags, and copies of both id lists.
    ProductEconomyDescriptor Clone() const { return *this; }

    // The price list, validated on the first read.
    const std::vector<ResourceSet>& Price() const;

    int XP() const { return _xp; }

    bool BlueprintRequired() const { return _blueprintRequired; }

    // The products whose receivers are shown or hidden together with this one's.
    const std::vector<std::string>& LockedProducts() const { return _lockedProducts; }

    // The parent products whose receivers this one's receiver walks through.
    const std::vector<std::string>& ParentProducts() const { return _parentProducts; }

    template <class Self = ProductEconomyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ProductDescriptor, Self>(),
            std::tuple{Field("_price", &Self::_price, kAuthored),
                       Field("_xp", &Self::_xp, kAuthored),
                       Field("_blueprintRequired", &Self::_blueprintRequired, kAuthored),
                       Field("_lockedProducts", &Self::_lockedProducts, kAuthored),
                       Field("_parentProducts", &Self::_parentProducts, kAuthored)});
    }

private:
    // Validation rewrites the stored list once; readers only ever see the validated list.
    mutable std::vector<ResourceSet> _price;
    int _xp = 0;
    bool _blueprintRequired = false;
    std::vector<std::string> _lockedProducts;
    std::vector<std::string> _parentProducts;
    mutable bool _priceValidated = false;
};

// Per-resource increments of an endless price.
class SettingsRecords::ProductEconomyDescriptorProgress {
public:
    const std::vector<ResourceSet>& Progress() const { return _progress; }

    // The increment of `type`, or none.
    std::optional<int> IncrementOf(ResourceType type) const;

    template <class Self = ProductEconomyDescriptorProgress>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_progress", &Self::_progress, kAuthored)};
    }

private:
    std::vector<ResourceSet> _progress;
};

// A product bought again and again, each purchase dearer. The receivers pass the save's endless
// purchase count as the level: -1 before the first purchase (the base price), then 0, 1, ...,
// each picking its row of _priceProgress; past the table the price stays at the last row, or,
// with _endlessProgress, grows by the additional increments and then the multiplier increments
// once per level.
class SettingsRecords::EndlessProductEconomyDescriptor : public ProductEconomyDescriptor {
public:
    // A new list. Only types of the base price change. Without progress rows a level of 0 or
    // more costs the base price, with a warning.
    std::vector<ResourceSet> GetPrice(int productLevel) const;

    const std::vector<ProductEconomyDescriptorProgress>& PriceProgress() const {
        return _priceProgress;
    }

    template <class Self = EndlessProductEconomyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ProductEconomyDescriptor, Self>(),
            std::tuple{
                Field("_priceProgress", &Self::_priceProgress, kAuthored),
                Field("_endlessAdditionalProgress", &Self::_endlessAdditionalProgress, kAuthored),
                Field("_endlessMultiplierProgress", &Self::_endlessMultiplierProgress, kAuthored),
                Field("_endlessProgress", &Self::_endlessProgress, kAuthored)});
    }

private:
    std::vector<ProductEconomyDescriptorProgress> _priceProgress;
    ProductEconomyDescriptorProgress _endlessAdditionalProgress;
    ProductEconomyDescriptorProgress _endlessMultiplierProgress;
    bool _endlessProgress = false;
};

// A product paid in stages, one price per stage.
class SettingsRecords::MultyStageProductEconomyDescriptor : public ProductDescriptor {
public:
    MultyStageProductEconomyDescriptor() = default;

    static MultyStageProductEconomyDescriptor Create(std::string id);

    int StageCount() const { return static_cast<int>(_prices.size()); }

    // The price of stage `stage` (a negative stage counts as 0); null once every stage is paid.
    const std::vector<ResourceSet>* GetPrice(int stage) const;

    template <class Self = MultyStageProductEconomyDescriptor>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<ProductDescriptor, Self>(),
                              std::tuple{Runtime::Field("_prices", &Self::_prices, kAuthored)});
    }

private:
    std::vector<ProductPrice> _prices;
};

}  // namespace Game
