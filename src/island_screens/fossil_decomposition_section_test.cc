#include "island_screens/fossil_decomposition_section.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/hud_services.h"
#include "hud/hud_widget_component_types.h"
#include "hud/notification_badge.h"
#include "hud/ui_fly_to_point.h"
#include "hud/ui_poof_fx.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "island_screens/monument_manager.h"
#include "island_screens/museum_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "production/resource_indicator.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/fossil_utilization_data.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "store/rewards/product.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

// The built-in ladder: 5 fossils for 5 Gold, then 10 for a Diamond, the last repeated.
const std::string kRecycler = R"({"_monumentSettings": {
    "_fossilRecycleRewards": [
        {"_count": 5, "_settings": {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}},
        {"_count": 10, "_settings": {"_rewardType": "Resource", "_resourceType": "Diamond", "_amount": 1}}],
    "_fossilRecycleRewardsLoop": 1,
    "_fossilUtilizationTimeoutHours": 24}})";

// A first rung of 10 fossils.
const std::string kTenForGold = R"({"_monumentSettings": {
    "_fossilRecycleRewards": [
        {"_count": 10, "_settings": {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}}],
    "_fossilRecycleRewardsLoop": 1}})";

// 10 fossils for Gold, then 5 for a Diamond, repeated.
const std::string kTenThenFives = R"({"_monumentSettings": {
    "_fossilRecycleRewards": [
        {"_count": 10, "_settings": {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}},
        {"_count": 5, "_settings": {"_rewardType": "Resource", "_resourceType": "Diamond", "_amount": 1}}],
    "_fossilRecycleRewardsLoop": 1}})";

// The chests shown, each counted shown when the test says so.
class RecordingChestLoot final : public HudServices {
public:
    void ShowGivenChestLoot(GivenChestLoot loot) override {
        shown.push_back(loot.Chest ? loot.Chest->AnalyticsRepresentation() : "nothing");
        titles.push_back(loot.TitleKey);
        pending.push_back(std::move(loot.LootShown));
    }

    void Continue() {
        ASSERT_FALSE(pending.empty());
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done();
    }

    std::vector<std::string> shown;
    std::vector<std::string> titles;
    std::vector<std::function<void()>> pending;
};

class FossilDecompositionSectionTest : public Testing::BuildingScreensTest {
protected:
    FossilDecompositionSectionTest() { Start(kRecycler); }

    ~FossilDecompositionSectionTest() override { HudServices::SetCurrent(nullptr); }

    void Start(const std::string& settings) {
        StartScreens(settings, {{FossilDecompositionSelectionSlot::CooldownKey, "Next in {0}"}});
        RegisterIslandScreensComponentTypes();
        RegisterHudWidgetComponentTypes();
        Engine::ComponentTypes::Register<NotificationBadge>();
        Engine::ComponentTypes::Register<ResourceIndicator>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        Engine::ComponentTypes::Register<UIPoofFx>();
        Engine::ComponentTypes::Register<UIFlyToPoint>();
        QuillKitInternal::Testing::StartQuillKit();
        MonumentManager::Initialize();
        Testing::AddShippedScreenScene<MuseumScreen>("MuseumScreen");
        loot = std::make_shared<RecordingChestLoot>();
        HudServices::SetCurrent(loot);
    }

    // The museum opened on its recycler tab.
    Engine::Ref<FossilDecompositionSection> OpenRecycler() {
        MuseumScreen::Show();
        StepFrames(10, 0.05f);
        const auto museum = UIScreenLayout::FindScreen<MuseumScreen>();
        if (!museum) {
            return {};
        }
        Press("TutorialOk");
        Press("RecyclerTab");
        StepFrames(2, 0.05f);
        return museum->Tabs().back().Section.As<FossilDecompositionSection>();
    }

    // Taps the button when it shows.
    static void Press(const std::string& name) {
        if (const Engine::Ref<Engine::UI::Button> button = Testing::ShownButton(name)) {
            button->OnClick.Raise();
        }
    }

    static std::vector<std::string> TileTexts(const FossilDecompositionSection& section) {
        std::vector<std::string> texts;
        for (const auto& tile : section.Tiles()) {
            texts.push_back(Runtime::EnumName(tile->GetResourceType()) + " "
                            + std::to_string(tile->ShownCount()));
        }
        return texts;
    }

    static std::vector<std::string> Events(const std::string& name) {
        return Testing::TrackedEventTexts(name);
    }

    static FossilUtilizationData& Progress() {
        return CurrentSaveArea<LiveFeaturesArea>()->GetFossilUtilizationData();
    }

    static FossilDecompositionSelectionSlot& Slot(const FossilDecompositionSection& section) {
        return *section.Panel()->Slot();
    }

