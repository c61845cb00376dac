/*
 * Checks the badge rule directly, then through its sources: a stand-alone event playing the
 * backpacks manager, and the equipment area of a fresh save. Time moves only by StepFrame, so the
 * first check's delay can be tested from both sides.
 */
#include "hud/hero_button.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

// The hero button on a save of its own; the game has no backpacks manager here, which counts
// as no backpacks of interest.
class HeroButtonTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    HeroButtonTest() {
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        RunHost();
    }

    // The badge is attached while the object is inactive; activating it then enables the button,
    // which starts the one-second wait.
    void Make() {
        const auto object = Element("HeroButton");
        object->SetActive(false);
        _button = object->AddComponent<HeroButton>();
        _button->SetCanvasBadge(Add<Engine::UI::CanvasGroup>("Badge", object.Get()));
        object->SetActive(true);
    }

    static void Collect(const char* id) {
        CurrentSaveArea<EquipmentArea>()->CollectItem(
            std::make_shared<EquipmentItem>(id, ItemRarity::Common, 1), "test", true);
    }

    Engine::Ref<HeroButton> _button;
};

TEST_F(HeroButtonTest, TheBadgeShowsForNewItemsOrBackpacksOfInterest) {
    Make();

    struct Case {
        int items;
        bool backpacks;
        bool badge;
    };

    const Case cases[] = {{1, false, true}, {0, true, true}, {3, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        _button->UpdateState(c.items, c.backpacks);
        EXPECT_EQ(_button->ShowBadge(), c.badge) << c.items << " " << c.backpacks;
    }
    EXPECT_FALSE(HeroButton::HasUnseenMajorMedals());
    EXPECT_FALSE(_button->HaveNewBackpacks());  // no manager: nothing new
}

TEST_F(HeroButtonTest, TheBackpacksManagersNewsShowsTheBadge) {
    Runtime::Event<bool> changed;
    bool interest = false;
    // The hooks capture this test's locals by reference and are kept in static storage, so they
    // must be cleared before the test ends.
    HeroButton::SetBackpacks({[&interest] { return interest; },
                              [&changed](std::function<void(bool)> handler) {
                                  return changed.Subscribe(handler);
                              }});
    Make();
    StepFrame(1.1f);
    EXPECT_FALSE(_button->ShowBadge());
    interest = true;
    changed.Raise(true);
    EXPECT_TRUE(_button->ShowBadge());
    // `interest` is still true here, so the hidden badge shows that the event's own state decides.
    changed.Raise(false);
    EXPECT_FALSE(_button->ShowBadge());
    // Disabling drops the button's subscription while `changed` still exists.
    _button->SceneObject()->SetActive(false);
    HeroButton::SetBackpacks({});
}

TEST_F(HeroButtonTest, ItDecidesASecondAfterEnablingUnlessAnItemComesFirst) {
    // Collected before the button exists, so no event reaches it and only the first check can find
    // the item.
    Collect("sword_1");
    Make();
    StepFrame(0.5f);
    EXPECT_FALSE(_button->ShowBadge());
    // 0.5 + 0.6 = 1.1 s, just past the one-second wait.
    StepFrame(0.6f);
    EXPECT_TRUE(_button->ShowBadge());

    CurrentSaveArea<EquipmentArea>()->ClearNewCollectedItems();
    // Clearing the items reports a count of 0 through the save's event, which hides the badge
    // without a further wait.
    EXPECT_FALSE(_button->ShowBadge());
    Collect("axe_1");  // the save's count event decides at once
    EXPECT_TRUE(_button->ShowBadge());

    // Disabled, it no longer follows the save.
    _button->SceneObject()->SetActive(false);
    CurrentSaveArea<EquipmentArea>()->ClearNewCollectedItems();
    // The badge keeps its last state, though the save has no new items left.
    EXPECT_TRUE(_button->ShowBadge());
}

}  // namespace
}  // namespace Game
