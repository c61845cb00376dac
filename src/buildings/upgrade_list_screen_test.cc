/*
 * Runs the upgrade list screen in a scene built from code and checks its grouping, labels,
 * refreshes, hiding and closing. StartList starts the zones and registers the scene builder;
 * ShowList then shows the screen with given parameters, while the last test lets a quarry trigger
 * open it. BuildListScreen hands the views to the screen and keeps some of them in the fixture, so
 * those references are empty until the scene has been built. The tests read results through
 * Elements, Labels and LabelOf, and play the player by raising clicks or walking.
 */
#include "buildings/upgrade_list_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_element.h"
#include "buildings/upgrade_quarry_screen_trigger.h"
#include "buildings/upgrade_zone_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class UpgradeListScreenTest : public Testing::UpgradeZonesTest {
protected:
    UpgradeListScreenTest() { StartList(); }

    // The scene is only registered here; the builder captures the fixture and fills its members
    // when it runs.
    void StartList(const std::string& settings = Testing::kUpgradeSettings) {
        StartZones(settings);
        Engine::ComponentTypes::Register<UpgradePopupSimpleName>();
        Engine::SceneManager::AddSceneToApplication(
            "UpgradeListScreen", [this](Engine::Scene scene) { BuildListScreen(scene); });
    }

    // Empty once the screen is gone, which is how the tests detect a close.
    static Engine::Ref<UpgradeListScreen> OpenList() {
        return Loomwork::UI::UIScreenLayout::FindScreen<UpgradeListScreen>();
    }

    // The two frames give the screen time to load before it is looked up. The result may be empty,
    // so callers assert it before use.
    Engine::Ref<UpgradeListScreen> ShowList(UpgradeListScreen::Parameters parameters) {
        UpgradeListScreen::Show(std::move(parameters));
        StepFrames(2, 0.2f);
        return OpenList();
    }

    // Each element as "owner/kind", in the order the screen made them.
    static std::vector<std::string> Rows(const UpgradeListScreen& screen) {
        std::vector<std::string> rows;
        for (const auto& element : screen.Elements()) {
            rows.push_back(element->Id() + "/"
                           + std::to_string(static_cast<int>(element->UpgradeType())));
        }
        return rows;
    }

    // Reads the localization key rather than the translated text, so a check doesn't depend on the
    // language. The element needs a child called Name that carries a LocalizedTextModule.
    static std::string NameKey(const UpgradeElement& element) {
        return element.SceneObject()
            ->Transform()
            .Find("Name")
            ->SceneObject()
            ->GetComponent<Loomwork::Localization::LocalizedTextModule>()
            ->Key();
    }

    static std::string Text(const UpgradePopupSimpleName& label) { return label.Name()->Text(); }

    Engine::Ref<Engine::SceneObject> mainContent;
    Engine::Ref<Engine::UI::RectTransform> scrollContent;
    Engine::Ref<Engine::UI::CanvasGroup> panel;
    Engine::Ref<Engine::UI::Button> touchBlocker;
    Engine::Ref<Engine::UI::ScrollRect> scroll;

private:
    // The root is switched on last, after the screen has its parts and views, so that activation
    // finds them in place.
    void BuildListScreen(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("UpgradeListScreen", scene);
        Engine::Transform& under = root->Transform();
        UpgradeListScreen::Views list;
        list.shade = Add<Engine::UI::Image>("Shade", under);
        panel = list.canvasGroup = Add<Engine::UI::CanvasGroup>("Panel", under);
        list.closeButton = Add<Engine::UI::Button>("Close", under);
        touchBlocker = list.touchBlocker = Add<Engine::UI::Button>("Blocker", under);
        mainContent = list.mainContent = Element("Main", under);
        auto scrollObject = Element("List", under);
        scroll = list.scroll = scrollObject->AddComponent<Engine::UI::ScrollRect>();
        // Further groups go under this content object and not under the scroll view itself, so the
        // tests look at its children for the order on screen.
        scrollContent = Add<Engine::UI::RectTransform>("Content", scrollObject->Transform());
        list.scroll->SetContent(scrollContent);
        auto templates = Element("Templates", under);
        // The templates hang under an inactive parent, so they stay out of the visible list
        // themselves; the screen's elements and labels get mainContent or the scroll content as
        // parent.
        templates->SetActive(false);
        list.mainUpgradeElementTemplate = NewElement(templates->Transform());
        list.additionalUpgradeElementTemplate = NewElement(templates->Transform());
        auto label = Element("Label", templates->Transform());
        list.nameTemplate = label->AddComponent<UpgradePopupSimpleName>();
        list.nameTemplate->SetName(label->AddComponent<Engine::UI::RichTextLabel>());
        auto screen = root->AddComponent<UpgradeListScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(std::move(list));
        root->SetActive(true);
    }
};

