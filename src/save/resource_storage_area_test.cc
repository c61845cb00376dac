/*
 * Exercises the resource storage operations of GameSaveData: how player storage ids are routed by
 * type, who hears which event, and how limits, currencies and emitter times behave. The fixture
 * makes a FakeServices object current, and tests steer it through its public fields while the save
 * reads it. Listener writes events of different kinds into one list, so a single comparison checks
 * arguments and order together. Saves that a test creates itself use the same services, so
 * recorded store requests have to be cleared between cases.
 */
#include "save/resource_storage_area.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// CorrectPlayerStorage gives this id for Lava. The tests also pass it with other types, to show
// that the type decides the storage and not the player id that was given.
constexpr const char* kLavaStorage = "PlayerLavaLiquidCollectorStorage";

// Answers from plain fields, so a test can change a condition between two calls on the same save.
// By default the mine, the store, the level and the session are all off.
class FakeServices : public GameSaveServices {
public:
    bool IsMineMiniGameAvailable() const override { return mineAvailable; }

    Runtime::DateTime UtcNow() const override { return now; }

    Runtime::DateTime DeviceUtcNow() const override { return deviceNow; }

    bool AutoShowTicketsStore() const override { return autoShow; }

    // A fixed delay, which shows up as 2.500000 at the end of a recorded request.
    float AutoShowTicketsStoreDelay() const override { return 2.5f; }

    bool IsLevelLoaded() const override { return levelLoaded; }

    bool IsBattleZone() const override { return battleZone; }

    bool HasGameSession() const override { return session; }

    // Packs the source, the initiator's number and the delay into one line; std::to_string prints
    // a float with six decimals.
    void ShowStoreTicketsScreen(const std::string& source, ActionInitiator initiator,
                                float delay) override {
        storeRequests.push_back(source + " " + std::to_string(static_cast<int>(initiator)) + " "
                                + std::to_string(delay));
    }

    bool mineAvailable = false;
    bool autoShow = false;
    bool levelLoaded = false;
    bool battleZone = false;
    bool session = false;
    // A fixed instant: no time passes during a test, so differences in seconds can be compared
    // exactly.
    Runtime::DateTime now{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    // Emitter revivals are timed on the device's clock.
    Runtime::DateTime deviceNow{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    std::vector<std::string> storeRequests;
};

class Listener {
public:
    // The line reads type, new amount, previous amount, placement: a first unit of Wood placed by
    // "a" gives "Wood 1 0 a".
    void OnUpdated(ResourceType type, int current, int previous, const std::string& placement) {
        lines.push_back(Runtime::EnumName(type) + " " + std::to_string(current) + " "
                        + std::to_string(previous) + " " + placement);
    }

    void OnUnique(ResourceType type) { lines.push_back("unique " + Runtime::EnumName(type)); }

    void OnLimit(int limit) { lines.push_back("limit " + std::to_string(limit)); }

    std::vector<std::string> lines;
};

// The reset base is constructed before the members and destroyed after them, so it encloses the
// whole life of the save and the services.
class ResourceStorageAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are already built when this body runs, so the constructor of _save cannot count
    // on the fake services being current.
    ResourceStorageAreaTest() {
        GameSaveServices::SetCurrent(_services);
        // Rubies are unknown until the mission "Find_Rubies" is completed.
        Testing::InstallSettings(R"({"_resourceViewSettings": {"_resourceAvailabilityConditions": [
            {"_resourceType": "Ruby", "_mission": "Find_Rubies"},
            {"_resourceType": "Ruby", "_mission": ""}, {"_resourceType": "Stone", "_mission": ""}]}})");
    }

    // The body runs before the members are destroyed, so no services are current by the time _save
    // goes away.
    ~ResourceStorageAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Shared with GameSaveServices, so a field changed through this pointer is what the save sees
    // on its next call.
    std::shared_ptr<FakeServices> _services = std::make_shared<FakeServices>();
    GameSaveData _save;
};

