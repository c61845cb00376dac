/*
 * Exercises the storage container through a real save and compares what it reports, line by line,
 * with an expected list. The fixture owns one save and one log. The log turns currency changes of
 * the save, events of watched storages and HUD calls into strings in a single vector, so the order
 * between these sources is checked as well as their values. A storage reports nothing to the log
 * until it is watched, which lets a test do its setup silently. Table-driven cases build a new
 * save for each row instead, so that no amount carries over.
 */
#include "save/resource_storage_container.h"

#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "save/currency.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "settings/random_source.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Everything the storages and the currency list report, in order.
class EventLog {
public:
    // The handlers capture this, so the log has to stay at its address for as long as the save or
    // a watched storage can raise events.
    explicit EventLog(GameSaveData& save) {
        save.CurrencyChanged.Add([this](int index, int value, int change, const std::string& p) {
            lines.push_back("currency " + std::to_string(index) + " " + std::to_string(value) + " "
                            + std::to_string(change) + " " + p);
        });
    }

    // Adds handlers without looking for earlier ones: watching the same storage twice would write
    // each of its lines twice.
    void Watch(ResourceStorageContainer& storage) {
        storage.UniqueResourceCollected.Add(
            [this](ResourceType type) { lines.push_back("unique " + Runtime::EnumName(type)); });
        storage.ResourceUpdated.Add(
            [this](ResourceType type, int current, int previous, const std::string& p) {
                lines.push_back("updated " + Runtime::EnumName(type) + " " + std::to_string(current)
                                + " " + std::to_string(previous) + " " + p);
            });
        storage.StorageLimitUpdated.Add(
            [this](int limit) { lines.push_back("limit " + std::to_string(limit)); });
    }

    // Public because HudRecorder appends to the same vector, which puts HUD calls in sequence with
    // the events.
    std::vector<std::string> lines;
};

// Stands in for the game's services and records HUD updates. The log pointer starts null and is
// dereferenced unchecked, so it must be set before the first currency change.
class HudRecorder : public GameSaveServices {
public:
    void SetHudCurrency(int index, int value) override {
        log->push_back("hud " + std::to_string(index) + " " + std::to_string(value));
    }

    std::vector<std::string>* log = nullptr;
};

// Draws 0, 1, 2, ... in turn: each index of a range once.
class EachIndexOnce final : public RandomSource {
public:
    double NextDouble() override { return 0; }

    // The upper bound is exclusive and the range must not be empty, since its size is the divisor.
    // For 0 to 189 the calls give 0 to 188 and then start again at 0. One counter serves all
    // calls, so the indices come out once each only while the range stays the same.
    int Next(int minValue, int maxValue) override {
        return minValue + _drawn++ % (maxValue - minValue);
    }

private:
    int _drawn = 0;
};

class ResourceStorageContainerTest : public ::testing::Test {
protected:
    // The current services are shared by the whole process. This body runs before the members are
    // destroyed, so a recorder installed by a test stops being current before the vector it points
    // to goes away.
    ~ResourceStorageContainerTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Watches on each call, so a test uses it once per id and goes to the save directly when it
    // wants no lines or will watch later.
    ResourceStorageContainer& Storage(const std::string& id) {
        ResourceStorageContainer& storage = _save.GetStorage(id);
        _log.Watch(storage);
        return storage;
    }

    GameSaveData _save;
    // Must be declared after the save, because members are initialised in declaration order and
    // the log subscribes to the save in its constructor.
    EventLog _log{_save};
};

struct CapCase {
    const char* name;
    const char* storage;
    ResourceType type;
    int count;
    bool force;
    // Expected both as the return value and as the amount held afterwards; the two agree only
    // because no row adds wood, the type the setup already put in.
    int added;
    int total;
};