// Formats a kind as Rows does, so expected rows hold whatever numbers the enum assigns.
std::string Kind(UpgradeType type) {
    return std::to_string(static_cast<int>(type));
}

TEST_F(UpgradeListScreenTest, TheMainGroupSitsOnTopAndEveryNamedGroupFollowsUnderItsLabel) {
    UpgradeListScreen::Parameters parameters;
    parameters.MainUpgradeInfo = {
        "quarry", false, [] { return "Quarry"; }, {UpgradeType::Axe, UpgradeType::SawmillCapacity}};
    parameters.BonusUpgradeTextKey = "bonus_upgrade_text_key";
    // Three cases for a label: Ann has the flag and a getter, Bob has a getter but the flag is
    // off, and the cart has the flag but an empty getter. Only Ann's group gets one. Shovel and
    // Axe recur across groups to show that rows are told apart by owner as well as kind.
    parameters.AdditionalUpgradeInfo = {
        {"ann", true, [] { return "Ann"; }, {UpgradeType::Shovel, UpgradeType::Axe}},
        {"bob", false, [] { return "Bob"; }, {UpgradeType::Shovel}},
        {"cart", true, {}, {UpgradeType::TownHall}},
    };
    auto screen = ShowList(parameters);
    ASSERT_TRUE(screen);

    const std::string axe = Kind(UpgradeType::Axe);
    const std::string shovel = Kind(UpgradeType::Shovel);
    EXPECT_THAT(Rows(*screen),
                ElementsAre("quarry/" + axe, "quarry/" + Kind(UpgradeType::SawmillCapacity),
                            "ann/" + shovel, "ann/" + axe, "bob/" + shovel,
                            "cart/" + Kind(UpgradeType::TownHall)));
    // The main group is named even though its flag says otherwise; Bob's and the cart's are not.
    ASSERT_EQ(screen->Labels().size(), 2u);
    const auto& mainLabel = screen->Labels()[0];
    const auto& annLabel = screen->Labels()[1];
    EXPECT_EQ(Text(*mainLabel), "Quarry");
    EXPECT_EQ(Text(*annLabel), "Ann");
    EXPECT_EQ(mainLabel->Transform().Parent(), &mainContent->Transform());

    const auto& elements = screen->Elements();
    std::vector<Engine::Ref<UpgradePopupSimpleName>> labels;
    for (const auto& element : elements) {
        labels.push_back(screen->LabelOf(*element));
    }
    // Elements of one group share one label object: the first two give the main label, the next
    // two Ann's. Bob's and the cart's give an empty reference.
    EXPECT_THAT(labels, ElementsAre(mainLabel, mainLabel, annLabel, annLabel,
                                    Engine::Ref<UpgradePopupSimpleName>(),
                                    Engine::Ref<UpgradePopupSimpleName>()));
    // The first two elements are of different kinds, Axe and SawmillCapacity, yet show the same
    // bonus key; Ann's Shovel keeps its own name.
    EXPECT_EQ(NameKey(*elements[0]), "bonus_upgrade_text_key");
    EXPECT_EQ(NameKey(*elements[1]), "bonus_upgrade_text_key");
    EXPECT_EQ(NameKey(*elements[2]), "shovel_name");
    EXPECT_EQ(elements[0]->Transform().Parent(), &mainContent->Transform());

    // In the scroll view the unnamed groups follow the previous group's elements directly.
    std::vector<const Engine::Transform*> scrolled;
    for (int i = 0; i < scrollContent->Transform().ChildCount(); ++i) {
        scrolled.push_back(&scrollContent->Transform().GetChild(i));
    }
    // Five children in all: Ann's label, her two elements, then Bob's and the cart's. The main
    // group's label and elements are absent because they sit under mainContent.
    EXPECT_THAT(scrolled, ElementsAre(&annLabel->Transform(), &elements[2]->Transform(),
                                      &elements[3]->Transform(), &elements[4]->Transform(),
                                      &elements[5]->Transform()));
}

