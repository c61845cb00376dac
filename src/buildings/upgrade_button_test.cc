/*
 * Builds a buy button by hand and checks its text and colours after each state change. The fixture
 * keeps its own references to the text and the outline, since the button offers no access to them.
 */
#include "buildings/upgrade_button.h"

#include <gtest/gtest.h>

#include "buildings/upgrade_element.h"
#include "buildings/upgrade_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {
namespace {

class UpgradeButtonTest : public Testing::UpgradeScreensTest {
protected:
    UpgradeButtonTest() {
        StartUpgrades();
        auto object = Engine::SceneObject::Create("Buy");
        button = object->AddComponent<UpgradeButton>();
        // The side layer is left unset, so the test also passes through the branch that skips a
        // missing part.
        UpgradeButton::Parts parts;
        parts.button = object->AddComponent<Engine::UI::Button>();
        parts.timeText = Add<Engine::UI::UIText>("Time", object->Transform());
        parts.outline = Add<Engine::UI::Image>("Outline", object->Transform());
        parts.top = Add<Engine::UI::Image>("Top", object->Transform());
        // The text colour differs from the layers' colour in both sets, so a text painted with a
        // layer's colour would be noticed.
        parts.activeColorSet = {Engine::Color::Green(), Engine::Color::Green(),
                                Engine::Color::Green(), Engine::Color::White()};
        parts.inactiveColorSet = {Engine::Color::Red(), Engine::Color::Red(), Engine::Color::Red(),
                                  Engine::Color::Black()};
        // Copied before the parts are moved into the button, which leaves `parts` unusable for
        // this.
        time = parts.timeText;
        outline = parts.outline;
        button->SetParts(std::move(parts));
    }

    Engine::Ref<UpgradeButton> button;
    Engine::Ref<Engine::UI::UIText> time;
    Engine::Ref<Engine::UI::Graphic> outline;
};

TEST_F(UpgradeButtonTest, ShowsTheWaitingTimeOnlyWhenThereIsOneAndTheColoursOfItsState) {
    // A time of 0 hides the text, yet the active colours are still applied.
    button->UpgateState(0, true);
    EXPECT_FALSE(time->SceneObject()->ActiveSelf());
    EXPECT_EQ(outline->Color(), Engine::Color::Green());

    // 3725 s is 3600 + 120 + 5, hence one hour, two minutes and five seconds. The text must also
    // come back after having been hidden.
    button->UpgateState(3725, false);
    EXPECT_TRUE(time->SceneObject()->ActiveSelf());
    EXPECT_EQ(time->Text(), "1h 2m 5s");
    EXPECT_EQ(outline->Color(), Engine::Color::Red());
    EXPECT_EQ(time->Color(), Engine::Color::Black());
}

}  // namespace
}  // namespace Game