TEST_F(ResourceStorageContainerTest, AddResourceCapsByTheFreePlaceUnlessForced) {
    // Each storage has a limit of 10 and holds 8 wood.
    const CapCase cases[] = {
        {"capped", "Sawmill", ResourceType::Stone, 5, false, 2, 10},
        {"forced", "Sawmill", ResourceType::Stone, 5, true, 5, 13},
        {"negative", "Sawmill", ResourceType::Stone, -4, true, 0, 8},
        {"player storage capped", "PlayerStorage", ResourceType::Stone, 5, false, 2, 10},
        {"zero-place in a player storage", "PlayerStorage", ResourceType::Diamond, 50, false, 50,
         8},
        {"fossil in a player storage", "PlayerStorage", ResourceType::FossilArmor2, 50, false, 50,
         8},
        {"zero-place elsewhere", "Sawmill", ResourceType::Diamond, 50, false, 2, 10},
        {"fossil elsewhere", "Sawmill", ResourceType::FossliEgg1, 50, false, 2, 10},
    };
    for (const CapCase& c : cases) {
        GameSaveData save;
        ResourceStorageContainer& storage = save.GetStorage(c.storage);
        storage.SetResourcesLimit(10);
        storage.AddResource(ResourceType::Wood, 8, "setup");

        EXPECT_EQ(storage.AddResource(c.type, c.count, "p", c.force), c.added) << c.name;
        EXPECT_EQ(storage.GetResource(c.type), c.added) << c.name;
        EXPECT_EQ(storage.ResourcesTotal(), c.total) << c.name;
    }
}

TEST_F(ResourceStorageContainerTest, ChangesRaiseTheFirstCollectionThenTheUpdate) {
    ResourceStorageContainer& storage = Storage("Sawmill");
    storage.AddResource(ResourceType::Wood, 3, "harvest");
    storage.AddResource(ResourceType::Wood, 2, "harvest");
    // Only 5 are held, so 5 are removed and the event reads 0 from 5. The three calls after it all
    // come to a difference of 0: no stone to remove, wood already at 0, and a count of 0. They add
    // no line, and the stone call creates no key.
    storage.RemoveResource(ResourceType::Wood, 10, "spend");
    storage.RemoveResource(ResourceType::Stone, 1, "spend");
    storage.SetResourceAmount(ResourceType::Wood, 0, "set");
    storage.AddResource(ResourceType::Wood, 0, "nothing");

    EXPECT_THAT(_log.lines, ElementsAre("unique Wood", "updated Wood 3 0 harvest",
                                        "updated Wood 5 3 harvest", "updated Wood 0 5 spend"));
    EXPECT_EQ(storage.ResourcesTotal(), 0);
    // A key stays once created, also at zero.
    EXPECT_THAT(storage.GetResourceTypes(), ElementsAre(ResourceType::Wood));
}

TEST_F(ResourceStorageContainerTest, PlayerStoragesKeepSystemCurrenciesInTheCurrencyList) {
    auto services = std::make_shared<HudRecorder>();
    services->log = &_log.lines;
    GameSaveServices::SetCurrent(services);
    ResourceStorageContainer& player = Storage("PlayerStorage");

    EXPECT_EQ(player.AddResource(ResourceType::Money, 100, "harvest"), 100);
    player.RemoveResource(ResourceType::Gold, 5, "spend");  // none held: nothing happens
    player.AddResource(ResourceType::Scroll, 7, "reward");

    // The currency list changes first, so its own event and the HUD call precede the storage's two
    // events. The second number of a currency line is the new value and the third the change.
    EXPECT_THAT(_log.lines, ElementsAre("currency 0 100 100 harvest", "hud 0 100", "unique Money",
                                        "updated Money 100 0 harvest", "currency 3 7 7 reward",
                                        "hud 3 7", "unique Scroll", "updated Scroll 7 0 reward"));
    EXPECT_EQ(_save.GetMoney(), 100);
    EXPECT_EQ(player.GetResource(ResourceType::Money), 100);
    EXPECT_THAT(player.GetResourceTypes(), IsEmpty());
    EXPECT_EQ(player.ResourcesTotal(), 0);
    EXPECT_EQ(player.GetAvailablePlace(ResourceType::Money), INT_MAX);

    // Any other storage keeps money like any resource.
    ResourceStorageContainer& shop = _save.GetStorage("Shop");
    // This storage is not watched and its money bypasses the currency list, so the save's money
    // stays at 100.
    shop.AddResource(ResourceType::Money, 40, "sale");
    EXPECT_EQ(shop.GetResource(ResourceType::Money), 40);
    EXPECT_EQ(shop.ResourcesTotal(), 40);
    EXPECT_EQ(_save.GetMoney(), 100);
}

