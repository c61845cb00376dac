/*
 * Runs the converting screen from its shipped scene against a test save, and checks the
 * preselected count, a paid order, a refused one and the cases that offer no convert. The fixture
 * builds an inactive converter; Open gives it sources and targets, activates it, shows the screen
 * and steps past the opening animation. The tests then press the screen's own buttons and read the
 * outcome from the save, where the queue is found by the id of the converter's storage.
 */
#include "island_screens/resource_converting_factory_screen.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "production/resource_converting_factory.h"
#include "production/resource_storage.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "save/world_object_containers.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;
using T = ResourceType;

// Wood converts at 10 Money a unit.
const std::string kConvertingSettings = R"({
    "_resourceFactoryAndMineSettings": {"_resourceConvertingFactorySettings": [
        {"_resourceType": "Wood", "_resourcesPerMinute": 1, "_fromCount": 1,
         "_iterationPrice": {"_type": "Money", "_count": 10}}]}})";

// The shipped screen over a converter of Wood whose targets the test sets, its queue under
// "ConverterOut".
class ResourceConvertingFactoryScreenTest : public Testing::BuildingScreensTest {
protected:
    ResourceConvertingFactoryScreenTest() {
        StartScreens(kConvertingSettings);
        // Component types are registered before the scene that holds such components is added.
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Testing::AddShippedScreenScene<ResourceConvertingFactoryScreen>(
            "ResourceConvertingFactoryScreen");
        NewFactory();
    }

    // The converter, inactive until opened.
    void NewFactory() {
        auto object = Engine::SceneObject::Create("Converter");
        // Switched off before the component is added, so that the converter does not start working
        // until Open has given it its resources.
        object->SetActive(false);
        factory = object->AddComponent<ResourceConvertingFactory>();
        auto out = Engine::SceneObject::Create("ConverterOut", object->Transform());
        auto entity = out->AddComponent<EntityId>();
        // Queue() looks the container up by this same id; the two must stay equal.
        entity->SetId("ConverterOut");
        auto storage = out->AddComponent<ResourceStorage>();
        storage->SetEntityId(entity);
        factory->SetStorage(storage);
    }

    Engine::Ref<ResourceConvertingFactoryScreen>
    Open(std::vector<ResourceType> targets, std::vector<ResourceType> sources = {T::Wood}) {
        // Resources are set while the converter is inactive, so a test that opens a second time
        // deactivates it first.
        factory->SetResources(std::move(sources), std::move(targets));
        factory->SceneObject()->SetActive(true);
        ResourceConvertingFactoryScreen::Show(factory);
        // Four steps of 0.1 make 0.4 seconds, longer than the 0.3 of the opening animation, so the
        // popup has settled.
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<ResourceConvertingFactoryScreen>();
    }

    // Goes through the save and not through the factory or the screen, so a test can fill the
    // queue before opening and later check what was really stored.
    ResourceConvertingFactoryContainer& Queue() {
        return SaveArea<TimersAndOffersArea>(save)->GetResourceConvertingFactoryContainer(
            "ConverterOut");
    }

    // Looks at the object's own flag, which is the one the screen sets, and not at its parents.
    static bool Shown(const Engine::Component& component) {
        return component.SceneObject()->ActiveSelf();
    }

    Engine::Ref<ResourceConvertingFactory> factory;
};

TEST_F(ResourceConvertingFactoryScreenTest, TheScreenOffersTheTargetsAndHalfTheSourcePreselected) {
    struct Case {
        const char* name;
        int held;
        int preselected;
        bool handle;
        bool convert;
        bool notEnoughSource;
    } cases[] = {
        {"seven held", 7, 4, true, true, false},
        {"one held", 1, 1, false, true, false},
        {"none held", 0, 0, false, false, true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts its screens and converter again, so that the wood of one does not add
        // to the next.
        StartScreens(kConvertingSettings);
        NewFactory();
        Give(T::Wood, c.held);
        const auto screen = Open({T::WoodenPlank, T::Stone});
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->SourceResourceType(), T::Wood);
        EXPECT_EQ(screen->SourceResourceCount(), c.held);
        EXPECT_EQ(screen->TargetResourceType(), T::WoodenPlank);
        EXPECT_EQ(screen->TargetResourceCount(), c.preselected);
        EXPECT_EQ(screen->IsSliderHandleShown(), c.handle);
        EXPECT_EQ(Shown(*screen->ConvertButton()), c.convert);
        EXPECT_EQ(Shown(*screen->NotEnoughSourceButton()), c.notEnoughSource);
        if (c.convert) {
            // Seven held preselects 4, priced at 40; one held is priced at 10. With none held the
            // button is hidden and its amount is not looked at.
            EXPECT_EQ(screen->ConvertButton()->Amount(), 10 * c.preselected);
        }
        // Two targets for three buttons: the third is hidden.
        std::vector<bool> active;
        for (const auto& button : screen->SelectButtons()) {
            active.push_back(Shown(*button->ClickButton()));
        }
        EXPECT_THAT(active, ElementsAre(true, true, false));
        screen->Close();
        // Five steps of 0.1 outlast the 0.3 second closing animation, so the next case does not
        // find this screen still open.
        StepFrames(5, 0.1f);
    }
}