    std::shared_ptr<RecordingChestLoot> loot;
};

// 7 of 10 still needed: all 7 go with the poof and the sparks, the tile goes and nothing stays
// picked; the bar shows the progress. No chest, no cooldown.
TEST_F(FossilDecompositionSectionTest, ARecycleBelowTheTargetTakesEveryFossilOfTheKind) {
    Start(kTenForGold);
    Give(ResourceType::FossilArmor1, 7);
    Give(ResourceType::FossilDagger1, 2);
    const auto section = OpenRecycler();
    ASSERT_TRUE(section);
    EXPECT_THAT(TileTexts(*section), ElementsAre("FossilArmor1 7", "FossilDagger1 2"));
    EXPECT_TRUE(Slot(*section).ShowsHelpButton());
    EXPECT_FALSE(Slot(*section).ShowsRecycleButton());

    Press("FossilArmor1");
    EXPECT_EQ(Slot(*section).CurrentSelected(), ResourceType::FossilArmor1);
    EXPECT_EQ(Slot(*section).PickedFossil()->ShownCount(), 7);
    EXPECT_TRUE(section->Tiles().front()->IsSelected());
    Press("Recycle");
    // The recycle bursts the slot's poof and sends its sparks to the chest's bar, gone again
    // once their lifetime is out.
    EXPECT_EQ(Slot(*section).PoofFx()->Particles()->EmittedCount(), 15);
    EXPECT_EQ(Slot(*section).FlyToPointFx()->Particles().Live().size(), 10U);
    StepFrames(20, 0.05f);
    EXPECT_TRUE(Slot(*section).FlyToPointFx()->Particles().Live().empty());
    EXPECT_EQ(Held(ResourceType::FossilArmor1), 0);
    EXPECT_THAT(TileTexts(*section), ElementsAre("FossilDagger1 2"));
    EXPECT_EQ(Slot(*section).CurrentSelected(), ResourceType::None);
    EXPECT_EQ(section->ProgressText(), "7/10");
    EXPECT_TRUE(loot->shown.empty());
    EXPECT_FALSE(Slot(*section).ShowsCountdown());
}

// 30 of a kind and 5 still needed: exactly 5 go, the chest is given at once, the pick stays and
// shows what the next recycle takes; the chest loot screen follows, the countdown replaces the
// button for 24 h and tapping it says to wait. The records: the opening and the chest.
TEST_F(FossilDecompositionSectionTest, AChestIsGivenWhenReachedAndTheCooldownFollows) {
    Give(ResourceType::FossilDinosaur1, 30);
    const auto section = OpenRecycler();
    ASSERT_TRUE(section);
    Press("FossilDinosaur1");
    Press("Recycle");
    EXPECT_EQ(Held(ResourceType::FossilDinosaur1), 25);
    EXPECT_EQ(Held(ResourceType::Gold), 5);
    EXPECT_EQ(Slot(*section).CurrentSelected(), ResourceType::FossilDinosaur1);
    EXPECT_EQ(Slot(*section).PickedFossil()->ShownCount(), 5);
    EXPECT_TRUE(Slot(*section).ShowsCountdown());
    StepFrames(30, 0.05f);
    EXPECT_THAT(loot->shown, ElementsAre("Gold:5"));
    EXPECT_THAT(loot->titles, ElementsAre(FossilDecompositionSection::RewardTitleKey));
    EXPECT_TRUE(section->IsBusyWithRewards());
    loot->Continue();
    EXPECT_FALSE(section->IsBusyWithRewards());
    EXPECT_FALSE(Slot(*section).ShowsRecycleButton());
    EXPECT_EQ(Slot(*section).CountdownText(), "Next in 24:00:00");
    services->now = services->now + Runtime::TimeSpan::FromHours(1);
    StepFrames(1, 0.05f);
    EXPECT_EQ(Slot(*section).CountdownText(), "Next in 23:00:00");
    services->now = services->now + Runtime::TimeSpan::FromHours(23);
    StepFrames(1, 0.05f);
    EXPECT_FALSE(Slot(*section).ShowsCountdown());
    EXPECT_TRUE(Slot(*section).ShowsRecycleButton());
    EXPECT_THAT(Events("fossil_recycler_screen_open"),
                ElementsAre(R"({"is_recycle_possible":1,"current_progress":0,"max_progress":5})"));
    EXPECT_THAT(Events("fossil_recycler_chest_taken"),
                ElementsAre(R"({"rewards":"Gold:5","reward_index":1})"));
}