TEST_F(ResourceStorageAreaTest, FindingAStorageNeverMakesIt) {
    EXPECT_EQ(std::as_const(_save).FindStorage("Sawmill_12"), nullptr);
    // Asked twice because an entry wrongly made by the first lookup would show up in the second.
    EXPECT_EQ(std::as_const(_save).FindStorage("Sawmill_12"), nullptr);
    _save.AddResource("Sawmill_12", ResourceType::Wood, 3, "p");
    const ResourceStorageContainer* found = std::as_const(_save).FindStorage("Sawmill_12");
    ASSERT_NE(found, nullptr);
    // The addresses are compared to show that both calls reach the same run-time container and not
    // a copy.
    EXPECT_EQ(found, &_save.GetStorage("Sawmill_12"));
}

TEST_F(ResourceStorageAreaTest, PlayerStorageIdsResolveByTypeAndOtherIdsStayTheirOwn) {
    EXPECT_EQ(_save.AddResource("PlayerStorage", ResourceType::Lava, 5, "p"), 5);
    EXPECT_EQ(_save.GetStorage(kLavaStorage).GetResource(ResourceType::Lava), 5);
    EXPECT_EQ(_save.GetResourceForPlayer(ResourceType::Lava), 5);
    EXPECT_EQ(_save.CorrectPlayerStorage(ResourceType::Lava), kLavaStorage);

    // A liquid storage id sends other resources to the main player storage.
    _save.AddResource(kLavaStorage, ResourceType::Wood, 2, "p");
    EXPECT_EQ(_save.GetStorage("PlayerStorage").GetResource(ResourceType::Wood), 2);
    // Still the 5 Lava alone: the 2 Wood sent with this id went to the main player storage.
    EXPECT_EQ(_save.GetResourcesTotal(kLavaStorage), 5);

    // A building's storage keeps its own id, for liquids too.
    _save.AddResource("Sawmill_12", ResourceType::Wood, 3, "p");
    _save.AddResource("Sawmill_12", ResourceType::Lava, 1, "p");
    EXPECT_EQ(_save.GetResource("Sawmill_12", ResourceType::Wood), 3);
    EXPECT_EQ(_save.GetResource("Sawmill_12", ResourceType::Lava), 1);
    EXPECT_EQ(_save.GetResourceForPlayer(ResourceType::Wood), 2);
    EXPECT_EQ(_save.GetResourceForPlayer(ResourceType::Lava), 5);

    // Takes the 5 Lava in the liquid storage down to 3; the 1 Lava in the sawmill is not touched.
    _save.RemoveResourceFromPlayer(ResourceType::Lava, 2, "p");
    _save.SetResourceAmount("PlayerStorage", ResourceType::Wood, 7, "p");
    EXPECT_EQ(_save.GetResource(kLavaStorage, ResourceType::Lava), 3);
    EXPECT_EQ(_save.GetResourceForPlayer(ResourceType::Wood), 7);
}

TEST_F(ResourceStorageAreaTest, TheFirstQualifyingPlayerGainSwitchesTheMultiConverterOn) {
    int raised = 0;
    _save.MultiConverterEnabled.Add([&] { ++raised; });
    // A limit of 0 leaves no free place, so the Stone gain further down stores nothing and returns
    // 0.
    _save.SetResourcesLimit("PlayerStorage", 0);

    _save.AddResourceForPlayer(ResourceType::Wood, 5, "p");     // ignored type
    _save.AddResource("Sawmill", ResourceType::Stone, 5, "p");  // not a player storage
    _save.AddResourceForPlayer(ResourceType::Stone, 0, "p");    // no gain
    EXPECT_FALSE(_save.IsMultiConverterEnabled());

    // The storage is full, yet the gain switches the flag on.
    EXPECT_EQ(_save.AddResourceForPlayer(ResourceType::Stone, 5, "p"), 0);
    // The flag is already true, so neither this gain nor the explicit set after it may raise the
    // event a second time.
    _save.AddResourceForPlayer(ResourceType::IronOre, 5, "p");
    _save.SetIsMultiConverterEnabled(true);
    EXPECT_TRUE(_save.IsMultiConverterEnabled());
    EXPECT_EQ(raised, 1);
}

