#include "island_screens/resource_receiver_state_screen.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/scene_object.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/resource_set.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A receiver without a storage: what it still needs is its whole price.
class PricedReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return false; }

    const std::vector<ResourceSet>& ResourceSets() const override { return sets; }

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

// The shipped scene of the screen over a receiver of the price the test sets.
class ResourceReceiverStateScreenTest : public Testing::BuildingScreensTest {
protected:
    ResourceReceiverStateScreenTest() {
        StartScreens("{}");
        RegisterIslandScreensComponentTypes();
        Testing::AddShippedScreenScene<ResourceReceiverStateScreen>("ResourceReceiverStateScreen");
        receiver = Engine::SceneObject::Create("Bridge")->AddComponent<PricedReceiver>();
        receiver->SetProductId("Bridge");
    }

    Engine::Ref<ResourceReceiverStateScreen> Open(const std::map<ResourceType, int>& price) {
        receiver->sets.clear();
        for (const auto& [type, count] : price) {
            receiver->sets.push_back(ResourceSet::Create(type, count));
        }
        ResourceReceiverStateScreen::Show(
            ResourceReceiverStateScreen::Input{.ResourceReceiver = receiver});
        StepFrames(3, 0.1f);
        return UIScreenLayout::FindScreen<ResourceReceiverStateScreen>();
    }

    // The shown cards' resources, in their order.
    static std::vector<ResourceType> Shown(const ResourceReceiverStateScreen& screen) {
        std::vector<ResourceType> shown;
        for (const auto& card : screen.Cards()) {
            if (card && card->SceneObject()->ActiveSelf()) {
                shown.push_back(card->GetResourceType());
            }
        }
        return shown;
    }

    static bool Closed() {
        StepFrames(4, 0.1f);
        return !UIScreenLayout::FindScreen<ResourceReceiverStateScreen>();
    }

    Engine::Ref<PricedReceiver> receiver;
};

// Three cards fill the first row and a fourth opens the second; a resource the receiver needs
// no more of has no card; the last missing unit the player gets closes the screen.
TEST_F(ResourceReceiverStateScreenTest, TheCardsFillTwoRowsAndTheLastMissingUnitCloses) {
    Give(ResourceType::Stone, 2);
    const Engine::Ref<ResourceReceiverStateScreen> screen = Open({{ResourceType::Wood, 5},
                                                                  {ResourceType::Stone, 3},
                                                                  {ResourceType::IronOre, 0},
                                                                  {ResourceType::Wool, 2}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Shown(*screen), (std::vector<ResourceType>{ResourceType::Wood, ResourceType::Stone,
                                                         ResourceType::Wool}));
    EXPECT_TRUE(screen->IsSecondRowShown());
    ASSERT_EQ(screen->Cards().size(), 4u);
    EXPECT_EQ(screen->Cards()[3]->SceneObject()->Transform().Parent()->SceneObject()->Name(),
              "SecondLine");

    Give(ResourceType::Wood, 5);
    Give(ResourceType::Wool, 2);
    EXPECT_TRUE(screen->Cards()[0]->IsHasResources());
    EXPECT_FALSE(Closed()) << "a Stone is still missing";
    Give(ResourceType::Stone, 1);
    EXPECT_TRUE(Closed());
}

TEST_F(ResourceReceiverStateScreenTest, ThreeCardsStayOnTheFirstRow) {
    const Engine::Ref<ResourceReceiverStateScreen> screen =
        Open({{ResourceType::Wood, 5}, {ResourceType::Stone, 3}, {ResourceType::Wool, 2}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Shown(*screen).size(), 3u);
    EXPECT_TRUE(screen->IsSecondRowShown());
    for (const auto& card : screen->Cards()) {
        EXPECT_EQ(card->SceneObject()->Transform().Parent()->SceneObject()->Name(), "FirstLine");
    }
}

// The guidance's answer: a place closes the screen, None and Store rebuild its cards from the
// player's holding of the moment.
TEST_F(ResourceReceiverStateScreenTest, APlaceHintClosesAndNoneOrStoreRebuilds) {
    using Hint = NotEnough::HintType;
    for (const Hint hint : {Hint::None, Hint::Store}) {
        SCOPED_TRACE(static_cast<int>(hint));
        const Engine::Ref<ResourceReceiverStateScreen> screen =
            Open({{ResourceType::Wood, 5}, {ResourceType::Stone, 3}});
        ASSERT_TRUE(screen);
        const Engine::Ref<ResourceReceiverCardView> before = screen->Cards()[0];
        NotEnough::OnShowResourceSource().Raise(hint);
        StepFrames(2, 0.1f);
        ASSERT_EQ(screen->Cards().size(), 2u);
        EXPECT_NE(screen->Cards()[0].Get(), before.Get());
        EXPECT_FALSE(Closed());
        NotEnough::OnShowResourceSource().Raise(Hint::Emitter);
        EXPECT_TRUE(Closed());
    }
}

// A receiver that goes while its screen is open takes the screen with it.
TEST_F(ResourceReceiverStateScreenTest, AReceiverThatGoesClosesTheScreen) {
    ASSERT_TRUE(Open({{ResourceType::Wood, 5}, {ResourceType::Stone, 3}}));
    Engine::Object::Destroy(receiver->SceneObject().Get());
    EXPECT_TRUE(Closed());
}

}  // namespace
}  // namespace Game
