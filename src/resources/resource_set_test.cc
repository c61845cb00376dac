/*
 * Checks the validity and coverage rules of resource sets and, beside them, those of prices, which
 * differ on an empty list. Coverage reads go to a fake storage that the fixture installs as the
 * current provider, and one test runs without any provider.
 */
#include "resources/resource_set.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "resources/resource_amount_provider.h"
#include "resources/resource_price.h"

namespace Game {
namespace {

// Amounts per storage and type; counts the reads.
class FakeStorage final : public IResourceAmountProvider {
public:
    // An unknown storage or type reads as 0 instead of failing, which the cases with Stone and the
    // other storage rely on.
    int GetResource(std::string_view storageID, ResourceType type) const override {
        ++reads;
        auto found = amounts.find({std::string(storageID), type});
        return found == amounts.end() ? 0 : found->second;
    }

    std::map<std::pair<std::string, ResourceType>, int> amounts;
    // Mutable because the counting happens in a const method.
    mutable int reads = 0;
};

// Installs a pointer to its own member, so the destructor has to clear it: the storage dies with
// the fixture, and the test without a save expects no provider to be set.
class CoverageTest : public ::testing::Test {
protected:
    CoverageTest() {
        storage.amounts[{"PlayerStorage", ResourceType::Wood}] = 10;
        // The FossilStart case below is covered by this amount, which requires both names to have
        // the same value.
        storage.amounts[{"PlayerStorage", ResourceType::FossilArmor1}] = 1;
        IResourceAmountProvider::SetCurrent(&storage);
    }

    ~CoverageTest() override { IResourceAmountProvider::SetCurrent(nullptr); }

    FakeStorage storage;
};

using Price = ResourcePrice;

TEST(ResourceSetTest, ValidityAndFactories) {
    ResourceSet created = ResourceSet::Create();
    EXPECT_EQ(created.Type(), ResourceType::Money);
    EXPECT_EQ(created.Count(), 0);

    struct Case {
        ResourceType type;
        int count;
        bool valid;
    };

    // Each invalid case breaks one rule: a count of 0, the type None, a negative count. Clones are
    // compared for these too, since copying does not depend on validity.
    for (Case c : {Case{ResourceType::Money, 0, false}, Case{ResourceType::None, 5, false},
                   Case{ResourceType::Wood, -1, false}, Case{ResourceType::Wood, 1, true}}) {
        ResourceSet set = ResourceSet::Create(c.type, c.count);
        EXPECT_EQ(set.IsValid(), c.valid);
        EXPECT_EQ(set.Clone().Type(), c.type);
        EXPECT_EQ(set.Clone().Count(), c.count);
    }
}

TEST_F(CoverageTest, SingleAmountsAreComparedWithTheStorage) {
    struct Case {
        ResourceType type;
        int count;
        bool covered;
    };

    // Exactly 10 wood is enough and 11 is not. No stone is stored, so a price of 0 is covered and
    // a price of 1 is not.
    for (Case c : {Case{ResourceType::Wood, 10, true}, Case{ResourceType::Wood, 11, false},
                   Case{ResourceType::Stone, 0, true}, Case{ResourceType::Stone, 1, false},
                   Case{ResourceType::FossilStart, 1, true}}) {
        EXPECT_EQ(ResourceSet::Create(c.type, c.count).CanBeCovered("PlayerStorage"), c.covered);
        EXPECT_EQ(Price(c.type, c.count).CanBeCovered("PlayerStorage"), c.covered);
    }
    EXPECT_FALSE(ResourceSet::Create(ResourceType::Wood, 1).CanBeCovered("OtherStorage"));
}

TEST_F(CoverageTest, PriceListsAreCoveredElementByElement) {
    // Together the two ask for 12 wood with 10 stored, yet both kinds of list pass.
    const std::vector<ResourceSet> sets{ResourceSet::Create(ResourceType::Wood, 6),
                                        ResourceSet::Create(ResourceType::Wood, 6)};
    EXPECT_TRUE(ResourceSet::CanBeCovered(sets, "PlayerStorage"));  // each against all 10
    const std::vector<Price> prices{{ResourceType::Wood, 6}, {ResourceType::Wood, 6}};
    EXPECT_TRUE(Price::CanBeCovered(prices, "PlayerStorage"));

    // With no elements a list of sets is covered and a list of prices is not.
    const std::vector<ResourceSet> none;
    const std::vector<Price> noPrices;
    EXPECT_TRUE(ResourceSet::CanBeCovered(none, "PlayerStorage"));
    EXPECT_FALSE(Price::CanBeCovered(noPrices, "PlayerStorage"));
    EXPECT_FALSE(ResourceSet::CanBeCovered(std::nullopt, "PlayerStorage"));
    EXPECT_FALSE(Price::CanBeCovered(std::nullopt, "PlayerStorage"));
    EXPECT_FALSE(ResourceSet::CanBeCovered(sets, std::nullopt));
    EXPECT_FALSE(Price::CanBeCovered(prices, std::nullopt));

    // The stone that cannot be covered comes first; with the wood first there would be two reads.
    const std::vector<ResourceSet> second{ResourceSet::Create(ResourceType::Stone, 1),
                                          ResourceSet::Create(ResourceType::Wood, 1)};
    // The checks above have already counted reads.
    storage.reads = 0;
    EXPECT_FALSE(ResourceSet::CanBeCovered(second, "PlayerStorage"));
    EXPECT_EQ(storage.reads, 1);  // stops at the first price it cannot cover
}

// Uses no fixture, so no provider is set and the read throws.
TEST(ResourceSetCoverageTest, WithoutThePlayerSaveCoverageFailsClearly) {
    EXPECT_THROW(ResourceSet::Create(ResourceType::Wood, 1).CanBeCovered("PlayerStorage"),
                 Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Game
