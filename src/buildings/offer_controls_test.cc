/*
 * Walks a collector in and out of zones, taps the buttons they raise, and checks which button
 * appears, what it shows and when it comes back. The fixture sets up the button factories, two
 * widget looks and a running regular offer session, so a test changes only the event, the level,
 * the trigger or the store before it walks in. Walk(10) brings the player inside and Walk(-10)
 * takes him out again. The results are read from the button itself, from the trigger's count of
 * openings and from the recorded effects.
 */
#include "buildings/offer_controls.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/offer_trader_test_support.h"
#include "buildings/upgrade_control_button.h"
#include "buildings/upgrade_element.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/save_test_support.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Testing::OfferTradersTest;

// The spring event brings a ladder of its own to "Level"; the ruby mine has one level of each.
const std::string kSettings = R"({
    "_resourceFactoryAndMineSettings": {"_specialMineSettingsPresets": [{"_maxVersion": 1,
        "_settings": [{"_resourceType": "Ruby", "_productionLevels": [{"_value": 1}],
                       "_speedLevels": [{"_value": 1}], "_capacityLevels": [{"_value": 5}]}]}]},
    "_freePaidOfferSettings": {
        "_offers": [{"_offerId": "regular_offer"}],
        "_gameEventOfferDescription": [{"_gameEvent": "spring",
            "_offerEntry": {"_offerId": "spring_offer"}, "_offerLevels": ["Level"]}]}})";

// Stands in for the store's trigger: a test picks the style the widget is asked for, and the count
// tells one opening from two.
class TestFreePaidTrigger final : public FreePaidOfferTriggerBase {
public:
    FreePaidButtonStyle Type() const override { return style; }

    void OpenOffer() override { ++opened; }

    FreePaidButtonStyle style = FreePaidButtonStyle::Easter;
    int opened = 0;
};

class RecordingPlayerServices final : public PlayerServices {
public:
    // Keeps the type's number and the whole part of x, so type 74 at x 12.0 is recorded as "74 at
    // 12". The other coordinates and the rotation are dropped.
    void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                   const Engine::Quaternion&) override {
        effects.push_back(std::to_string(static_cast<int>(type)) + " at "
                          + std::to_string(static_cast<int>(position.x)));
    }

    std::vector<std::string> effects;
};

class OfferControlsTest : public OfferTradersTest {
protected:
    // StartTraders has to run first: it creates `store` and `events`, and `store` is dereferenced
    // a few lines below.
    OfferControlsTest() {
        StartTraders(kSettings);
        AddButtonFactory<FreePaidCharacterButton, FreePaidCharacterButtonFactory>(
            "FreePaidCharacterButton", &FreePaidParts);
        AddButtonFactory<LockedIcon, LockedIconFactory>("LockedIcon");
        AddButtonFactory<MineMiniGameButton, MineMiniGameButtonFactory>("MineMiniGameButton");
        AddButtonFactory<UpgradeControlButton, UpgradeControlButtonFactory>("UpgradeButton");
        // The looks are keyed by offer id, which the recording store looks up from the session.
        // Their title keys differ, so the header alone tells which session a widget took.
        store->freePaidStyles["regular_offer"] = {.labelTopColor = {1, 0, 0, 1},
                                                  .titleKey = "regular_title",
                                                  .bottomTitleKey = "regular_bottom"};
        store->freePaidStyles["spring_offer"] = {.labelTopColor = {0, 1, 0, 1},
                                                 .titleKey = "spring_title",
                                                 .bottomTitleKey = "spring_bottom"};
        SaveArea<MineAndFreePaidOffersArea>(save)->UpdateCurrentFreePaidOfferSession(
            std::make_shared<FreePaidSessionData>("regular_offer"));
        services->networkReachable = true;
        // The one level that kSettings lists for the spring offer; any other name keeps the player
        // off the event's island.
        services->levelName = "Level";
        trigger =
            Engine::SceneObject::Create("FreePaidTrader")->AddComponent<TestFreePaidTrigger>();
    }

    // The widget's icon and its two texts.
    static void FreePaidParts(FreePaidCharacterButton& button) {
        // The object names matter: Key() finds a text again by its name, "Header" in these tests.
        auto icon = Element("Icon", button.Transform())->AddComponent<Engine::UI::Image>();
        button.SetParts({.offerIcon = icon,
                         .headerText = Text("Header", button.Transform(), ""),
                         .headerBottom = Text("Bottom", button.Transform(), "")});
    }

