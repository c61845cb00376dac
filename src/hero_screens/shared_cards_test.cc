#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/building_skin_card.h"
#include "hero_screens/craft_resource_counter.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"

namespace Game {
namespace {

class SharedCardsTest : public Testing::BuildingsTest {
protected:
    SharedCardsTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
    }
};

// The held amount against the required one, the held amount red while it is short; the numbers
// in the short notation.
TEST_F(SharedCardsTest, TheCraftCounterShowsHeldOverRequiredRedWhileShort) {
    struct Case {
        int held;
        int required;
        const char* text;
    };

    const Case cases[] = {
        {5, 8, "<color=#FF6E6EFF>5</color>/8"},
        {8, 8, "8/8"},
        {12, 8, "12/8"},
        {0, 0, "0/0"},
        {3, 0, "3/0"},
        {1234, 25000, "<color=#FF6E6EFF>1.2K</color>/25K"},
        {2500000, 1500, "2.5M/1.5K"},
    };
    auto object = Engine::SceneObject::Create("Counter");
    auto counter = object->AddComponent<CraftResourceCounter>();
    counter->SetParts({}, Engine::SceneObject::Create("Text", object->Transform())
                              ->AddComponent<Engine::UI::UIText>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        counter->SetRequiredAmount(c.required);
        counter->SetCounterValue(c.held);
        EXPECT_EQ(counter->Counter()->Text(), c.text);
        EXPECT_EQ(counter->CounterText(), c.text);
    }
}

TEST_F(SharedCardsTest, ASkinCardWithoutAnIconForItsSkinHasNoSprite) {
    auto card = Engine::SceneObject::Create("Card")->AddComponent<BuildingSkinCard>();
    auto icon =
        Engine::SceneObject::Create("Icon", card->Transform())->AddComponent<Engine::UI::Image>();
    icon->SetSprite(Engine::Sprite::Create("previous", Engine::Rect{0, 0, 1, 1}));
    card->SetIcon(icon);
    card->Init("golden_sawmill");
    EXPECT_FALSE(icon->Sprite());
}

}  // namespace
}  // namespace Game
