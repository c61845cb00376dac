/*
 * Checks what a tap on each kind of search button leads to, and that a hide which cuts into the
 * opening still finishes. The fixture builds a receiver, an anchor and a factory whose templates
 * sit under an inactive parent, and puts a recorder in place of the mission services. Tap sets the
 * receiver's price, creates a button and calls its action; the tests then read the recorder and
 * look for an open state screen.
 */
#include "island_screens/search_buttons.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "island_screens/resource_receiver_state_screen.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/quests_area.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A receiver without a storage: what it still needs is its whole price.
class SearchPricedReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return false; }

    const std::vector<ResourceSet>& ResourceSets() const override { return sets; }

    // Gives the count of the first set of the type, and 0 for a type outside the price.
    int GetCount(ResourceType type) const override {
        for (const ResourceSet& set : sets) {
            if (set.Type() == type) {
                return set.Count();
            }
        }
        return 0;
    }

    std::vector<ResourceSet> sets;
};

// A factory with a resource template only, over a receiver of the price the test sets.
class SearchButtonsTest : public Testing::BuildingScreensTest {
protected:
    // The order matters: the recorder is in place before any button can call the mission services,
    // and the templates' parent exists before Template hangs products under it.
    SearchButtonsTest() {
        StartScreens("{}");
        RegisterIslandScreensComponentTypes();
        Testing::AddShippedScreenScene<ResourceReceiverStateScreen>("ResourceReceiverStateScreen");
        MissionServices::SetCurrent(missions);
        receiver = Engine::SceneObject::Create("Bridge")->AddComponent<SearchPricedReceiver>();
        receiver->SetProductId("Bridge");
        anchor = Engine::SceneObject::Create("Canvas");

        auto object = Engine::SceneObject::Create("SearchButtons");
        object->AddComponent<Engine::UI::RectTransform>();
        templates = Engine::SceneObject::Create("Templates", object->Transform());
        // Switched off before any template is added, so the templates themselves do not show as
        // live buttons.
        templates->SetActive(false);
        factory = object->AddComponent<SearchButtonsFactory>();
        // The quest kind is left out on purpose: one test needs a type without a template, and the
        // quest test sets its own list.
        factory->SetTemplates({Template<SearchResourceButton>(SearchButtonType::Resource)});
        StepFrame(0.1f);
    }

    // Builds a product with the parts a button needs, a canvas group to fade and a button to
    // press, and tags it with the type the factory looks it up by.
    template <class T>
    Engine::Ref<SearchButton> Template(SearchButtonType type) {
        auto button = Engine::SceneObject::Create(std::string(Runtime::TypeOf<T>()->Name()),
                                                  templates->Transform());
        button->AddComponent<Engine::UI::RectTransform>();
        auto product = button->AddComponent<T>();
        product->SetType(type);
        product->SetParts(button->AddComponent<Engine::UI::CanvasGroup>(),
                          button->AddComponent<Loomwork::UI::LoomButton>());
        return product;
    }

    // The current services are shared beyond this fixture, so they are reset to keep the next test
    // from reaching this one's recorder.
    ~SearchButtonsTest() override { MissionServices::SetCurrent(nullptr); }

    // Replaces the price on every call; an empty map leaves the receiver with nothing to ask for.
    // The action is called directly rather than through a click, and the three frames give an
    // opened screen 0.3 s to appear. The result is empty when the factory makes no button.
    Engine::Ref<SearchButton> Tap(SearchButtonType type, const std::map<ResourceType, int>& price) {
        receiver->sets.clear();
        for (const auto& [resource, count] : price) {
            receiver->sets.push_back(ResourceSet::Create(resource, count));
        }
        Engine::Ref<SearchButton> button = SearchButton::Create(type, anchor, *receiver, {});
        if (button) {
            button->ShowSearchScreen();
            StepFrames(3, 0.1f);
        }
        return button;
    }

    static bool StateScreenOpen() {
        return static_cast<bool>(UIScreenLayout::FindScreen<ResourceReceiverStateScreen>());
    }

