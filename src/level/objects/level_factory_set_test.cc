#include "level/objects/level_factory_set.h"

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/shop_element.h"
#include "level/objects/health_resource.h"
#include "level/objects/world_control_buttons.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/player_character.h"
#include "production/resource_indicator.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

class LevelFactorySetTest : public Testing::WorldObjectsTest {
protected:
    LevelFactorySetTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
    }
};

class CountingBoarding final : public Engine::Behaviour, public GetOnBoatHandler {
public:
    void GetOnBoat() override { ++boardings; }

    int boardings = 0;
};

TEST_F(LevelFactorySetTest, EachLevelGetsItsOwnCopyOfTheBuiltInTemplate) {
    const Engine::Ref<LevelFactorySet> first = LevelFactorySet::Create();
    const Engine::Ref<LevelFactorySet> second = LevelFactorySet::Create();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->SceneObject(), second->SceneObject());
    EXPECT_EQ(first->SceneObject()->Name(), LevelFactorySet::kTemplate);
    EXPECT_TRUE(first->SceneObject()->Transform().Parent() == nullptr);
}

// A landing of any level floats its boarding button from the level's own factory, and the
// copied template's tap still reaches the landing that asked for it.
TEST_F(LevelFactorySetTest, TheLevelsBoardingButtonsComeFromItsCopyOfTheTemplate) {
    const Engine::Ref<LevelFactorySet> set = LevelFactorySet::Create();
    ASSERT_TRUE(set);
    const Engine::Ref<GetOnBoatButtonFactory>& factory = GetOnBoatButtonFactory::Instance();
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->Transform().IsChildOf(set->Transform()));

    auto landing = Engine::SceneObject::Create("Landing");
    auto handler = landing->AddComponent<CountingBoarding>();
    const Engine::Ref<GetOnBoatButton> button = GetOnBoatButton::Create(*handler, landing);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->SceneObject()->ActiveInHierarchy());
    ASSERT_TRUE(button->ClickButton());
    button->ClickButton()->OnClick.Raise();
    EXPECT_EQ(handler->boardings, 1);
}

// The market's rows come from the level's copy too, each with its texts, slider and sell button.
TEST_F(LevelFactorySetTest, TheLevelsMarketRowsComeFromItsCopyOfTheTemplate) {
    const Engine::Ref<LevelFactorySet> set = LevelFactorySet::Create();
    ASSERT_TRUE(set);
    const Engine::Ref<ShopElement> row =
        ShopElement::Create(ShopElementType::ResourceShop, ResourceType::Wood, 10,
                            ResourceType::Money, 2, nullptr, false);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Transform().IsChildOf(set->Transform()));
    EXPECT_TRUE(row->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(row->SoldType(), ResourceType::Wood);
    EXPECT_EQ(row->Stock(), 10);
    EXPECT_TRUE(row->SellButton());
    EXPECT_TRUE(row->Slider());
    EXPECT_TRUE(row->SellValueText());
    EXPECT_TRUE(row->BuyValueText());
}

// A receiver's price counters come from the level's copy: the simple kind, with its icon and
// count, placed under the canvas that asks; a kind without a template gives none.
TEST_F(LevelFactorySetTest, TheLevelsReceiverCountersComeFromItsCopyOfTheTemplate) {
    const Engine::Ref<LevelFactorySet> set = LevelFactorySet::Create();
    ASSERT_TRUE(set);
    const Engine::Ref<ResourceReceiverCounterFactory>& factory =
        ResourceReceiverCounterFactory::Instance();
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->Transform().IsChildOf(set->Transform()));

    auto canvas = Engine::SceneObject::Create("PriceCanvas");
    const Engine::Ref<ResourceReceiverCounter> counter =
        factory->Create(ResourceIndicatorType::Simple, &canvas->Transform());
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->Transform().IsChildOf(canvas->Transform()));
    EXPECT_TRUE(counter->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(counter->Icon());
    EXPECT_TRUE(counter->Counter());
    EXPECT_FALSE(factory->Create(ResourceIndicatorType::Xmas24, &canvas->Transform()));
}

// The hearts that enemies drop come from the level's copy: a heart lies where it was dropped and
// heals the hurt hero its share; so does the heart's flying view.
TEST_F(LevelFactorySetTest, TheLevelsHeartsComeFromItsCopyOfTheTemplate) {
    ASSERT_TRUE(LevelFactorySet::Create());
    auto hero = NewInactiveHero();
    hero->SceneObject()->SetActive(true);
    hero->Health()->SetParameters(100);
    LocationSetupServices::SetCurrent(std::make_shared<Testing::HeroLocationServices>(hero));
    NewLevel([](Location&) {});
    StepFrames(3, 0.05f);

    const Engine::Ref<HealthResource> heart = HealthResource::Create({2, 0, 1});
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->Type(), FakeResourceType::Health);
    EXPECT_TRUE(heart->SceneObject()->ActiveInHierarchy());
    hero->Health()->SetValue(30);
    auto collector = NewCollector("Player", "PlayerStorage");
    collector->ForceCollectResource(*heart, true);
    StepFrames(40, 0.05f);
    EXPECT_TRUE(heart->WasCollected());
    EXPECT_FLOAT_EQ(hero->Health()->Value(),
                    30 + 100 * GameSettings::Get().HeahthResourceHealValue());
    // A heart carried between holders flies as the copy's heart view.
    EXPECT_TRUE(FakeResourceView::Create(FakeResourceType::Health, *collector, *collector));
}

}  // namespace
}  // namespace Game
