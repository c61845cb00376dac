#include "level/zones/farm_grow_emitter.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/zones/zones_test_support.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/resource_mine_container.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

// A tree without real parts or blows: `parts` feeds the share calculation, and the fixed wood type
// is what the installed settings are matched against.
class TestFarmTree final : public FarmTreeResourceEmitter {
public:
    int parts = 4;

    // Raises the event the plot listens to for a harvest, without going through Collect.
    void Exhaust(ResourceCollector& collector) { Collected.Raise(*this, collector); }

    int GetPartsCount() const override { return parts; }

    std::optional<ResourceType> EmittedResourceType() const override { return ResourceType::Wood; }

    bool IsReady() const override { return true; }

    bool IsAvailable(const ResourceCollector&) override { return true; }

    CharacterAction Collect(ResourceCollector&) override { return CharacterAction::Empty; }

    UpgradeType GetUpgradeType() const override { return UpgradeType::Axe; }

    int UpgradeLevel() const override { return 1; }

    bool IgnoreInterval() const override { return false; }

    float IntervalMultiplier() const override { return 1; }

    bool OneActive() const override { return false; }
};

class FarmGrowEmitterTest : public Testing::ZonesTest {
protected:
    // The special settings of wood trees: the growing time, the skip price per minute and the
    // whole yield.
    static void InstallWoodTree(int minutes, float pricePerMinute = 2, int total = 10) {
        Testing::InstallSettings(R"({"_resourceEmitterParameters": {
            "_specialGrowingEmitterSettings": [{"_growingResourceType": "Wood",
            "_totalResourceAmountPerEmitter": )"
                                 + std::to_string(total) + R"(, "_growingTimeMinutes": )"
                                 + std::to_string(minutes)
                                 + R"(, "_timeSkipResourceType": "Stone", "_skipPricePerMinute": )"
                                 + std::to_string(pricePerMinute) + "}]}}");
    }

    // A plot with `stages` growth stages; it starts on the next frame.
    Engine::Ref<FarmGrowEmitter> Plot(int stages = 4, bool startReady = false,
                                      bool seedPaid = false) {
        auto root = Object("Plot");
        // Enabling subscribes to the parts, so the plot must stay inactive until SetParts has run.
        root->SetActive(false);  // enabled once its scene values are set
        FarmGrowEmitter::Parts parts;
        parts.isStartReady = startReady;
        receiver = Object("Seed", root.Get())->AddComponent<Testing::TestPurchaseReceiver>();
        // The receiver starts with the given state without a payment, so `seedPaid` stands for a
        // seed paid in an earlier run.
        receiver->full = seedPaid;
        parts.seedReceiver = receiver;
        tree = Object("Tree", root.Get())->AddComponent<TestFarmTree>();
        parts.tree = tree;
        parts.plantRoot = Object("Plant", root.Get());
        parts.growingRoot = Object("Growing", root.Get());
        for (int i = 0; i < stages; ++i) {
            parts.growingStates.push_back(
                Object("Stage" + std::to_string(i), parts.growingRoot.Get())
                    ->AddComponent<Engine::MeshRenderer>());
        }
        parts.seedBasement = Object("Bed", root.Get());
        parts.timerCanvasRoot = Object("Timer", root.Get());
        parts.reviveTimerText =
            Object("Text", parts.timerCanvasRoot.Get())->AddComponent<Engine::UI::UIText>();
        text = parts.reviveTimerText;
        plant = parts.plantRoot;
        auto plot = root->AddComponent<FarmGrowEmitter>();
        plot->SetParts(std::move(parts));
        // The events are static, so handlers add up: a second Plot within one run would record
        // each event twice. NextRun comes between two plots for that reason.
        plot->OnEmitterReady().Add([this](FarmGrowEmitter&) { events.push_back("ready"); });
        plot->OnPlantedReady().Add([this](FarmGrowEmitter&) { events.push_back("planted"); });
        root->SetActive(true);
        return plot;
    }

    // Looks the container up under the default id, which the plots built here keep, so it is the
    // timer they use.
    ResourceMineContainer& Mine() {
        return SaveArea<ProductionArea>(save)->GetResourceMineContainer(
            FarmGrowEmitter::kDefaultMineContainerId);
    }

    // The game clock moves on by `seconds`; one frame passes.
    void GameTime(double seconds) {
        // The clock has to move before the frame, so that the growth routine sees the new time in
        // that frame.
        services->now = services->now.AddSeconds(seconds);
        StepFrame(0.02f);
    }

    Engine::Ref<Testing::TestPurchaseReceiver> receiver;
    Engine::Ref<TestFarmTree> tree;
    Engine::Ref<Engine::UI::UIText> text;
    Engine::Ref<Engine::SceneObject> plant;
    std::vector<std::string> events;
};

TEST_F(FarmGrowEmitterTest, TheIntervalComesFromTheMinutesOrIsFiveMinutes) {
    InstallWoodTree(30);
    Plot();
    StepFrame();
    EXPECT_EQ(Mine().Interval(), 1800);

    NextRun();  // the same plot without settings for its tree
    Plot();
    StepFrame();
    // No new save was set, so this also shows that a start replaces the 1800 seconds stored by the
    // first run with the default.
    EXPECT_EQ(Mine().Interval(), 300);
}

TEST_F(FarmGrowEmitterTest, TheShownStageIsTheGrownFractionRoundedHalfToEven) {
    struct Case {
        int stages;
        double grown;
        int stage;
    };

    // With 4 stages the fraction is multiplied by 3: 0.16 gives 0.48 and stage 0, 0.17 gives 0.51
    // and stage 1. With 5 stages it is multiplied by 4 and hits exact halves: 0.5 goes to 0, 1.5
    // and 2.5 both to 2, and 3.5 to 4.
    const Case cases[] = {
        {4, 0.16, 0},  {4, 0.17, 1},  {4, 0.5, 2},   {4, 0.84, 3},
        {5, 0.125, 0}, {5, 0.375, 2}, {5, 0.625, 2}, {5, 0.875, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stages) + " stages, grown " + std::to_string(c.grown));
        provider->SetData(Testing::NewSave());
        NextRun();
        InstallWoodTree(10);
        auto plot = Plot(c.stages);
        StepFrame();
        receiver->Pay();
        // The growing time of 10 minutes is 600 seconds, so the fraction times 600 is the time to
        // pass.
        GameTime(c.grown * 600);
        EXPECT_EQ(plot->ShownStage(), c.stage);
    }
}

