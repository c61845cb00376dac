/*
 * Drives the button through a real save and stepped frames, then checks its text, its scale and
 * the order of the shakes it announces. The fixture sets a bag limit of 40, assembles the button
 * and records what Changed raises in _shakes. Hold alters the save, so a change reaches the button
 * through its own subscriptions. Tests let a bounce settle where the next step must start fresh,
 * because a shake still running changes what the next update announces.
 */
#include "hud/island/ui_inventory_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Shake = UIInventoryButton::Shake;

// A quarter of the button's 0.08 s bounce time, fine enough to catch the scale while it is raised.
constexpr float kButtonFrame = 0.02f;

class UIInventoryButtonTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIInventoryButtonTest() {
        Engine::Tweens::Install();
        // The backpacks' pictures are the atlas's sprites named after them.
        Testing::InstallSettings(R"({"_backpackSettings": {"_iconsAtlas": "Icons/Bags"}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        // Set before the button exists, so that its first refresh already reads 40.
        Storages().SetResourcesLimit("PlayerStorage", 40);
        _changes = UIInventoryButton::Changed().Subscribe(
            [this](const UIInventoryButton&, Shake shake) { _shakes.push_back(shake); });
        const auto object = Engine::SceneObject::Create("InventoryButton");
        // Kept inactive while it is assembled, so that Awake and OnEnable run after SetParts and
        // find the parts in place.
        object->SetActive(false);
        _counterGroup = Engine::SceneObject::Create("Counter", object->Transform())
                            ->AddComponent<Engine::UI::CanvasGroup>();
        _badgeGroup = Engine::SceneObject::Create("Badge", object->Transform())
                          ->AddComponent<Engine::UI::CanvasGroup>();
        _counter = _counterGroup->SceneObject()->AddComponent<Engine::UI::RichTextLabel>();
        _button = object->AddComponent<UIInventoryButton>();
        // The icon is left empty: ShowBackpackIcon then stores the name and stops, raising
        // nothing.
        _button->SetParts(_counter, {}, _counterGroup, _badgeGroup);
        object->SetActive(true);
        // Activation refreshes the counter and raises Changed, which would otherwise be the first
        // entry in each test.
        _shakes.clear();
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    // The count is the new amount of that type, not a difference: holding 2 wood after 12 is a
    // sale of 10.
    static void Hold(ResourceType type, int count) {
        Storages().SetResourceAmountForPlayer(type, count, "test");
    }

    // Steps until every bounce is over.
    void Settle() { StepFrames(40, kButtonFrame); }

    Engine::Ref<Engine::UI::CanvasGroup> _counterGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _badgeGroup;
    Engine::Ref<Engine::UI::RichTextLabel> _counter;
    Engine::Ref<UIInventoryButton> _button;
    std::vector<Shake> _shakes;
    // Declared after _shakes, so it is destroyed first and its callback cannot reach a vector that
    // is gone.
    Runtime::ScopedSubscription _changes;
};

TEST_F(UIInventoryButtonTest, PickupsPulseSalesShakeAndAFullBagShowsItsTotalInYellow) {
    struct Step {
        ResourceType type;
        int count;
        std::string text;
        Shake shake;
    };

    // The bag reaching exactly its limit still pulses; the next change from the limit shakes,
    // even when the total grows.
    const Step steps[] = {
        {ResourceType::Wood, 5, "5 / 40", Shake::Pulse},
        {ResourceType::Wood, 12, "12 / 40", Shake::Pulse},
        {ResourceType::Wood, 2, "2 / 40", Shake::Sell},
        {ResourceType::Stone, 38, "<color=#ffff3d>40</color> / 40", Shake::Pulse},
        {ResourceType::Stone, 39, "<color=#ffff3d>41</color> / 40", Shake::Sell},
        {ResourceType::Wood, 1, "<color=#ffff3d>40</color> / 40", Shake::Sell},
    };
    // The types add up: with 2 wood, 38 stone makes 40 and 39 makes 41; wood down to 1 then gives
    // 1 + 39 = 40.
    for (const Step& step : steps) {
        Hold(step.type, step.count);
        EXPECT_EQ(_counter->Text(), step.text);
        // Fatal on purpose, since front() on an empty list is undefined. It also proves that one
        // save change raises one event.
        ASSERT_EQ(_shakes.size(), 1u) << step.text;
        EXPECT_EQ(_shakes.front(), step.shake) << step.text;
        _shakes.clear();
        // Without this, the sell shake of one step would still be marked in the next and turn its
        // expected Sell into None.
        Settle();
        EXPECT_FLOAT_EQ(_button->Transform().LocalScale().x, 1) << step.text;
    }
}

TEST_F(UIInventoryButtonTest, ASaleDuringTheSellShakeDoesNotStartAnother) {
    // Gives the later sales something to drop from; the pulse it causes is cleared away.
    Hold(ResourceType::Wood, 12);
    Settle();
    _shakes.clear();
    Hold(ResourceType::Wood, 8);
    // One frame is 0.02 s, well inside the shake, so its mark is still set at the next sale.
    StepFrame(kButtonFrame);
    Hold(ResourceType::Wood, 4);  // the first shake still runs: only the counter changes
    EXPECT_EQ(_shakes, (std::vector<Shake>{Shake::Sell, Shake::None}));
    EXPECT_EQ(_counter->Text(), "4 / 40");
    Settle();
    // The settled shake has cleared its mark, so going from 4 to 3 starts a new one.
    Hold(ResourceType::Wood, 3);
    EXPECT_EQ(_shakes, (std::vector<Shake>{Shake::Sell, Shake::None, Shake::Sell}));
}

TEST_F(UIInventoryButtonTest, NoPlaceTwiceShakesOnceUntilTheFirstShakeEnds) {
    _button->HaveNoPlace();
    // 0.1 s in, the first bounce has already grown but the pair is not over.
    StepFrames(5, kButtonFrame);
    _button->HaveNoPlace();
    EXPECT_EQ(_shakes, std::vector<Shake>{Shake::Full});
    // Two bounces: the button grows twice before it rests.
    int grows = 0;
    float previous = _button->Transform().LocalScale().x;
    for (int frame = 0; frame < 40; ++frame) {
        StepFrame(kButtonFrame);
        const float scale = _button->Transform().LocalScale().x;
        // Counts upward crossings of 1.05, halfway between rest at 1 and the peak of 1.1, so a
        // peak lasting several frames counts once.
        grows += scale > 1.05f && previous <= 1.05f ? 1 : 0;
        previous = scale;
    }
    EXPECT_EQ(grows, 1);  // the first of the two grew before the loop
    EXPECT_FLOAT_EQ(previous, 1);
    // The last repetition has cleared the mark, so the button accepts a new full shake.
    _button->HaveNoPlace();
    EXPECT_EQ(_shakes, (std::vector<Shake>{Shake::Full, Shake::Full}));
}

TEST_F(UIInventoryButtonTest, TheBadgeSwapsWithTheCounterAfterADelay) {
    // These zeros come from Awake, which reached the badge because the parts were set before
    // activation.
    EXPECT_EQ(_badgeGroup->Alpha(), 0);
    EXPECT_EQ(_badgeGroup->Transform().LocalScale().x, 0);
    _button->SetShowBadge(true);
    StepFrames(5, 0.03f);  // 0.15 s: the counter fades, the badge waits
    EXPECT_LT(_counterGroup->Alpha(), 1);
    EXPECT_EQ(_badgeGroup->Alpha(), 0);
    // Another 0.6 s, past the 0.4 s that the fade out and the delayed fade in take together.
    StepFrames(20, 0.03f);
    EXPECT_FLOAT_EQ(_counterGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(_badgeGroup->Alpha(), 1);
    _button->SetShowBadge(false);
    StepFrames(20, 0.03f);
    EXPECT_FLOAT_EQ(_counterGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(_badgeGroup->Alpha(), 0);
}

TEST_F(UIInventoryButtonTest, TheIconFollowsTheActiveBackpackAndTheSingletonIsTheButton) {
    CurrentSaveArea<PetsAndBackpacksArea>()->SetActivePlayerBackpack("satchel");
    // The name is kept although the fixture's button has no image.
    EXPECT_EQ(_button->IconBackpack(), "satchel");
    EXPECT_EQ(UIInventoryButton::Instance().Get(), _button.Get());
}

// A backpack with a picture in the settings' atlas shows it and tells the listeners, without a
// shake; one without a picture keeps the icon and tells nobody.
TEST_F(UIInventoryButtonTest, ANewBackpacksPictureIsShownAndAnnounced) {
    const auto satchel = Engine::Sprite::Create("satchel", {0, 0, 64, 64});
    // The key is the atlas path from the settings followed by the backpack's name, which is how
    // the icon lookup finds this sprite.
    Engine::Resources::Register("Icons/Bags/satchel", [satchel] { return satchel.Shared(); });
    const auto icon = Engine::SceneObject::Create("Icon", _button->Transform())
                          ->AddComponent<Engine::UI::Image>();
    // SetParts replaces all four references, so the other three are passed again.
    _button->SetParts(_counter, icon, _counterGroup, _badgeGroup);

    CurrentSaveArea<PetsAndBackpacksArea>()->SetActivePlayerBackpack("satchel");
    EXPECT_EQ(icon->Sprite(), satchel);
    EXPECT_EQ(_shakes, std::vector<Shake>{Shake::None});
    CurrentSaveArea<PetsAndBackpacksArea>()->SetActivePlayerBackpack("basket");
    EXPECT_EQ(_button->IconBackpack(), "basket");
    // No sprite is registered for "basket", so only the stored name moves on; the picture and the
    // list of events stay as they were.
    EXPECT_EQ(icon->Sprite(), satchel);
    EXPECT_EQ(_shakes, std::vector<Shake>{Shake::None});
}

}  // namespace
}  // namespace Game
