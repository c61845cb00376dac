/*
 * Runs the hint screen over its shipped scene and checks which cards it shows, how they fall into
 * rows, what it reports and with which kind it closes. A test sets the kinds the island has, calls
 * Open and acts on the screen it gets back. The closing kind lands in the fixture's result, so a
 * screen that answered by itself appears as an empty reference beside a filled result. Closing
 * takes frames, so tests step before they read the result. The last test opens no screen and asks
 * the static fast-travel rule under fresh settings.
 */
#include "island_screens/resources_hint_screen.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/save_queries_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using HintType = ResourcesHintScreen::HintType;
using Loomwork::UI::UIScreenLayout;

// The island's places of the kinds listed, all at one point; purchases as set.
class IslandPlaces final : public MissionServices {
public:
    // A listed kind answers with the one shared transform, whatever the resource or the string; an
    // unlisted kind, or a missing place, gives null, which means the island has no such place.
    Engine::Transform* FindHintTarget(HintType hint, ResourceType, const std::string&) override {
        return kinds.contains(hint) && place ? &place->Transform() : nullptr;
    }

    bool PurchasesEnabled() override { return purchases; }

    // A set, so neither the order nor duplicates in a test's list reach the screen; the expected
    // rows follow the order of the screen's own cards.
    std::set<HintType> kinds;
    bool purchases = false;
    Engine::Ref<Engine::SceneObject> place;
};

// The shipped scene of the screen over a save with 0.2 Gold a unit of Wood; buying for gems
// opens with the mission "Build".
class ResourcesHintScreenTest : public Testing::BuildingScreensTest {
protected:
    ResourcesHintScreenTest() {
        StartScreens(R"({"_resourceHintSettings": {"_isBuyResourcesForGemsEnabled": true,
            "_requiredMissionToBuyResourcesForGems": "Build", "_gemsPriceLimit": 1000,
            "_resourceLocationHints": [{"location": "Market", "_resources": ["Stone"]},
                                       {"location": "HuntPlace", "_resources": ["Stone"]}]},
            "_resourceSettings": {"_resourceSettingDescriptors": [
                {"_type": "Wood", "_priceInGold": 0.2}, {"_type": "Stone", "_priceInGold": 0}]}})");
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        QuillKitInternal::Testing::StartQuillKit();
        // Optional so that it is built here, after StartScreens, and not with the other members
        // before the constructor's body runs.
        missions.emplace();
        Testing::AddShippedScreenScene<ResourcesHintScreen>("ResourcesHintScreen");
        places = std::make_shared<IslandPlaces>();
        places->place = Engine::SceneObject::Create("Place");
        MissionServices::SetCurrent(places);
        // One unit is held from the start, so a purchase has to add to the stock and not replace
        // it.
        Give(ResourceType::Wood, 1);
    }

    // The current services are shared beyond this fixture, so they are cleared here; otherwise the
    // next test could still find this test's places.
    ~ResourcesHintScreenTest() override { MissionServices::SetCurrent(nullptr); }

    // Opens the screen for `count` of `resource` and lets it load; its result lands in `result`.
    Engine::Ref<ResourcesHintScreen> Open(ResourceType resource, int count,
                                          bool showStore = false) {
        ResourcesHintScreen::Show(
            ResourcesHintScreen::Input{.Resource = resource,
                                       .RequiredCount = count,
                                       .ProductId = "Bridge",
                                       .ShowStore = showStore},
            [this](const ResourcesHintScreen::Result& closed) { result = closed.HintType; });
        // Three frames of 0.1 s let the screen load, or let it close by itself when it has a
        // single answer; in that second case the callback has run before Open returns.
        StepFrames(3, 0.1f);
        // Empty when the screen has already closed, so a test must check the reference before
        // using it.
        return UIScreenLayout::FindScreen<ResourcesHintScreen>();
    }

    // The JSON payload of each tracked event with this name; an empty list means nothing was
    // reported.
    static std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> texts;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents(name)) {
            texts.push_back(event.extra1);
        }
        return texts;
    }

    std::optional<Testing::FakeMissionProgress> missions;
    std::shared_ptr<IslandPlaces> places;
    // Empty until a screen closes, which keeps "no answer yet" apart from an answer of None.
    std::optional<HintType> result;
};

