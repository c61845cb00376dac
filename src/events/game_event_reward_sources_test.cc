#include "events/game_event_reward_sources.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens.h"
#include "game/play/game_manager_services.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_events_settings.h"

namespace Game {
namespace GameEventRewardSourcesTests {

// Two events: the fair gives a pet in its pass, an outfit in its store and a skin in a bundle
// (beside resources and a chest, which lock nothing); the cup's store gives the same outfit again.
constexpr const char* kEvents = R"({"_isEventsEnabled": true, "_events": [
    {"_id": "fair", "_eventNameKey": "fair_name",
     "_passSettings": {"_productsSets": [{"_products": [
         {"_rewards": [{"_resourceType": "Money", "_amount": 5}]},
         {"_rewards": [{"_rewardType": "Pet", "_id": "pet_lock"}]}]}]},
     "_eventProducts": [{"_id": "p", "_rewards": [{"_rewardType": "Outfit", "_id": "gold_tunic"},
                                                 {"_rewardType": "Chest", "_id": "box"}]}],
     "_bundles": [{"_id": "b", "_rewards": [{"_rewardType": "BuildingSkin", "_id": "red_roof"},
                                            {"_rewardType": "Bag", "_id": ""}]}]},
    {"_id": "cup", "_eventNameKey": "cup_name",
     "_eventProducts": [{"_id": "q", "_rewards": [{"_rewardType": "Outfit", "_id": "gold_tunic"}]}]}
]})";

// The running event's id, the screens it was asked to open and its events raised by the test.
class RunningEvents final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return !running.empty(); }

    std::string ActiveEventId() const override { return running; }

    void OpenEventScreen(bool, bool, bool, const std::string& itemId) override {
        opened.push_back(itemId);
    }

    std::string running;
    std::vector<std::string> opened;
};

class GameEventRewardSourcesTest : public ::testing::Test {
protected:
    GameEventRewardSourcesTest() {
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kEvents, Runtime::RecordRef(settings)));
    }

    GameEventsSettings settings;
    std::shared_ptr<RunningEvents> events = std::make_shared<RunningEvents>();
};

TEST_F(GameEventRewardSourcesTest,
       EveryUnlockableRewardOfAnEventMapsToItsSourceTheFirstEventKeepingIt) {
    const GameEventRewardSources sources(settings, {{"sleigh", "cup"}, {"ghost", "no_event"}});

    struct Case {
        std::string item;
        std::string event;  // empty: no source
    };

    const std::vector<Case> cases = {
        {"pet_lock", "fair"},
        {"gold_tunic", "fair"},
        {"red_roof", "fair"},
        {"sleigh", "cup"},
        {"box", ""},
        {"ghost", ""},
        {"", ""},
        {"Money", ""},
    };
    const auto fair = sources.SourceFor("pet_lock");
    const auto cup = sources.SourceFor("sleigh");
    ASSERT_TRUE(fair && cup);
    EXPECT_NE(fair, cup);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.item);
        const auto source = sources.SourceFor(item.item);
        EXPECT_EQ(source, item.event.empty() ? nullptr : item.event == "fair" ? fair : cup);
        if (source) {
            EXPECT_EQ(source->Kind(), RewardSourceKind::Event);
        }
    }
}

TEST_F(GameEventRewardSourcesTest, ASourceIsActiveWhileItsEventRunsAndOpensItsScreenOnTheItem) {
    GameEventRewardSources sources(settings, {});
    const auto fair = sources.SourceFor("gold_tunic");
    ASSERT_TRUE(fair);
    std::vector<bool> openings;
    const auto record = [&openings](bool opened) {
        openings.push_back(opened);
    };

    // Without a controller nothing runs and nothing opens.
    EXPECT_FALSE(fair->IsActive());
    fair->TryOpenSource("gold_tunic", record);

    sources.Bind(events);
    int changes = 0;
    Runtime::ScopedSubscription changed = fair->StateChanged.Subscribe([&changes] { ++changes; });
    events->running = "cup";
    events->EventStarted(*events, "cup");
    EXPECT_FALSE(fair->IsActive());
    fair->TryOpenSource("gold_tunic", record);
    EXPECT_EQ(changes, 0);

    events->running = "fair";
    events->EventStarted(*events, "fair");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(fair->IsActive());
    fair->TryOpenSource("gold_tunic", record);
    fair->TryOpenSource("gold_tunic", nullptr);
    EXPECT_EQ(openings, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(events->opened, (std::vector<std::string>{"gold_tunic", "gold_tunic"}));

    // Binding the same controller again subscribes once; its end and a refresh raise the change.
    sources.Bind(events);
    events->running.clear();
    events->EventCompleted(*events, "fair");
    events->EventsUpdated();
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(fair->IsActive());

    // A controller that is gone leaves every source inactive.
    events->running = "fair";
    sources.Bind(nullptr);
    EXPECT_FALSE(fair->IsActive());
    events->EventStarted(*events, "fair");
    EXPECT_EQ(changes, 3);
}

}  // namespace GameEventRewardSourcesTests
}  // namespace Game