TEST_F(ResourceStorageAreaTest, SubscriptionsFanOutToEveryPlayerStorage) {
    Listener listener;
    // Subscribing with a liquid id reaches the main storage too, which is why the Wood gain below
    // is heard.
    _save.SubscribeResourceUpdatedEvent(kLavaStorage, &listener, &Listener::OnUpdated);
    _save.SubscribeUniqueResourceCollectedEvent("Sawmill", &listener, &Listener::OnUnique);
    _save.SubscribeResourceLimitUpdatedEvent("Sawmill", &listener, &Listener::OnLimit);
    EXPECT_THAT(listener.lines, IsEmpty());

    _save.AddResourceForPlayer(ResourceType::Wood, 1, "a");
    _save.AddResourceForPlayer(ResourceType::Lava, 2, "b");
    _save.AddResource("Sawmill", ResourceType::Wood, 3, "c");
    _save.SetResourcesLimit("Sawmill", 50);

    // The handler was added with the lava id and is removed with the main one. This works because
    // both ids stand for the same set of player storages.
    _save.UnsubscribePlayerResourceUpdatedEvent(&listener, &Listener::OnUpdated);
    _save.UnsubscribeUniqueResourceCollectedEvent("Sawmill", &listener, &Listener::OnUnique);
    _save.UnsubscribeResourceLimitUpdatedEvent("Sawmill", &listener, &Listener::OnLimit);
    _save.AddResourceForPlayer(ResourceType::Wood, 1, "d");
    _save.AddResourceForPlayer(ResourceType::Lava, 1, "e");
    // Stone is new to this storage, so a handler still attached would report it. Wood would prove
    // nothing, as it was collected before.
    _save.AddResource("Sawmill", ResourceType::Stone, 3, "f");
    _save.SetResourcesLimit("Sawmill", 60);

    // The sawmill's Wood appears just as "unique Wood", because no update handler was added to
    // that storage.
    EXPECT_THAT(listener.lines, ElementsAre("Wood 1 0 a", "Lava 2 0 b", "unique Wood", "limit 50"));
}

TEST_F(ResourceStorageAreaTest, StorageQueries) {
    EXPECT_FALSE(_save.IsStorageFull("Hold"));  // no limit set
    _save.SetResourcesLimit("Hold", 0);
    // Forced, because the limit of 0 would otherwise cut the 4 Wood down to none.
    _save.AddResource("Hold", ResourceType::Wood, 4, "p", true);
    EXPECT_FALSE(_save.IsStorageFull("Hold"));  // a limit of 0 is never full
    _save.SetResourcesLimit("Hold", 4);
    EXPECT_TRUE(_save.IsStorageFull("Hold"));
    EXPECT_EQ(_save.GetResourcesLimit("Hold"), 4);
    EXPECT_EQ(_save.GetAvailablePlace(ResourceType::Stone, "Hold"), 0);
    // Diamond takes no place in a player storage, so the limit does not matter and the largest int
    // comes back.
    EXPECT_EQ(_save.GetAvailablePlace(ResourceType::Diamond, "PlayerStorage"), 2147483647);

    _save.ClearStorage("Hold");
    EXPECT_THAT(_save.GetResourceTypes("Hold"), IsEmpty());
    // Clearing drops the amounts but not the record of what was ever collected.
    EXPECT_THAT(_save.GetUniqueResourceTypes("Hold"), ElementsAre(ResourceType::Wood));
}

