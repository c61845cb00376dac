/*
 * Opens the backpack info popup from its shipped scene and checks what it shows and which answer
 * it closes with. The fixture starts the screens with three small backpack settings and registers
 * the components the scene needs. Open shows the popup, steps frames and returns the live screen,
 * while the callback stores the close result in `answer`. One test walks a table of sources and
 * closes through the touch blocker; the other presses the find and price buttons.
 */
#include "hero_screens/backpacks/backpack_info_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/building_screens.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/buy_product_test_support.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "player/equipment/equipment_component_types.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace backpack_info_test {

using Loomwork::UI::UIScreenLayout;

// Only "autumn" has a price, 20 Wood, so it alone can reach the purchase branch; "blossom" has
// none and falls back to the close button once its source has ended.
constexpr const char* kInfoSettings = R"({"_backpackSettings": {
    "_backpacks": [{"_id": "pouch"},
                   {"_id": "blossom", "_capacityBonus": 4},
                   {"_id": "autumn", "_price": {"Type": "Wood", "Value": 20}}],
    "_defaultBackpack": "pouch"}})";

class PassSource final : public IRewardSource {
public:
    explicit PassSource(bool active) : _active(active) {}

    bool IsActive() const override { return _active; }

    // Given without quotes: the double quotes in the expected texts come from the screen's
    // formatter.
    std::string SourceLocalizedName() const override { return "Spring Pass"; }

    RewardSourceKind Kind() const override { return RewardSourceKind::Pass; }

private:
    bool _active;
};

class BackpackInfoScreenTest : public Testing::BuyProductTest {
protected:
    BackpackInfoScreenTest() {
        // These two texts carry a {0}, which lets the test see the source's name being written in;
        // the cases that use other keys check the key alone.
        StartScreens(kInfoSettings, {{"event_now_backpack_key", "Win it in {0}!"},
                                     {"event_backpack_key", "It was a prize of {0}."}});
        Testing::StartShippedScreens();
        RegisterBackpackScreensComponentTypes();
        RegisterCharacterBackpackComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<BackpackInfoScreen>("BackpackInfoScreen");
    }

    // Returns an empty reference when no such screen is found after the frames, hence the
    // ASSERT_TRUE at the calls.
    Engine::Ref<BackpackInfoScreen> Open(BackpackInfoScreen::Input input) {
        BackpackInfoScreen::Show(std::move(input),
                                 [this](const PurchaseScreenResult& result) { answer = result; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<BackpackInfoScreen>();
    }

    // The id must be one of those in kInfoSettings, as the descriptor is dereferenced unchecked.
    static const GameSettings::BackpackDescriptor& Backpack(const char* id) {
        return *GameSettings::Get().Backpacks().GetDescriptor(id);
    }

    // Empty until a popup has closed, which tells "not answered yet" apart from an answer of None.
    std::optional<PurchaseScreenResult> answer;
};

// A running source offers to go to it; an ended one sells the backpack when it is for sale and
// else only tells of it; a bundle's backpack reads the bundle's description.
TEST_F(BackpackInfoScreenTest, TheSourceDecidesWhatTheScreenOffers) {
    struct Case {
        const char* name;
        BackpackInfoScreen::Input input;
        const char* description;
        const char* shown;  // the localized description; none: not checked
        const char* action;
        bool actionShown, findShown, closeShown, purchase;
    };

    // The two ended cases differ only in the backpack: "autumn" can be bought and gets the
    // purchase keys, while "blossom" keeps the scene's description key and an unset action text.
    const Case cases[] = {
        {"running",
         {Backpack("blossom"), std::make_shared<PassSource>(true)},
         "event_now_backpack_key",
         "Win it in \"Spring Pass\"!",
         "go_to_event_key",
         true,
         true,
         false,
         false},
        {"ended, for sale",
         {Backpack("autumn"), std::make_shared<PassSource>(false)},
         "event_backpack_key",
         "It was a prize of \"Spring Pass\".",
         "ask_unlock_key",
         true,
         false,
         false,
         true},
        {"ended, not for sale",
         {Backpack("blossom"), std::make_shared<PassSource>(false)},
         "backpack_info_description_key",
         nullptr,
         "",
         false,
         false,
         true,
         false},
        {"bundle",
         {Backpack("blossom"), std::string("offer_backpack_key")},
         "offer_backpack_key",
         nullptr,
         "",
         false,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Ref<BackpackInfoScreen> screen = Open(c.input);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Description()->Key(), c.description);
        if (c.shown) {
            EXPECT_EQ(Shown(screen->Description()), c.shown);
        }
        EXPECT_EQ(screen->ActionText()->Key(), c.action);
        EXPECT_EQ(screen->ActionShown(), c.actionShown);
        EXPECT_EQ(screen->FindShown(), c.findShown);
        EXPECT_EQ(screen->CloseShown(), c.closeShown);
        // The price button stands for the purchase module being on offer. In the running case the
        // action block shows as well, so ActionShown alone could not tell the two apart.
        EXPECT_EQ(screen->Module()->PriceButton()->SceneObject()->ActiveSelf(), c.purchase);
        // Pressing outside the window must close every variant, including those that hide the
        // close button, and counts as no choice.
        Testing::ClickShownButton("TouchBlocker");
        StepFrames(4, 0.2f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<BackpackInfoScreen>());
        EXPECT_EQ(answer, PurchaseScreenResult::None);
        // Cleared so that the next case cannot pass on this one's answer.
        answer.reset();
    }
}

TEST_F(BackpackInfoScreenTest, GoingToTheSourceOrBuyingClosesWithThatAnswer) {
    ASSERT_TRUE(Open({Backpack("blossom"), std::make_shared<PassSource>(true)}));
    Testing::ClickShownButton("FindEventButton");
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, PurchaseScreenResult::SearchRequested);

    // Exactly the price of "autumn", so the purchase succeeds and the Wood check below expects 20
    // - 20 = 0.
    Give(ResourceType::Wood, 20);
    ASSERT_TRUE(Open({Backpack("autumn"), std::make_shared<PassSource>(false)}));
    Testing::ClickShownButton("PriceButton");
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_TRUE(CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackOwned("autumn"));
}

}  // namespace backpack_info_test
}  // namespace Game