    std::shared_ptr<Testing::RecordingMissionServices> missions =
        std::make_shared<Testing::RecordingMissionServices>();
    Engine::Ref<SearchPricedReceiver> receiver;
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::Ref<Engine::SceneObject> templates;
    Engine::Ref<SearchButtonsFactory> factory;
};

// The price of 30 less the 10 held gives the 20 expected in the request.
TEST_F(SearchButtonsTest, OneShortResourceAsksTheGuidanceForWhatTheHoldingLacks) {
    Give(ResourceType::Stone, 10);
    ASSERT_TRUE(Tap(SearchButtonType::Resource, {{ResourceType::Stone, 30}}));
    ASSERT_TRUE(missions->hintRequest);
    EXPECT_EQ(missions->hintRequest->Resource, ResourceType::Stone);
    EXPECT_EQ(missions->hintRequest->RequiredCount, 20);
    EXPECT_EQ(missions->hintRequest->ProductId, "Bridge");
    EXPECT_FALSE(StateScreenOpen());
}

// Here 30 left less 30 held is 0. The receiver still counts the stone as short, so the
// single-resource path is taken and stops before the guidance.
TEST_F(SearchButtonsTest, AHoldingThatCoversTheRestAsksNothing) {
    Give(ResourceType::Stone, 30);
    ASSERT_TRUE(Tap(SearchButtonType::Resource, {{ResourceType::Stone, 30}}));
    EXPECT_FALSE(missions->hintRequest);
    EXPECT_FALSE(StateScreenOpen());
}

// Two short resources make the count 2, which leads to the state screen whatever the player holds.
TEST_F(SearchButtonsTest, SeveralShortResourcesOpenTheReceiverStateScreen) {
    ASSERT_TRUE(
        Tap(SearchButtonType::Resource, {{ResourceType::Stone, 30}, {ResourceType::Wood, 5}}));
    EXPECT_TRUE(StateScreenOpen());
    EXPECT_FALSE(missions->hintRequest);
}

// Create returns an empty reference, so Tap skips the action and the recorder stays empty.
TEST_F(SearchButtonsTest, ATypeWithoutATemplateGivesNoButton) {
    EXPECT_FALSE(Tap(SearchButtonType::Quest, {{ResourceType::Stone, 30}}));
    EXPECT_TRUE(missions->calls.empty());
}

TEST_F(SearchButtonsTest, TheQuestKindOpensTheQuestInfoAndPointsAtTheTaskCardWhileAQuestRuns) {
    factory->SetTemplates({Template<SearchResourceButton>(SearchButtonType::Resource),
                           Template<SearchQuestButton>(SearchButtonType::Quest)});
    ASSERT_TRUE(Tap(SearchButtonType::Quest, {}));
    // The recorded call ends in "none" because no quest matches the receiver's "Bridge" product,
    // yet the screen is still asked for.
    EXPECT_EQ(missions->calls,
              (std::vector<std::string>{"ShowQuestInfoScreen quest_info_screen_caption_2 none"}));

    SettingsRecords::QuestMissionDescriptor quest;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_id": "Level_Quest_1"})", quest));
    // The quest starts after the info screen was opened, so the focus call below passes only if
    // the save is read when the callback runs.
    CurrentSaveArea<QuestsArea>()->SetCurrentQuest(quest);
    ASSERT_TRUE(missions->closeInfoScreen);
    missions->closeInfoScreen(true);
    EXPECT_EQ(missions->calls.back(), "FocusOnAdditionalTaskCard");
}

TEST_F(SearchButtonsTest, AHideRightAfterAShowEndsHiddenAndBackInThePool) {
    Engine::Ref<SearchButton> button =
        SearchButton::Create(SearchButtonType::Resource, anchor, *receiver, {});
    ASSERT_TRUE(button);
    // At scale 0 an animation on scaled time would stand still and the checks below would fail.
    // The hide comes 0.1 s into the 0.15 s opening, and the six frames give it 0.3 s.
    Engine::Time::SetTimeScale(0);  // both run on unscaled time
    StepFrame(0.1f);
    button->HideAndDestroy();
    StepFrames(6, 0.05f);
    // Set back before the checks, since the scale is global and would carry over into later tests.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(button->VisualRoot()->Alpha(), 0);
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