    // The trigger is linked during the zone's set-up, because a zone without an active trigger is
    // not available and raises no button.
    Engine::Ref<FreePaidCharacterButtonHandler> NewFreePaidZone() {
        return NewZone<FreePaidCharacterButtonHandler>(
            "FreePaidZone",
            [this](FreePaidCharacterButtonHandler& zone) { zone.Initialize(trigger); });
    }

    // Reads the localisation key rather than the displayed text, so no translations are needed.
    // `name` must be a child that carries a text module.
    static std::string Key(const Engine::Component& button, const std::string& name) {
        return button.Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Loomwork::Localization::LocalizedTextModule>()
            ->Key();
    }

    // Shared by all the free-and-paid zones of one test, so its style and its count carry over
    // from one zone to the next.
    Engine::Ref<TestFreePaidTrigger> trigger;
};

// Both sessions exist in every case, and only the event and the level vary. With "spring" on
// "Desert" the event's offer does not cover the level, so the header falls back to
// "regular_title".
TEST_F(OfferControlsTest, TheFreePaidWidgetTakesTheEventsSessionOnItsIslandAndTheRegularElsewhere) {
    struct Case {
        std::string name;
        std::string event;
        std::string level;
        std::string title;
    };

    const std::vector<Case> cases = {
        {"the event's island", "spring", "Level", "spring_title"},
        {"another island", "spring", "Desert", "regular_title"},
        {"no event", "", "Level", "regular_title"},
    };
    // Created once, before the loop; the regular session from the fixture stays beside it in the
    // save, which gives each case a real choice.
    const std::shared_ptr<FreePaidSessionData> spring =
        SaveArea<MineAndFreePaidOffersArea>(save)->TryCreateGameEventFreePaidOffer("spring");
    spring->Start(services->deviceNow);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        services->gameEventId = each.event;
        services->levelName = each.level;
        auto zone = NewFreePaidZone();
        Walk(10);
        ASSERT_TRUE(zone->Button());
        EXPECT_TRUE(zone->Button()->SceneObject()->ActiveSelf());
        EXPECT_EQ(zone->Button()->Style(), FreePaidButtonStyle::Easter);
        EXPECT_EQ(Key(*zone->Button(), "Header"), each.title);
        // The player leaves and the zone goes before the next case, so the next walk in meets a
        // single new zone.
        Walk(-10);
        Engine::Object::Destroy(zone->SceneObject().Get());
        StepFrame(0.02f);
    }
}

TEST_F(OfferControlsTest, TheFreePaidWidgetWearsItsStylesTemplateOrTheDefaultOne) {
    // The fixture's factory has to go first, since the widget is made through the one Instance()
    // and this test needs its own set of templates there.
    Engine::Object::Destroy(FreePaidCharacterButtonFactory::Instance()->SceneObject().Get());
    StepFrame(0.02f);
    std::vector<Engine::Ref<FreePaidCharacterButton>> looks;
    // Only these two styles get a template, which leaves Halloween without one.
    for (FreePaidButtonStyle style : {FreePaidButtonStyle::Default, FreePaidButtonStyle::Easter}) {
        looks.push_back(
            ButtonTemplate<FreePaidCharacterButton>(Runtime::EnumName(style), &FreePaidParts));
        // Marks the template with its style, which the button made from it later reports through
        // Style().
        looks.back()->SetType(style);
    }
    Engine::SceneObject::Create("FreePaidLooks")
        ->AddComponent<FreePaidCharacterButtonFactory>()
        ->SetTemplates(looks);

    struct Case {
        const char* name;
        FreePaidButtonStyle asked;
        FreePaidButtonStyle worn;
    };

    const std::vector<Case> cases = {
        {"a style with a template", FreePaidButtonStyle::Easter, FreePaidButtonStyle::Easter},
        {"a style without one", FreePaidButtonStyle::Halloween, FreePaidButtonStyle::Default},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        trigger->style = each.asked;
        auto zone = NewFreePaidZone();
        Walk(10);
        ASSERT_TRUE(zone->Button());
        // Style() tells the template worn, not the style asked for: Halloween gives Default. The
        // texts come from the session, so the header is the same in both cases.
        EXPECT_EQ(zone->Button()->Style(), each.worn);
        EXPECT_EQ(Key(*zone->Button(), "Header"), "regular_title");
        Walk(-10);
        Engine::Object::Destroy(zone->SceneObject().Get());
        StepFrame(0.02f);
    }
}