TEST_F(UpgradeListScreenTest, ALabelFollowsItsGroupsLevelAndAnyUpgradeRefreshesEveryElement) {
    UpgradeListScreen::Parameters parameters;
    // The getter works out the name on each call. A getter that returned a fixed string could not
    // show a level change.
    parameters.MainUpgradeInfo = {
        "",
        true,
        [] { return UpgradeQuarryScreenTrigger::GetBuildingName(UpgradeType::Axe, ""); },
        {UpgradeType::Axe}};
    parameters.AdditionalUpgradeInfo = {
        {"",
         true,
         [] { return UpgradeQuarryScreenTrigger::GetBuildingName(UpgradeType::Shovel, ""); },
         {UpgradeType::Shovel}}};
    auto screen = ShowList(parameters);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Text(*screen->Labels()[1]), "Shovel Lv. 1");
    // Level indexes count from zero and the label shows one more, so index 2 reads "Lv. 3". The
    // test steps no frame before reading the label, so the update has to come with the level
    // change itself. The Axe label keeps its text.
    SetLevelIndex(UpgradeType::Shovel, 2);
    EXPECT_EQ(Text(*screen->Labels()[1]), "Shovel Lv. 3");
    EXPECT_EQ(Text(*screen->Labels()[0]), "Axe Lv. 1");

    using State = UpgradeElement::ButtonsState;
    // Reads the states afresh on each call, so the same check serves before and after the slot is
    // taken.
    const auto states = [&] {
        std::vector<State> all;
        for (const auto& element : screen->Elements()) {
            all.push_back(element->State());
        }
        return all;
    };
    EXPECT_THAT(states(), ElementsAre(State::Ready, State::Ready));
    // The one slot is taken by an upgrade elsewhere: every element waits.
    EXPECT_FALSE(controller->AddLevel("elsewhere", UpgradeType::Shovel));
    // The occupying upgrade belongs to the owner "elsewhere", which has no row here, and its kind
    // matches just one of the two elements. Both still turn from Ready to Waiting, so the refresh
    // can't be limited to the changed kind or owner.
    EXPECT_THAT(states(), ElementsAre(State::Waiting, State::Waiting));
}

TEST_F(UpgradeListScreenTest, ANotEnoughFlowHidesTheContentAndTheCloseIsImmediate) {
    UpgradeListScreen::Parameters parameters;
    parameters.MainUpgradeInfo = {"", true, [] { return "Quarry"; }, {UpgradeType::Axe}};
    auto screen = ShowList(parameters);
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);  // as the template has it: no opening animation

    const auto& rows = screen->Elements()[0]->RequirementInfo()->Elements();
    ASSERT_FALSE(rows.empty());
    rows[0]->Button()->OnClick.Raise();  // the not-enough flow for the missing Wood
    // The test itself reports that the flow is on screen. The three frames after it, 0.6 seconds
    // together, let the content fade out fully.
    buildings->notEnoughShown(true);
    StepFrames(3, 0.2f);
    // Hiding covers three things: the panel is transparent, the blocker takes no press that would
    // close the screen, and the list can't be scrolled.
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
    EXPECT_FALSE(touchBlocker->Interactable());
    EXPECT_FALSE(scroll->Enabled());
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);  // swallowed while hidden
    EXPECT_EQ(OpenList(), screen);

    // The opposite report must undo all three, or the screen would come back visible but unusable.
    buildings->notEnoughHidden(true);
    StepFrames(3, 0.2f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_TRUE(touchBlocker->Interactable());
    EXPECT_TRUE(scroll->Enabled());

    // The test keeps a weak pointer and lets its own reference go before closing. Otherwise that
    // reference could keep the screen alive, and expired() would say nothing about whether a
    // subscription or callback still holds it.
    const std::weak_ptr<UpgradeListScreen> weak = screen.Shared();
    screen = {};
    touchBlocker->OnClick.Raise();
    // One frame of 0.01 seconds is enough because closing plays no animation.
    StepFrame(0.01f);
    EXPECT_FALSE(OpenList());
    EXPECT_TRUE(weak.expired());
}