TEST_F(ResourceStorageContainerTest, AmountsAndTotalsSaturate) {
    ResourceStorageContainer& storage = Storage("Vault");
    storage.AddResource(ResourceType::Wood, INT_MAX, "p", true);
    // Force is needed here: the first add used up all the free place, and an unforced one would
    // add 0.
    storage.AddResource(ResourceType::Wood, INT_MAX, "p", true);
    EXPECT_EQ(storage.GetResource(ResourceType::Wood), INT_MAX);
    EXPECT_EQ(storage.ResourcesTotal(), INT_MAX);
    EXPECT_EQ(storage.GetAvailablePlace(ResourceType::Stone), 0);

    storage.SetResourceAmount(ResourceType::Stone, INT_MIN, "p");
    // The step from the lowest to the highest int is 4294967295, which does not fit in 32 bits. A
    // difference computed in int would miss the target amount.
    storage.SetResourceAmount(ResourceType::Stone, INT_MAX, "p");
    EXPECT_EQ(storage.GetResource(ResourceType::Stone), INT_MAX);
}

TEST_F(ResourceStorageContainerTest, RecalculateResourcesRepairsAmountsAndReportsEach) {
    ResourceStorageContainer& player = _save.GetStorage("PlayerStorage");
    player.AddResource(ResourceType::Wood, 4, "p");
    player.AddResource(ResourceType::Diamond, 9, "p");
    // Setting is not clamped, so this leaves -5 stone and a total of 4 - 5 = -1 for the
    // recalculation to repair.
    player.SetResourceAmount(ResourceType::Stone, -5, "p");
    _log.Watch(player);

    player.RecalculateResources();

    EXPECT_EQ(player.GetResource(ResourceType::Stone), 0);
    EXPECT_EQ(player.ResourcesTotal(), 4);  // diamonds take no place
    // Reports come after the repair, so stone shows 0 for both amounts and the former -5 is not
    // visible. No type is reported as collected again.
    EXPECT_THAT(_log.lines, ElementsAre("updated Wood 4 4 recalculate_resources",
                                        "updated Diamond 9 9 recalculate_resources",
                                        "updated Stone 0 0 recalculate_resources"));
}

TEST_F(ResourceStorageContainerTest, EmptinessLimitAndClear) {
    ResourceStorageContainer& storage = Storage("Hold");
    EXPECT_TRUE(storage.IsEmpty());
    // Sets the value the limit already has, to show that the event is raised all the same.
    storage.SetResourcesLimit(ResourceStorageContainer::kNoLimit);
    storage.SetResourcesLimit(20);
    EXPECT_FALSE(storage.IsEmpty());  // a storage that only had its limit set is not empty

    storage.AddResource(ResourceType::Wood, 5, "p");
    storage.Clear();
    EXPECT_THAT(storage.GetResourceTypes(), IsEmpty());
    EXPECT_EQ(storage.ResourcesTotal(), 0);
    EXPECT_EQ(storage.ResourcesLimit(), 20);
    EXPECT_TRUE(storage.UniqueCollectedResources().contains(ResourceType::Wood));

    // Creates a key at 0 without an event, so the conversion that follows finds the type present
    // but nothing to move.
    storage.Check(ResourceType::Stone);
    storage.ConvertResource(ResourceType::Stone, ResourceType::Wood, "convert");  // nothing held
    storage.AddResource(ResourceType::IronOre, 3, "p");
    storage.ConvertResource(ResourceType::IronOre, ResourceType::IronBrick, "convert");
    EXPECT_EQ(storage.GetResource(ResourceType::IronBrick), 3);
    EXPECT_EQ(storage.GetResource(ResourceType::IronOre), 0);
    // Clearing leaves no line, so wood never appears as going from 5 to 0. A conversion is a
    // removal followed by an addition, and the new type counts as collected at that point.
    EXPECT_THAT(_log.lines, ElementsAre("limit 2147483647", "limit 20", "unique Wood",
                                        "updated Wood 5 0 p", "unique IronOre",
                                        "updated IronOre 3 0 p", "updated IronOre 0 3 convert",
                                        "unique IronBrick", "updated IronBrick 3 0 convert"));
}