TEST_F(ResourcesHintScreenTest, TheCardsAreThePlacesTheIslandHasLaidOutInTwoRows) {
    // The island's kinds go in; the kinds expected under the first and the second row come out.
    struct Case {
        const char* name;
        std::set<HintType> kinds;
        std::vector<HintType> first, second;
    };

    const Case cases[] = {
        {"two cards show both",
         {HintType::Factory, HintType::Emitter},
         {HintType::Factory, HintType::Emitter},
         {}},
        {"three stay on one row",
         {HintType::Factory, HintType::Emitter, HintType::Mine},
         {HintType::Factory, HintType::Emitter, HintType::Mine},
         {}},
        {"four as two and two",
         {HintType::Factory, HintType::Emitter, HintType::Market, HintType::Mine},
         {HintType::Factory, HintType::Emitter},
         {HintType::Market, HintType::Mine}},
        {"five as three and two",
         {HintType::Factory, HintType::Emitter, HintType::Market, HintType::Mine,
          HintType::HuntPlace},
         {HintType::Factory, HintType::Emitter, HintType::Market},
         {HintType::Mine, HintType::HuntPlace}},
    };
    for (const Case& c : cases) {
        places->kinds = c.kinds;
        // Stone is listed for the market and the hunt place, and costs nothing in Gold.
        const Engine::Ref<ResourcesHintScreen> screen = Open(ResourceType::Stone, 5);
        ASSERT_TRUE(screen) << c.name;
        EXPECT_FALSE(screen->IsBuyCardShown()) << c.name;
        EXPECT_EQ(screen->RowCards(0), c.first) << c.name;
        EXPECT_EQ(screen->RowCards(1), c.second) << c.name;
        // The second row's visibility must agree with its content: two or three cards leave it
        // empty and hidden, four or five fill it with two.
        EXPECT_EQ(screen->IsSecondRowShown(), !c.second.empty()) << c.name;
        screen->Close();
        // The exit has to finish before the result is read and before the next case opens its own
        // screen.
        StepFrames(3, 0.1f);
        EXPECT_EQ(result, HintType::None) << c.name;
    }
    // One report for each of the four cases, so neither the layout nor the close reports a second
    // time.
    EXPECT_EQ(Events("hint_screen").size(), 4u);
}

TEST_F(ResourcesHintScreenTest, OnePlaceAndNothingForSaleAnswersWithoutShowingOrReporting) {
    places->kinds = {HintType::Emitter};
    EXPECT_FALSE(Open(ResourceType::Stone, 5));
    EXPECT_EQ(result, HintType::Emitter);
    EXPECT_TRUE(Events("hint_screen").empty());
    EXPECT_TRUE(Events("hint_screen_click").empty());
}

TEST_F(ResourcesHintScreenTest, TheBuyCardSellsTheMissingAmountForcedAndClosesWithNone) {
    missions->completed.insert("Build");
    // A single place would normally be answered without the screen; here the buy card is what
    // keeps it open.
    places->kinds = {HintType::Emitter};
    const Engine::Ref<ResourcesHintScreen> screen = Open(ResourceType::Wood, 7);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsBuyCardShown());
    // Seven units at 0.2 Gold come to 1.4, and the price is the whole number above it, 2.
    EXPECT_EQ(screen->BuyResourcePrice(), 2);
    EXPECT_EQ(Events("hint_screen"), std::vector<std::string>{R"({"resource":"Wood","price":2})"});
    // The Gold arrives after the screen has opened: the offer and its price are there before the
    // player can pay.
    Give(ResourceType::Gold, 5);
    ASSERT_TRUE(screen->BuyButton());
    screen->BuyButton()->Press();
    StepFrames(3, 0.1f);
    // 5 Gold less the price of 2 leaves 3, and the 1 Wood held at the start plus the 7 bought
    // makes 8.
    EXPECT_EQ(Held(ResourceType::Gold), 3);
    EXPECT_EQ(Held(ResourceType::Wood), 8);
    EXPECT_EQ(result, HintType::None);
    EXPECT_EQ(
        Events("hint_screen_click"),
        std::vector<std::string>{R"({"resource":"Wood","amount":7,"source":"buy","price":2})"});
}