TEST_F(FarmGrowEmitterTest, TheSkipPriceCountsTheMinutesLeftPlusOne) {
    struct Case {
        float pricePerMinute;
        double minutesLeft;
        int price;
    };

    // The first case gives 11.5 x 2 = 23. The second gives 1.2 x 0.5 = 0.6, which floors to 0 and
    // shows the minimum of 1.
    const Case cases[] = {{2, 10.5, 23}, {0.5f, 0.2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesLeft);
        provider->SetData(Testing::NewSave());
        NextRun();
        InstallWoodTree(30, c.pricePerMinute);
        auto plot = Plot();
        StepFrame();
        receiver->Pay();
        // Of 30 minutes all but `minutesLeft` pass: 19.5 minutes, or 1170 seconds, in the first
        // case.
        GameTime((30 - c.minutesLeft) * 60);
        EXPECT_EQ(plot->GetSkipPrice(), c.price);
        EXPECT_EQ(plot->GetSkipResource(), ResourceType::Stone);
        EXPECT_TRUE(plot->IsSkipTimeAvailable());
    }

    NextRun();  // without settings
    auto plot = Plot();
    StepFrame();
    // Without settings the price does not depend on the time left.
    EXPECT_EQ(plot->GetSkipPrice(), 1);
    EXPECT_EQ(plot->GetSkipResource(), ResourceType::Money);
}

TEST_F(FarmGrowEmitterTest, TheTreeDropsItsShareOfTheYieldPerPart) {
    struct Case {
        int total;
        int parts;
        int perPart;
    };

    // 10 over 4 is 2.5 and goes down to the even 2, 14 over 4 is 3.5 and goes up to 4, 1 over 4
    // rounds to 0 and is raised to 1, and no parts give 1 without dividing.
    const Case cases[] = {{10, 4, 2}, {1, 4, 1}, {14, 4, 4}, {10, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.parts));
        InstallWoodTree(30, 2, c.total);
        auto settings = GameSettings::Get().GetSpecialResourceEmitterSettings().front();
        auto farmTree = Object("Tree")->AddComponent<TestFarmTree>();
        // Set before ApplySettings, which computes the share from the count at that moment.
        farmTree->parts = c.parts;
        farmTree->ApplySettings(settings);
        EXPECT_EQ(farmTree->TotalResourceAmount(), c.total);
        // The 5 passed in must not show up in the result while settings are present; the plain
        // tree below returns it unchanged.
        EXPECT_EQ(farmTree->DropCount(5), c.perPart);
        Restart();
    }
    auto plain = Object("Tree")->AddComponent<TestFarmTree>();
    plain->ApplySettings(std::nullopt);
    EXPECT_EQ(plain->DropCount(5), 5);
}