TEST_F(ResourceStorageContainerTest, MigrationHelpersMoveCurrenciesAndTradeHats) {
    struct HatCase {
        int hats;
        int money;
        int hatsLeft;
    };

    // The rows are both ends of the accepted range and the first count beyond it, where hats and
    // money stay untouched. The price is not a fixed amount per hat: 1 gives 34, but 100 give 2532
    // rather than 3400.
    for (HatCase c : {HatCase{1, 34, 0}, HatCase{100, 2532, 0}, HatCase{101, 0, 101}}) {
        GameSaveData save;
        ResourceStorageContainer& player = save.GetStorage("PlayerStorage");
        player.AddResource(ResourceType::HalloweenHat, c.hats, "p");
        player.ExchangeHalloweenHats(save);
        EXPECT_EQ(save.GetMoney(), c.money) << c.hats;
        EXPECT_EQ(player.GetResource(ResourceType::HalloweenHat), c.hatsLeft) << c.hats;
    }

    // A currency an older document kept among a player storage's amounts.
    ResourceStorageContainer legacy;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"r": {"Gold": 12, "Wood": 3}, "rt": 15,
        "ps": true})",
                                              legacy));
    // Reading a document does not set the save pointer, and a player storage needs it to reach the
    // currency list.
    legacy.AttachTo(_save);
    _log.Watch(legacy);
    legacy.MigrateResourceToCurrency(ResourceType::Gold, _save);
    EXPECT_EQ(_save.GetCurrency(static_cast<int>(Currency::Gold)), 12);
    EXPECT_THAT(legacy.GetResourceTypes(), ElementsAre(ResourceType::Wood));
    EXPECT_EQ(legacy.ResourcesTotal(), 3);
    // The 12 gold leave the storage's amounts and its total, 15 - 12 = 3, without an event of the
    // storage. The one line comes from the save's currency list.
    EXPECT_THAT(_log.lines, ElementsAre("currency 2 12 12 migration"));

    // Each unit of FossilCommon is drawn among all 189 fossils, FossilCommon included: one draw
    // of each gives every other fossil one more, and the unit drawn as FossilCommon goes.
    ResourceStorageContainer& player = _save.GetStorage("PlayerStorage");
    player.AddResource(ResourceType::FossilCommon, 189, "p");
    player.AddResource(ResourceType::FossilArmor1, 2, "p");
    EachIndexOnce random;
    player.ExchangeFossilCommon(random);
    int fossils = 0;
    for (const auto& [type, amount] : player.GetResources()) {
        EXPECT_TRUE(ResourceStorageContainer::IsFossil(type));
        fossils += amount;
    }
    // The 189 draws give each fossil one unit. The one drawn as FossilCommon is dropped, leaving
    // 188, plus the 2 held before.
    EXPECT_EQ(fossils, 2 + 188);
    EXPECT_EQ(player.GetResource(ResourceType::FossilArmor1), 3);
    EXPECT_FALSE(player.GetResources().contains(ResourceType::FossilCommon));
    EXPECT_EQ(player.GetResources().size(), 188u);
    EXPECT_EQ(player.ResourcesTotal(), 0);
}

TEST_F(ResourceStorageContainerTest, TablesOfFossilsAndZeroPlaceTypes) {
    // The migration test relies on this size for its 189 units and 188 remaining types, so a
    // change to the fossil table has to be carried over there.
    EXPECT_EQ(ResourceStorageContainer::FossilResourceTypes().size(), 189u);
    EXPECT_EQ(ResourceStorageContainer::FossilResourceTypes().front(), ResourceType::FossilArmor1);
    EXPECT_EQ(ResourceStorageContainer::FossilResourceTypes().back(), ResourceType::MythrilFossil4);
    EXPECT_TRUE(ResourceStorageContainer::IsFossil(ResourceType::FossilCommon));
    EXPECT_TRUE(ResourceStorageContainer::IsZeroPlaceResource(ResourceType::RegattaPoint));
    EXPECT_TRUE(ResourceStorageContainer::IsZeroPlaceResource(ResourceType::LinnenGrowFossil3));
    EXPECT_FALSE(ResourceStorageContainer::IsZeroPlaceResource(ResourceType::Wood));
    EXPECT_FALSE(ResourceStorageContainer::IsZeroPlaceResource(static_cast<ResourceType>(5000)));
    EXPECT_TRUE(ResourceStorageContainer::IsCurrency(ResourceType::Ticket));
    // Diamonds take no place in a player storage, yet they stay among its own amounts; only system
    // currencies move to the currency list.
    EXPECT_FALSE(ResourceStorageContainer::IsCurrency(ResourceType::Diamond));
}

}  // namespace
}  // namespace Game