TEST_F(OfferControlsTest, TheFreePaidWidgetHidesWithoutALookAndATapOpensTheOfferOnce) {
    // The session still runs, but the store now has no look for it. The button is created all the
    // same and stays with the zone, only its object is inactive.
    store->freePaidStyles.clear();
    auto zone = NewFreePaidZone();
    Walk(10);
    ASSERT_TRUE(zone->Button());
    EXPECT_FALSE(zone->Button()->SceneObject()->ActiveSelf());
    Walk(-10);

    // The look returns while the player is outside, so the next walk in builds a widget that has
    // something to show.
    store->freePaidStyles["regular_offer"] = {.titleKey = "regular_title"};
    Walk(10);
    ASSERT_TRUE(zone->Button());
    Tap(*zone->Button());
    EXPECT_EQ(trigger->opened, 1);
    // Not back until the player walks in again.
    EXPECT_FALSE(zone->Button());
    // A full second of frames with the player still inside, to show that waiting does not bring
    // the button back.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(zone->Button());

    // An inactive offer trigger gives no widget.
    Walk(-10);
    trigger->SceneObject()->SetActive(false);
    Walk(10);
    EXPECT_FALSE(zone->Button());
}

TEST_F(OfferControlsTest, TheLockedIconFloatsWhileThePlayerStandsNextToIt) {
    auto zone = NewZone<LockedIconHandler>("Lock");
    Walk(10);
    ASSERT_TRUE(zone->Icon());
    Walk(-10);
    EXPECT_FALSE(zone->Icon());
    Walk(10);
    // A reference of its own, because the zone drops its one when disabled and the icon's object
    // is still checked afterwards.
    const Engine::Ref<LockedIcon> icon = zone->Icon();
    ASSERT_TRUE(icon);
    // Disabled, the zone gives its icon back at once.
    zone->SceneObject()->SetActive(false);
    // No frame is stepped in between, so the icon must go within the SetActive call itself.
    EXPECT_FALSE(zone->Icon());
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
}

TEST_F(OfferControlsTest, TheMineScreenBringsTheButtonBackAndAFullSkipPlaysTheEffect) {
    auto player = std::make_shared<RecordingPlayerServices>();
    PlayerServices::SetCurrent(player);
    Loomwork::UI::Testing::AddQuietScreenScene<GemsMineUpgradeScreen>("GemsMineUpgradeScreen");
    auto vfx = Engine::SceneObject::Create("Sparkles");
    // The x of 12 is what the recorded effect must show at the end.
    vfx->Transform().SetPosition({12, 0, 0});
    // Keeps the resource type None, so the same walk that raises the ruby mine's button raises
    // none here.
    auto none = NewZone<MineUpgradeControlHandler>("NoMine");
    auto mine =
        NewZone<MineUpgradeControlHandler>("RubyMine", [&](MineUpgradeControlHandler& zone) {
            zone.Set(ResourceType::Ruby, {}, vfx);
        });
    Walk(10);
    EXPECT_FALSE(none->Button());
    ASSERT_TRUE(mine->Button());

    Tap(*mine->Button());
    EXPECT_FALSE(mine->Button());
    StepFrames(5, 0.1f);
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GemsMineUpgradeType(), ResourceType::Ruby);
    screen->Close();
    StepFrames(10, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>());
    // The player has not moved since the tap; closing the screen alone restores the button.
    EXPECT_TRUE(mine->Button());
    // Closed without a full skip: no effect.
    EXPECT_TRUE(player->effects.empty());

    // Called directly to report a full skip, without opening the screen again or playing through
    // an upgrade.
    mine->OnClosed(true);
    EXPECT_EQ(player->effects, std::vector<std::string>{"74 at 12"});
    PlayerServices::SetCurrent(nullptr);
}

TEST_F(OfferControlsTest, TheMineMiniGameButtonIgnoresTapsWhileTheEventStoreIsOpen) {
    auto anchor = Engine::SceneObject::Create("Gate");
    // Made without a zone, so the taps test the button's own OnClicked and nothing removes the
    // button between them.
    const Engine::Ref<MineMiniGameButton> button = MineMiniGameButton::Create(anchor);
    ASSERT_TRUE(button);
    int processed = 0;
    // The handler holds a reference to the local counter, so it is removed before the test ends.
    const Runtime::EventSubscription subscription =
        button->Processed.Add([&processed] { ++processed; });
    // The flag is asked on each tap: the same button ignores the first and reports the second.
    events->storeScreenActive = true;
    Tap(*button);
    EXPECT_EQ(processed, 0);
    events->storeScreenActive = false;
    Tap(*button);
    EXPECT_EQ(processed, 1);
    button->Processed.Remove(subscription);
}

}  // namespace
}  // namespace Game
