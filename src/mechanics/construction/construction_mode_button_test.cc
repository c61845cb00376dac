/*
 * Drives the mode button through real pointer clicks, once with a controller in the scene and once
 * without. The fixture's Button builds the object and keeps the clickable button and both icons as
 * members, so each test calls it before it touches them.
 */
#include "mechanics/construction/construction_mode_button.h"

#include <vector>

#include <gtest/gtest.h>

#include "mechanics/construction/construction_controller.h"
#include "mechanics/construction/construction_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"

namespace Game {
namespace {

class ModeButtonTest : public Testing::ConstructionTest {
protected:
    // The HUD's button with its two icons, the construction icon shown.
    Engine::Ref<ConstructionModeButton> Button() {
        auto object = Engine::SceneObject::Create("ConstructionModeButton");
        // The object stays inactive until SetParts has run, because Awake subscribes only to a
        // button that is already set; otherwise the presses below would do nothing.
        object->SetActive(false);
        button = object->AddComponent<Engine::UI::Button>();
        building = Engine::SceneObject::Create("ConstructionIcon", object->Transform());
        breaking = Engine::SceneObject::Create("DeconstructionIcon", object->Transform());
        auto mode = object->AddComponent<ConstructionModeButton>();
        // The empty second part is _icon, which neither SwitchMode nor SwitchIcon reads.
        mode->SetParts(button, {}, building, breaking);
        object->SetActive(true);
        return mode;
    }

    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::SceneObject> building;
    Engine::Ref<Engine::SceneObject> breaking;
};

TEST_F(ModeButtonTest, APressFlipsTheControllersModeAndTheIcon) {
    auto object = Engine::SceneObject::Create("ConstructionController");
    auto controller = object->AddComponent<ConstructionController>();
    std::vector<bool> changes;
    controller->ModeChanged.Add([&](bool mode) { changes.push_back(mode); });
    auto mode = Button();
    EXPECT_TRUE(building->ActiveSelf());
    EXPECT_FALSE(mode->ShowsDeconstruction());
    button->OnPointerClick({});
    EXPECT_TRUE(controller->DeconstructionMode());
    EXPECT_TRUE(mode->ShowsDeconstruction());
    EXPECT_FALSE(building->ActiveSelf());
    button->OnPointerClick({});
    EXPECT_FALSE(controller->DeconstructionMode());
    // Two presses give exactly two notifications; Awake adds none, as it touches only the icons.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mode->ShowsDeconstruction());
}

TEST_F(ModeButtonTest, WithoutAControllerThePressKeepsTheBuildingIcon) {
    // No controller is created here, so the press ends in SwitchIcon(false).
    auto mode = Button();
    button->OnPointerClick({});
    EXPECT_FALSE(mode->ShowsDeconstruction());
    EXPECT_TRUE(building->ActiveSelf());
}

}  // namespace
}  // namespace Game