// After a chest of 10 the next recycle takes the 10 the stored target asks, which reach two
// chests of 5: both are given at once and shown one after the other; leaving the tab while the
// first shows loses neither.
TEST_F(FossilDecompositionSectionTest, TwoChestsInOneRecycleAreBothGiven) {
    Start(kTenThenFives);
    Give(ResourceType::FossilGear1, 30);
    const auto section = OpenRecycler();
    ASSERT_TRUE(section);
    Press("FossilGear1");
    Press("Recycle");
    StepFrames(30, 0.05f);
    loot->Continue();
    services->now = services->now + Runtime::TimeSpan::FromHours(25);
    StepFrames(2, 0.05f);
    Press("Recycle");
    EXPECT_EQ(Held(ResourceType::FossilGear1), 10);
    EXPECT_EQ(Held(ResourceType::Diamond), 2);
    StepFrames(30, 0.05f);
    EXPECT_THAT(loot->shown, ElementsAre("Gold:5", "Diamond:1"));
    Press("CollectionTab");
    loot->Continue();
    StepFrames(30, 0.05f);
    EXPECT_THAT(loot->shown, ElementsAre("Gold:5", "Diamond:1"));
    EXPECT_EQ(Held(ResourceType::Diamond), 2);
    EXPECT_THAT(Events("fossil_recycler_chest_taken"),
                ElementsAre(R"({"rewards":"Gold:5","reward_index":1})",
                            R"({"rewards":"Diamond:1","reward_index":2})",
                            R"({"rewards":"Diamond:1","reward_index":3})"));
}

// The opening's flag: 0 at exactly the timeout, 1 just after, 0 without fossils; a save that
// never reached a chest has no cooldown, and a last chest dated ahead of the clock waits at most
// the timeout.
TEST_F(FossilDecompositionSectionTest, TheCooldownAndTheOpeningFlagFollowTheLastChest) {
    Give(ResourceType::FossilArmor1, 6);
    auto section = OpenRecycler();
    ASSERT_TRUE(section);
    Press("FossilArmor1");
    EXPECT_TRUE(Slot(*section).ShowsRecycleButton());  // never a chest: no cooldown

    Press("Recycle");  // the first chest, one fossil left
    StepFrames(30, 0.05f);
    loot->Continue();
    services->now = services->now + Runtime::TimeSpan::FromHours(24);
    Press("CollectionTab");
    Press("RecyclerTab");
    services->now = services->now + Runtime::TimeSpan::FromSeconds(1);
    Press("CollectionTab");
    Press("RecyclerTab");
    EXPECT_THAT(Events("fossil_recycler_screen_open"),
                ElementsAre(R"({"is_recycle_possible":1,"current_progress":0,"max_progress":5})",
                            R"({"is_recycle_possible":0,"current_progress":0,"max_progress":5})",
                            R"({"is_recycle_possible":1,"current_progress":0,"max_progress":5})"));

    // A chest dated two days ahead.
    services->now = services->now - Runtime::TimeSpan::FromHours(72);
    Press("CollectionTab");
    Press("RecyclerTab");
    StepFrames(1, 0.05f);
    EXPECT_EQ(Slot(*section).CountdownText(), "Next in 24:00:00");
}

// A ladder without rewards takes nothing: the picked fossil gets the help button, and a recycle
// asked for anyway keeps every fossil.
TEST_F(FossilDecompositionSectionTest, AnEmptyLadderRecyclesNothing) {
    Start(R"({"_monumentSettings": {"_fossilRecycleRewards": []}})");
    Give(ResourceType::FossilArmor1, 3);
    const auto section = OpenRecycler();
    ASSERT_TRUE(section);
    Press("FossilArmor1");
    EXPECT_EQ(Slot(*section).CurrentSelected(), ResourceType::FossilArmor1);
    EXPECT_FALSE(Slot(*section).ShowsRecycleButton());
    EXPECT_TRUE(Slot(*section).ShowsHelpButton());
    EXPECT_FALSE(section->OnFossilDecomposed(ResourceType::FossilArmor1));
    EXPECT_EQ(Held(ResourceType::FossilArmor1), 3);
    EXPECT_EQ(Progress().Distance(), 0);
}

// With no fossils the empty text shows and the help button brings only the bubble, for 3 s.
TEST_F(FossilDecompositionSectionTest, WithoutFossilsTheHelpShowsTheBubble) {
    const auto section = OpenRecycler();
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->Tiles().empty());
    Press("RecyclerHelp");
    StepFrames(10, 0.05f);
    EXPECT_TRUE(section->ShowsHelpBubble());
    StepFrames(60, 0.05f);
    EXPECT_FALSE(section->ShowsHelpBubble());
    EXPECT_THAT(Events("fossil_recycler_screen_open"),
                ElementsAre(R"({"is_recycle_possible":0,"current_progress":0,"max_progress":5})"));
}

}  // namespace
}  // namespace Game