TEST_F(ResourcesHintScreenTest, ACardClosesWithItsKindAndTheFirstCloseWins) {
    places->kinds = {HintType::Factory, HintType::Emitter};
    const Engine::Ref<ResourcesHintScreen> screen = Open(ResourceType::Stone, 5);
    ASSERT_TRUE(screen);
    screen->ChooseCard(HintType::Emitter);
    // Both later calls fall into the exit of the first. The None of this close and the Factory
    // below must be dropped, from the result as well as from the reports.
    screen->Close();
    screen->ChooseCard(HintType::Factory);
    StepFrames(3, 0.1f);
    EXPECT_EQ(result, HintType::Emitter);
    EXPECT_EQ(Events("hint_screen_click"),
              std::vector<std::string>{
                  R"({"resource":"Stone","amount":5,"source":"emitter","price":0})"});
}

// The store's card stands for the store's own currencies, only with purchases on and the store
// offered by the caller, beside the island's places.
TEST_F(ResourcesHintScreenTest, TheStoreCardOffersTheStoresCurrenciesWithPurchasesOn) {
    // A case with a single expected card also expects the screen to answer by itself, since
    // nothing is for sale in this test.
    struct Case {
        const char* name;
        ResourceType resource;
        bool purchases;
        bool showStore;
        std::vector<HintType> cards;
    };

    // Each of the last three cases takes away one condition of the store's card. Wood has a Gold
    // price, but the mission "Build" is not completed here, so no buy card holds its screen open.
    const Case cases[] = {
        {"Money", ResourceType::Money, true, true, {HintType::Store, HintType::Factory}},
        {"Gold", ResourceType::Gold, true, true, {HintType::Store, HintType::Factory}},
        {"Scroll", ResourceType::Scroll, true, true, {HintType::Store, HintType::Factory}},
        {"Money, purchases off", ResourceType::Money, false, true, {HintType::Factory}},
        {"Money, the store not offered", ResourceType::Money, true, false, {HintType::Factory}},
        {"Wood is not sold", ResourceType::Wood, true, true, {HintType::Factory}},
    };
    places->kinds = {HintType::Factory};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        places->purchases = c.purchases;
        // The last three cases all answer Factory; without the reset, the answer of one would
        // satisfy the check of the next even if its callback never ran.
        result.reset();
        const Engine::Ref<ResourcesHintScreen> screen = Open(c.resource, 50, c.showStore);
        if (c.cards.size() == 1) {
            // One place and no buy card: the answer comes without the screen.
            EXPECT_FALSE(screen);
            EXPECT_EQ(result, c.cards.front());
            continue;
        }
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->RowCards(0), c.cards);
        screen->Close();
        StepFrames(3, 0.1f);
    }
}

// The fast-travel map is advised instead of the ship only where the settings enable the map and
// advise it, and the player has been through the fast-travel button's tutorial.
TEST_F(ResourcesHintScreenTest,
       FastTravelIsAdvisedOnlyWhenEnabledRecommendedAndItsButtonWasLearnt) {
    struct Case {
        bool enabled;
        bool advised;
        bool learnt;
        bool recommended;
    };

    // The first case meets all three conditions and each of the others drops exactly one, so every
    // condition is shown to be needed by itself.
    for (const Case c : {Case{true, true, true, true}, Case{false, true, true, false},
                         Case{true, false, true, false}, Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.advised << c.learnt);
        // Settings are started anew for each case; the pieces join into one JSON object, with both
        // flags inside _fastTravelSettings.
        StartScreens(std::string(R"({"_fastTravelSettings": {"_isEnabled": )")
                     + (c.enabled ? "true" : "false") + R"(, "_recomendInsteadShip": )"
                     + (c.advised ? "true" : "false") + "}}");
        // Fetched after StartScreens, so the tutorial state is written to the save that is current
        // for this case.
        const std::shared_ptr<TimersAndOffersArea> area = CurrentSaveArea<TimersAndOffersArea>();
        ASSERT_TRUE(area);
        if (c.learnt) {
            area->CompleteFastTravelButtonClickHandTutorial();
        } else {
            area->LockFastTravelButtonClickTutorial();
        }
        EXPECT_EQ(ResourcesHintScreen::RecomendFastTravelInsteadShip(), c.recommended);
    }
}

}  // namespace
}  // namespace Game