TEST_F(ResourceStorageAreaTest, KnownResourcesAreThePlayersTypesAndTheCurrencies) {
    _save.AddResourceForPlayer(ResourceType::Wood, 1, "p");
    _save.AddResourceForPlayer(ResourceType::Lava, 1, "p");
    _save.AddResourceForPlayer(ResourceType::Gold, 1, "p");
    _save.AddResource("Sawmill", ResourceType::Stone, 1, "p");
    // The stored types come first, the main storage before the liquid one, then the four
    // currencies. Gold appears once because a player storage keeps it in the currency list and not
    // among its own types.
    EXPECT_THAT(_save.GetKnownResources(),
                ElementsAre(ResourceType::Wood, ResourceType::Lava, ResourceType::Money,
                            ResourceType::Gold, ResourceType::Scroll, ResourceType::Ticket));
    EXPECT_FALSE(_save.IsResourceKnown(ResourceType::MineMiniGameToolDrill));

    _services->mineAvailable = true;
    EXPECT_TRUE(_save.IsResourceKnown(ResourceType::MineMiniGameToolDrill));
    EXPECT_TRUE(_save.IsResourceKnown(ResourceType::MinePickaxeEvent));
    // Stone lies in the sawmill alone so far, and a building's storage does not make a type known.
    EXPECT_FALSE(_save.IsResourceKnown(ResourceType::Stone));

    // A resource available from a mission is known once the mission is completed (the first
    // condition of the type counts; one naming no mission keeps the resource known).
    _save.AddResourceForPlayer(ResourceType::Ruby, 1, "p");
    _save.AddResourceForPlayer(ResourceType::Stone, 1, "p");
    EXPECT_FALSE(_save.IsResourceKnown(ResourceType::Ruby));
    EXPECT_TRUE(_save.IsResourceKnown(ResourceType::Stone));
    _save.SetMissionCompleted("Find_Rubies");
    EXPECT_TRUE(_save.IsResourceKnown(ResourceType::Ruby));
}

TEST_F(ResourceStorageAreaTest, TicketsRunningOutQueueTheTicketsStoreWhereASessionCanShowIt) {
    struct Case {
        bool autoShow, levelLoaded, battleZone, session;
        int start, diff;
        bool queued;
    };

    // The first case goes from 3 to 0. The second goes from 1 to -4 with no level loaded and still
    // queues, while the sixth keeps 1 ticket and does not.
    const Case cases[] = {
        {true, true, false, true, 3, -3, true},   {true, false, false, true, 1, -5, true},
        {true, true, true, true, 3, -3, false},    // battle zone
        {true, true, false, false, 3, -3, false},  // no session
        {false, true, false, true, 3, -3, false},  // switched off
        {true, true, false, true, 3, -2, false},   // still one left
        {true, true, false, true, 0, -1, false},   // none before
    };
    for (const Case& c : cases) {
        GameSaveData save;
        save.SetTickets(c.start, "setup");
        _services->autoShow = c.autoShow;
        _services->levelLoaded = c.levelLoaded;
        _services->battleZone = c.battleZone;
        _services->session = c.session;
        // Cleared after the setup, so that the count below covers the ChangeTickets call alone.
        _services->storeRequests.clear();

        // The result is not held at zero: 1 ticket and a change of -5 give -4.
        EXPECT_EQ(save.ChangeTickets(c.diff, "spend"), c.start + c.diff);
        EXPECT_EQ(_services->storeRequests.size(), c.queued ? 1u : 0u)
            << c.autoShow << c.levelLoaded << c.battleZone << c.session << c.start << c.diff;
    }
    EXPECT_THAT(_services->storeRequests, IsEmpty());
    // The level stays loaded from the last case; the other conditions are set here so that the
    // request is queued.
    _services->autoShow = _services->session = true;
    _services->battleZone = false;
    _save.SetTickets(1, "setup");
    _save.ChangeTickets(-1, "spend");
    EXPECT_THAT(_services->storeRequests, ElementsAre("not_enough 2 2.500000"));
}