TEST_F(UpgradeListScreenTest, TheQuarryOpensTheListWithItsActiveWorkersAndMachines) {
    // The quarry's place offers the island's kinds, so it stays on.
    std::string settings = Testing::kUpgradeSettings;
    const std::string section = "\"_upgradeSettings\": {";
    // Inserted straight after the opening brace, so the trailing comma joins the new field to
    // those already there. The settings must contain the section text exactly, spacing included.
    settings.insert(settings.find(section) + section.size(),
                    R"("_upgradeFactoryTypes": ["SawmillCapacity"],)");
    // The constructor has already started the list with the plain settings; this starts it again
    // with the changed ones.
    StartList(settings);
    SaveArea<TradePortArea>(save)->SetWorkerName("worker-1", "Ann");
    SetLevelIndex(UpgradeType::Shovel, 1, "cart-1");
    auto trigger = NewZone<UpgradeQuarryScreenTrigger>("Quarry");
    trigger->SetType(UpgradeScreenTriggerType::Default);
    const auto entity = [](const std::string& id) {
        auto object = Engine::SceneObject::Create(id);
        auto entityId = object->AddComponent<EntityId>();
        entityId->SetId(id);
        return entityId;
    };
    auto parked = Engine::SceneObject::Create("Parked");
    parked->SetActive(false);
    trigger->SetMainBuilding(UpgradeType::SawmillCapacity, entity("quarry-1"));
    // The parked object is inactive, and the entry that names it, cart-2, is left out of the list;
    // the two entries without such an object are listed. The entry for worker-1, the one with its
    // last flag set, is labelled with the stored name.
    trigger->SetInfos({
        {{UpgradeType::Axe}, entity("worker-1"), {}, true, true},
        {{UpgradeType::Shovel}, entity("cart-1"), {}, true, false},
        {{UpgradeType::Shovel}, entity("cart-2"), parked, true, false},
    });
    // The trigger is switched on after its type, main building and entries are set, and then gets
    // a frame in which it could switch itself off.
    trigger->SceneObject()->SetActive(true);
    StepFrame();
    ASSERT_TRUE(trigger->SceneObject()->ActiveSelf());
    EXPECT_EQ(trigger->MainBuildingId(), "quarry-1");

    Walk(10);
    auto screen = OpenList();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(trigger->HasOpenScreen());
    EXPECT_FALSE(OpenScreen());  // not the plain upgrade screen
    std::vector<std::string> names;
    for (const auto& label : screen->Labels()) {
        names.push_back(Text(*label));
    }
    // Ann's label is the saved name without a level. The cart's level index 1 reads "Lv. 2", and
    // the sawmill, never raised, reads "Lv. 1".
    EXPECT_THAT(names, ElementsAre("Sawmill Lv. 1", "Ann", "Shovel Lv. 2"));
    EXPECT_THAT(Rows(*screen), ElementsAre("quarry-1/" + Kind(UpgradeType::SawmillCapacity),
                                           "worker-1/" + Kind(UpgradeType::Axe),
                                           "cart-1/" + Kind(UpgradeType::Shovel)));
    // The test passes no parameters here, so the bonus key comes from the trigger's side.
    EXPECT_EQ(NameKey(*screen->Elements()[0]), "bonus_upgrade_text_key");

    // Walking out of the zone closes the list without a button press.
    Walk(-10);
    StepFrame(0.01f);
    EXPECT_FALSE(OpenList());
}

}  // namespace
}  // namespace Game