TEST_F(FarmGrowEmitterTest, PayingTheSeedGrowsTheTreeAndHarvestingUndoesTheSeedAtOnce) {
    InstallWoodTree(10);
    auto plot = Plot();
    StepFrame();
    EXPECT_EQ(receiver->unPurchases, 1);  // a fresh plot undoes its seed
    EXPECT_TRUE(plot->IsLockerEmpty());

    receiver->Pay();
    EXPECT_THAT(events, testing::ElementsAre("planted"));
    GameTime(150);
    // 150 of 600 seconds have passed, leaving 450, which is 7 minutes 30.
    EXPECT_EQ(text->Text(), "07:30");
    EXPECT_FALSE(plant->ActiveSelf());

    // Brings the total to exactly 600, the first moment at which the timer counts as ready.
    GameTime(450);
    EXPECT_THAT(events, testing::ElementsAre("planted", "ready"));
    EXPECT_TRUE(plot->PlantIsReady());
    EXPECT_TRUE(plant->ActiveSelf());

    tree->Exhaust(*Collector());
    EXPECT_EQ(receiver->unPurchases, 2);  // in the same frame: a quit now keeps no paid tree
    // The seed is already undone, but the look waits for its delay of 0.1 seconds.
    EXPECT_TRUE(plant->ActiveSelf());
    // Six frames of 0.02 seconds make 0.12, just past that delay.
    StepFrames(6, 0.02f);
    EXPECT_FALSE(plant->ActiveSelf());
}

TEST_F(FarmGrowEmitterTest, AStartReadyPlotBeginsGrownWithoutAnnouncingAPlanting) {
    InstallWoodTree(10);
    auto plot = Plot(4, true);
    StepFrame();
    EXPECT_TRUE(plot->PlantIsReady());
    EXPECT_TRUE(plant->ActiveSelf());
    // Neither event may appear: the forced purchase is not a planting, and its growth finishes
    // untracked.
    EXPECT_THAT(events, testing::IsEmpty());

    tree->Exhaust(*Collector());
    receiver->Pay();
    // The suppression covers the plot's own purchase alone; the player's first payment is
    // announced again.
    EXPECT_THAT(events, testing::ElementsAre("planted"));
}

TEST_F(FarmGrowEmitterTest, ATreeGrowsWhileTheGameIsClosed) {
    InstallWoodTree(10);
    Plot();
    StepFrame();
    receiver->Pay();
    GameTime(60);

    NextRun();
    // Drops the "planted" of the first run, so that what follows comes from the second start.
    events.clear();
    InstallWoodTree(10);
    // The clock moves before the plot exists, as if the game were closed. With the 60 seconds of
    // the first run, 660 have passed of the 600 needed.
    services->now = services->now.AddSeconds(600);
    auto plot = Plot(4, false, true);
    StepFrame();
    EXPECT_TRUE(plot->PlantIsReady());
    EXPECT_TRUE(plant->ActiveSelf());
    // Comes from InitializeFarm, which finds a paid seed and a full timer.
    EXPECT_THAT(events, testing::ElementsAre("ready"));
    // The stored interval marks the plot as known, so its start must not undo the paid seed.
    EXPECT_EQ(receiver->unPurchases, 0);
}

// An interval of 0 would divide by zero in the progress, and an empty stage list has no valid
// index; both are caught early, and a paid plot is ready at once.
TEST_F(FarmGrowEmitterTest, APlotWithoutIntervalOrStagesShowsNothingAndDoesNotFail) {
    InstallWoodTree(0);
    auto plot = Plot(0);
    StepFrame();
    receiver->Pay();
    GameTime(10);
    EXPECT_EQ(plot->GetProgress(), 0);
    EXPECT_EQ(plot->ShownStage(), -1);
    EXPECT_TRUE(plot->PlantIsReady());
}

}  // namespace
}  // namespace Game