TEST_F(ResourceStorageAreaTest, CurrencyHelpersUseTheCurrencyListDirectly) {
    int changes = 0;
    _save.CurrencyChanged.Add([&](int, int, int, const std::string&) { ++changes; });
    _save.SetMoney(10, "p");
    EXPECT_EQ(_save.ChangeMoney(5, "p"), 15);
    // 15 plus the largest int stays at the largest int instead of wrapping round.
    EXPECT_EQ(_save.ChangeMoney(2147483647, "p"), 2147483647);
    _save.SetTickets(4, "p");
    EXPECT_EQ(_save.GetTickets(), 4);
    EXPECT_EQ(_save.GetResourceForPlayer(ResourceType::Money), 2147483647);
    // One change for each write: two sets and two changes by a difference.
    EXPECT_EQ(changes, 4);
    EXPECT_THAT(_save.GetResourceTypes("PlayerStorage"), IsEmpty());
}

TEST_F(ResourceStorageAreaTest, EmitterReviveTimesAndTheRewindFix) {
    Runtime::DateTime now = _services->deviceNow;
    float seconds = 0;
    EXPECT_FALSE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 60, true, seconds));
    // -1 tells a missing entry from one that has run out, which gives 0.
    EXPECT_EQ(seconds, -1);

    _save.SetEmitterReviveTime("Level_tree_1", now.AddSeconds(30));
    EXPECT_TRUE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 60, true, seconds));
    EXPECT_FLOAT_EQ(seconds, 30);

    // A clock set back leaves a revive time far ahead: the fix lowers it to now + 60 s.
    _save.SetEmitterReviveTime("Level_tree_1", now.AddHours(5));
    EXPECT_TRUE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 60, false, seconds));
    EXPECT_FLOAT_EQ(seconds, 5 * 3600);
    EXPECT_TRUE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 60, true, seconds));
    EXPECT_FLOAT_EQ(seconds, 60);
    // Asked without the fix and with a longer revive time, so 60 can only come from the value the
    // previous call stored.
    EXPECT_TRUE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 600, false, seconds));
    EXPECT_FLOAT_EQ(seconds, 60);

    _save.TrySkipResourceEmitterReviveTime("Level_tree_1", 20, 0);
    EXPECT_TRUE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 600, false, seconds));
    EXPECT_FLOAT_EQ(seconds, 40);
    _save.TrySkipResourceEmitterReviveTime("Level_tree_1", 1e30f, 0);  // never before now
    // The entry still exists with 0 seconds left, and the result is true only above zero.
    EXPECT_FALSE(_save.TryGetTimeLeftOfResourceEmitter("Level_tree_1", 600, false, seconds));
    EXPECT_FLOAT_EQ(seconds, 0);

    _save.SetEmitterReviveTime("DistantIsland_3_rock", now);
    _save.SetEmitterHealth("DistantIsland_3_rock", 0.5f);
    _save.SetEmitterHealth("Level_rock", 2);
    EXPECT_THAT(_save.GetEmitterReviveTimeKeysForIsland("DistantIsland_3"),
                ElementsAre("DistantIsland_3_rock"));
    // The revive map also has a key containing "Level", the tree's; its absence shows that just
    // the health map is read.
    EXPECT_THAT(_save.GetEmitterHealthKeysForIsland("Level"), ElementsAre("Level_rock"));
    float health = 0;
    EXPECT_TRUE(_save.GetEmitterHealth("DistantIsland_3_rock", health));
    EXPECT_FLOAT_EQ(health, 0.5f);
    _save.RemoveEmitterHealth("DistantIsland_3_rock");
    // Health and revive time are kept in separate maps, so each has to be removed by its own call.
    _save.RemoveEmitterTimingTrack("DistantIsland_3_rock");
    EXPECT_FALSE(_save.GetEmitterHealth("DistantIsland_3_rock", health));
    EXPECT_THAT(_save.GetEmitterReviveTimeKeysForIsland("DistantIsland_3"), IsEmpty());

    EXPECT_FALSE(_save.IsResourceEmitterCoverHidden("cover_1"));
    _save.HideResourceEmitterCover("cover_1");
    EXPECT_TRUE(_save.IsResourceEmitterCoverHidden("cover_1"));
}

}  // namespace
}  // namespace Game
