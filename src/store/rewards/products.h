#pragma once

// The product kinds over the save's records. Resources and chests add to the player's storage,
// forced, so a paid or rewarded amount is never cut by a storage limit; their in-world showing
// is the HUD's flying effect, never a pickup that would credit the amount a second time. The
// premium, emblem and skin kinds have no save operation yet: their `Give` throws
// NotSupportedException naming the kind, which reward giving reports and a recovered purchase
// keeps pending.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ordered_map.h"
#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "store/rewards/product.h"

namespace Game {

class RandomSource;
class RewardChest;

class ResourceProduct final : public IProduct {
public:
    ResourceProduct(ResourceType type, int amount,
                    std::shared_ptr<const ProductView> view = nullptr);

    std::string_view KindName() const override { return "ResourceProduct"; }

    ResourceType Type() const { return _type; }

    int Amount() const override { return _amount; }

    std::string AnalyticsRepresentation() const override;

    // Random runes are resolved per unit into the ten rune types.
    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

    void AddToPurchasesJournal(PurchaseJournalProductData& entry) const override;

private:
    ResourceType _type;
    int _amount;
};

// A reward chest whose content is rolled once, when the product is made: what a card shows of
// it and what it gives are the same.
class ChestProduct final : public IProduct {
public:
    ChestProduct(const RewardChest& chest, std::shared_ptr<const ProductView> view,
                 RandomSource& random);

    std::string_view KindName() const override { return "ChestProduct"; }

    const std::string& ChestId() const { return _chestId; }

    const Runtime::OrderedMap<ResourceType, int>& Content() const { return _content; }

    std::string AnalyticsRepresentation() const override { return "chest:" + _chestId; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

    void AddToPurchasesJournal(PurchaseJournalProductData& entry) const override;

private:
    std::string _chestId;
    Runtime::OrderedMap<ResourceType, int> _content;
};

class EquipmentProduct final : public IProduct {
public:
    EquipmentProduct(std::string id, ItemRarity rarity, int level,
                     std::shared_ptr<const ProductView> view);

    std::string_view KindName() const override { return "EquipmentProduct"; }

    const std::string& Id() const { return _id; }

    ItemRarity Rarity() const { return _rarity; }

    int Level() const { return _level; }

    std::string AnalyticsRepresentation() const override { return "item:" + _id; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

private:
    std::string _id;
    ItemRarity _rarity;
    int _level;
};

// The kinds named by one id whose grant is one save operation.
class IdProduct : public IProduct {
public:
    const std::string& Id() const { return _id; }

    std::string AnalyticsRepresentation() const override;

protected:
    IdProduct(std::string id, std::string_view prefix, std::shared_ptr<const ProductView> view)
        : IProduct(std::move(view))
        , _id(std::move(id))
        , _prefix(prefix) {}

private:
    std::string _id;
    std::string_view _prefix;
};

// A backpack and the bag places it adds (its capacity bonus, a negative one read as 0), shown as
// "+{0}". Giving it collects the backpack as newly owned and adds the places to the save's earned
// places (saturating) even when the backpack was owned already, then tells the hero's bag.
class BackpackProduct final : public IdProduct {
public:
    static constexpr const char* Text = "+{0}";

    // `capacityBonus` is the backpack descriptor's.
    BackpackProduct(std::string id, int capacityBonus, std::shared_ptr<const ProductView> view);

    std::string_view KindName() const override { return "BackpackProduct"; }

    int Amount() const override { return _amount; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

private:
    int _amount;
};

class PetProduct final : public IdProduct {
public:
    PetProduct(std::string id, std::shared_ptr<const ProductView> view)
        : IdProduct(std::move(id), "pet", std::move(view)) {}

    std::string_view KindName() const override { return "PetProduct"; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;
};

class MedalProduct final : public IdProduct {
public:
    MedalProduct(std::string id, int level, std::shared_ptr<const ProductView> view)
        : IdProduct(std::move(id), "medal", std::move(view))
        , _level(level) {}

    std::string_view KindName() const override { return "MedalProduct"; }

    int Amount() const override { return _level; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

private:
    int _level;
};

class BlueprintProduct final : public IdProduct {
public:
    BlueprintProduct(std::string id, std::shared_ptr<const ProductView> view, ResourceType type)
        : IdProduct(std::move(id), "blueprint", std::move(view))
        , _type(type) {}

    std::string_view KindName() const override { return "BlueprintProduct"; }

    ResourceType Type() const { return _type; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

private:
    ResourceType _type;
};

// An outfit of the wardrobe: giving it marks it bought and new on the hero's outfit record.
class OutfitProduct final : public IdProduct {
public:
    OutfitProduct(std::string id, std::shared_ptr<const ProductView> view)
        : IdProduct(std::move(id), "outfit", std::move(view)) {}

    std::string_view KindName() const override { return "OutfitProduct"; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;
};

// The season pass premium of a premium type (`GameEventPremiumType` flags): giving it marks the
// save's stored season of the pass premium (Premium) or super premium (MegaPremium or
// SuperPremium) bought, each once, with the pass's product id of that track. A pass whose season
// is not stored, or a type of neither track, changes nothing and throws, so that a recovered
// order stays pending.
class BattlePassPremiumProduct final : public IdProduct {
public:
    BattlePassPremiumProduct(std::string passId, int premiumType,
                             std::shared_ptr<const ProductView> view)
        : IdProduct(std::move(passId), "BattlePassPremiumProduct", std::move(view))
        , _premiumType(premiumType) {}

    std::string_view KindName() const override { return "BattlePassPremiumProduct"; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

private:
    int _premiumType;
};

// A kind whose save operation is not built: giving it throws and nothing changes.
class UnsupportedProduct final : public IdProduct {
public:
    UnsupportedProduct(std::string_view kindName, std::string id,
                       std::shared_ptr<const ProductView> view)
        : IdProduct(std::move(id), kindName, std::move(view))
        , _kindName(kindName) {}

    std::string_view KindName() const override { return _kindName; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override;

private:
    std::string_view _kindName;
};

}  // namespace Game