TEST_F(ResourceConvertingFactoryScreenTest, APaidOrderJoinsTheQueueAndTakesItsSource) {
    Give(T::Wood, 7);
    Give(T::Money, 45);
    // Queued before the screen opens, so the rows counted below come from the list built while
    // loading and not from a later change event.
    for (int order = 0; order < 7; ++order) {
        Queue().AddResources(T::Stone, 1);
    }
    const auto screen = Open({T::WoodenPlank, T::Stone});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->QueueElements().size(), 5u);  // the first five of seven

    // Raising the click takes the whole path from the button through Clicked to
    // OnSelectToResource. That preselects 4 of the 7 wood, which is why the count of 3 is set
    // afterwards.
    screen->SelectButtons()[1]->ClickButton()->OnClick.Raise();
    EXPECT_EQ(screen->TargetResourceType(), T::Stone);
    screen->SetTargetResourceCount(3, true);
    EXPECT_EQ(screen->ConvertButton()->Amount(), 30);
    screen->ConvertButton()->Press();
    // 45 Money less 30 leaves 15, 7 wood less 3 leaves 4, and the seven orders queued before
    // become eight.
    EXPECT_EQ(Held(T::Money), 15);
    EXPECT_EQ(Held(T::Wood), 4);
    ASSERT_EQ(Queue().Queue().size(), 8u);
    EXPECT_EQ(Queue().Queue().back().Type(), T::Stone);
    EXPECT_EQ(Queue().Queue().back().Count(), 3);

    // Short of Money for the next: nothing is queued or taken.
    screen->SetTargetResourceCount(2, true);
    // Two units cost 20 and only 15 is held, so the purchase does not succeed and
    // OnSuccessPurchase is not reached.
    screen->ConvertButton()->Press();
    EXPECT_EQ(Held(T::Money), 15);
    EXPECT_EQ(Held(T::Wood), 4);
    EXPECT_EQ(Queue().Queue().size(), 8u);
}

TEST_F(ResourceConvertingFactoryScreenTest, AnOrderPricedForWoodNoLongerHeldIsRefused) {
    Give(T::Wood, 6);
    Give(T::Money, 100);
    const auto screen = Open({T::WoodenPlank});
    ASSERT_TRUE(screen);
    // Six wood preselects 3 units, at 10 each.
    ASSERT_EQ(screen->ConvertButton()->Amount(), 30);
    // The wood goes elsewhere without the slider hearing of it; the order as priced would take
    // more than is held.
    SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(T::Wood, 5, "elsewhere");
    // With false the count of 3 is priced as given; true would read back the slider's value, which
    // may be clamped to the wood that is left.
    screen->SetTargetResourceCount(3, false);
    screen->ConvertButton()->Press();
    // The 30 paid at the press has come back. The one wood left of six is fewer than the 3 priced,
    // so it stays and the queue gets nothing.
    EXPECT_EQ(Held(T::Money), 100);
    EXPECT_EQ(Held(T::Wood), 1);
    EXPECT_TRUE(Queue().Queue().empty());
}

TEST_F(ResourceConvertingFactoryScreenTest, AFactoryWithoutSettingsOrTargetsOffersNoConvert) {
    Give(T::Wood, 6);
    // With no targets no button is ever selected, which is why the target type stays None although
    // wood is held.
    auto screen = Open({}, {T::Wood});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->TargetResourceType(), T::None);
    EXPECT_FALSE(Shown(*screen->ConvertButton()));
    screen->Close();
    StepFrames(5, 0.1f);

    // Stone has no converting settings.
    factory->SceneObject()->SetActive(false);
    // This time there is a target but no settings, the other condition that _canConvert needs.
    screen = Open({T::WoodenPlank}, {T::Stone});
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown(*screen->ConvertButton()));
}

}  // namespace
}  // namespace Game
