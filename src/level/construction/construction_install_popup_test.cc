/*
 * Checks the popup that lets the hero extend a pipe chain, by building a small level and reading
 * back what the popup, the chain and the save hold. The fixture registers types, icons and
 * templates first; a test then starts a controller over its records and only afterwards places the
 * hero's trigger zone, whose frame step makes it pick an active piece and open the popup. From
 * there the tests call the popup directly and compare its offered shapes, ghost and counter with
 * the controller's sequence and the stored pipes. Positions matter throughout: a piece is two
 * units long along its way, so neighbours sit two units apart.
 */
#include "level/construction/construction_install_popup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "level/construction/construction_install_component_types.h"
#include "mechanics/construction/construction_controller.h"
#include "mechanics/construction/construction_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using F = ConstructionFunction;
using Shapes = std::vector<std::string>;

class InstallPopupTest : public Testing::ConstructionTest {
protected:
    InstallPopupTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterConstructionInstallComponentTypes();
        // The pipes the tests count live in the save, so a loaded provider has to be installed
        // before a test asks for a save area.
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        // Every red pipe icon but the elbow turning left.
        for (const char* name :
             {"ipipe_forward_red", "lpipe_forward_down_red", "lpipe_forward_right_red",
              "lpipe_forward_up_red", "ipipe_forward_green", "lpipe_forward_right_green"}) {
            const std::string path = std::string("PipeIcons/") + name;
            // The loader holds its own copy of the path, because it may run after this turn of the
            // loop has ended and its string is gone.
            Engine::Resources::Register(path, [path] {
                return Engine::Sprite::Create(path, Engine::Rect(0, 0, 64, 64)).Shared();
            });
        }
        Ground();
        templates = Engine::SceneObject::Create("Templates");
        // Switched off before anything is parented under it, so the templates, which carry real
        // colliders, buttons and popups, stay inactive in the scene while the factories keep them
        // for copying.
        templates->SetActive(false);
        PieceFactories();
        PopupFactory();
        auto icons = Engine::SceneObject::Create("ObstacleIcons")
                         ->AddComponent<ConstructionObstacleIconFactory>();
        auto icon = Engine::SceneObject::Create("Icon", templates->Transform());
        icon->AddComponent<Engine::UI::RectTransform>();
        icons->SetTemplate(icon->AddComponent<ConstructionObstacleIcon>());
    }

    // A piece on the "Construction" layer whose box presents its entry face at its origin.
    static Engine::Ref<Construction> Solid(const ConstructionContainer& record) {
        // The box is centred one unit ahead and is two deep, so it covers local z from 0 to 2. A
        // piece at z 0 therefore ends at z 2, which is where the following piece has its origin.
        auto piece = Piece(record);
        piece->SceneObject()->SetLayer(ObjectLayer::Construction());
        auto box = piece->SceneObject()->AddComponent<Engine::BoxCollider>();
        box->SetCenter({0, 0, 1});
        box->SetSize({1, 1, 2});
        return piece;
    }

    // Fills two factories with one template per shape: solid units that become laid pieces, and
    // ghosts for the preview. The ghosts get no collider here, unlike the pieces made by Solid.
    void PieceFactories() {
        std::vector<Engine::Ref<ConstructionUnit>> units;
        std::vector<Engine::Ref<Construction>> previews;
        for (ConstructionType type : {ConstructionType::IPipe, ConstructionType::LPipe}) {
            ConstructionContainer shape = Record("template", {0, 0, 0});
            shape.type = type;
            auto piece = Solid(shape);
            auto unit = piece->SceneObject()->AddComponent<ConstructionUnit>();
            // The cast relies on the two enums giving these shapes the same numeric values.
            unit->SetType(static_cast<ConstructionVisualType>(type));
            unit->SetConstruction(piece);
            // Solid creates its piece without the templates' parent, so it is moved under the
            // inactive root here; the ghost below gets that parent at creation.
            piece->SceneObject()->Transform().SetParent(&templates->Transform());
            units.push_back(unit);
            auto ghost = Engine::SceneObject::Create("Ghost", templates->Transform());
            auto preview = ghost->AddComponent<Construction>();
            preview->SetType(type);
            preview->SetParts({}, true, {}, {}, 0, {});
            previews.push_back(preview);
        }
        Engine::SceneObject::Create("ConstructionFactory")
            ->AddComponent<ConstructionFactory>()
            ->SetTemplates(std::move(units));
        Engine::SceneObject::Create("ConstructionPreviewFactory")
            ->AddComponent<ConstructionPreviewFactory>()
            ->SetTemplates(std::move(previews));
    }

    // Builds the popup template from the bottom up: buttons, counter and the two action buttons
    // are children of its object and are handed over in SetParts before the factory receives the
    // whole.
    void PopupFactory() {
        auto object =
            Engine::SceneObject::Create("ConstructionInstallPopup", templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto popup = object->AddComponent<ConstructionInstallPopup>();
        popup->SetCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        std::vector<Engine::Ref<ConstructionInstallButton>> buttons;
        // Five buttons cover the straight shape and the elbow's four turns: down, right, up and
        // left. A test sees fewer when some of them are not offered.
        for (int index = 0; index < 5; ++index) {
            auto each = Engine::SceneObject::Create("TypeButton", object->Transform());
            auto button = each->AddComponent<ConstructionInstallButton>();
            auto tint = Engine::SceneObject::Create("Selected", each->Transform());
            button->SetParts(each->AddComponent<Engine::UI::Button>(),
                             each->AddComponent<Engine::UI::Image>(),
                             tint->AddComponent<Engine::UI::Image>());
            buttons.push_back(button);
        }
        auto counter = Engine::SceneObject::Create("Counter", object->Transform());
        auto install = Engine::SceneObject::Create("InstallButton", object->Transform());
        auto uninstall = Engine::SceneObject::Create("UninstallButton", object->Transform());
        // The folder name matches the one the sprites were registered under, so the popup finds
        // icons for those six names and no others.
        popup->SetParts(buttons, {}, counter->AddComponent<Engine::UI::UIText>(),
                        install->AddComponent<Engine::UI::Button>(),
                        uninstall->AddComponent<Engine::UI::Button>(), {"PipeIcons"});
        Engine::SceneObject::Create("Popups")
            ->AddComponent<ConstructionInstallPopupFactory>()
            ->SetTemplate(popup);
    }

    // The level's controller over `records`, started.
    Engine::Ref<ConstructionController> Controller(std::vector<ConstructionContainer> records) {
        auto object = Engine::SceneObject::Create("ConstructionController");
        // Inactive while it is being assembled, so that the controller wakes up with its level
        // data already filled in. The frame step after activation lets it start before a test
        // queries it.
        object->SetActive(false);
        object->AddComponent<ConstructionLevelData>()->SetInitialConstructions(std::move(records));
        auto controller = object->AddComponent<ConstructionController>();
        object->SetActive(true);
        StepFrame();
        return controller;
    }

    // The hero's zone of radius 3 at `position`, after a physics step.
    Engine::Ref<PlayerConstructionTrigger> Hero(const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create("ConstructionTrigger");
        object->SetLayer(ObjectLayer::ConstructionTrigger());
        object->Transform().SetPosition(position);
        // A kinematic body is moved neither by gravity nor by contacts, so the zone stays exactly
        // where a test puts it.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(3);
        auto trigger = object->AddComponent<PlayerConstructionTrigger>();
        StepFrame(0.1f);
        return trigger;
    }

    // "IPipe 0" for each shown shape button, with a star on the selected one.
    static Shapes Offered(const ConstructionInstallPopup& popup) {
        // Builds a readable list in button order, so a failed comparison shows shapes instead of
        // indices. A type other than IPipe reads as LPipe, which is enough for the two shapes the
        // factories hold, and angles are cut to whole degrees.
        Shapes shapes;
        for (const auto& button : popup.SelectTypeButtons()) {
            if (button->Active()) {
                shapes.push_back(
                    std::string(button->Type() == ConstructionType::IPipe ? "IPipe " : "LPipe ")
                    + std::to_string(static_cast<int>(button->Angle()))
                    + (button->ShowsSelected() ? "*" : ""));
            }
        }
        return shapes;
    }

    // Reads the save and not the popup's counter, so a test sees what was really taken from the
    // hero.
    static int PlayerPipes() {
        return CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage",
                                                                   ResourceType::PipeRed);
    }

    // The result of adding is dropped; tests that depend on the amount check it later through the
    // counter or PlayerPipes.
    static void GivePipes(int count) {
        (void)CurrentSaveArea<ResourceStorageArea>()->AddResource(
            "PlayerStorage", ResourceType::PipeRed, count, "test");
    }

    // Root of the templates; it must exist before PieceFactories and PopupFactory run, since both
    // parent objects under it.
    Engine::Ref<Engine::SceneObject> templates;
};

TEST_F(InstallPopupTest, ButtonIconsAreNamedAfterTheShapeItsTurnAndItsColour) {
    using A = ConstructionInstallAtlas;
    const Engine::Vector3 forward{0, 0, 1};
    // The third row is slightly off its axis, (0.01, -0.99, 0), and must still read as down, so
    // small rounding errors in a rotated direction do not lose the icon.
    const std::vector<std::tuple<ConstructionType, ConstructionColor, Engine::Vector3, std::string>>
        cases{{ConstructionType::IPipe, ConstructionColor::Green, forward, "ipipe_forward_green"},
              {ConstructionType::LPipe,
               ConstructionColor::Green,
               {1, 0, 0},
               "lpipe_forward_right_green"},
              {ConstructionType::LPipe,
               ConstructionColor::Red,
               {0.01f, -0.99f, 0},
               "lpipe_forward_down_red"},
              // A turn that is no whole axis has no name of its own.
              {ConstructionType::LPipe, ConstructionColor::Red, {1, 1, 0}, "lpipe_forward__red"}};
    for (const auto& [type, color, to, name] : cases) {
        EXPECT_EQ(A::ButtonSpriteName(type, color, forward, to), name);
    }
    const A atlas{"PipeIcons"};
    EXPECT_TRUE(
        atlas.GetButtonSprite(ConstructionType::IPipe, ConstructionColor::Green, forward, forward));
    // The left elbow has no registered sprite, so the lookup must come back empty; the popup tests
    // rely on this to have one shape left out for want of an icon.
    EXPECT_FALSE(atlas.GetButtonSprite(ConstructionType::LPipe, ConstructionColor::Red, forward,
                                       {-1, 0, 0}));
}

TEST_F(InstallPopupTest, TheShapesOfferedFollowTheHeightTheWayAndTheIcons) {
    struct Case {
        float height;
        Shapes offered;
    };

    // One above the ground: on, up and right (no icon for left, down meets the ground); four
    // above: only the turn down, whose cell ends three above.
    const std::vector<Case> cases{{1, {"IPipe 0*", "LPipe 90", "LPipe 180"}}, {4, {"LPipe 0*"}}};
    // The starts stand ten units apart, so the zones do not mix: with radius 3 the one centred at
    // x 2 spans -1 to 5 and the one at x 12 spans 9 to 15.
    std::vector<ConstructionContainer> records;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        records.push_back(Record("s" + std::to_string(index),
                                 {10.0f * static_cast<float>(index), cases[index].height, 0}, "",
                                 "", F::Start));
    }
    auto controller = Controller(records);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        auto trigger = Hero({10.0f * static_cast<float>(index) + 2, cases[index].height - 1, 1});
        ASSERT_EQ(trigger->ActiveConstruction(),
                  controller->TryGetConstruction("s" + std::to_string(index)));
        // Fatal on purpose, as the checks that follow dereference the popup.
        ASSERT_TRUE(trigger->Popup());
        EXPECT_EQ(Offered(*trigger->Popup()), cases[index].offered) << cases[index].height;
        EXPECT_TRUE(trigger->Popup()->InstallShown());
        // A start piece is never removed.
        EXPECT_FALSE(trigger->Popup()->UninstallShown());
    }
}

TEST_F(InstallPopupTest, APressMovesTheTintAndTheGhost) {
    auto controller = Controller({Record("s", {0, 1, 0}, "", "", F::Start)});
    auto trigger = Hero({2, 0, 1});
    ASSERT_TRUE(trigger->Popup());
    ASSERT_TRUE(trigger->Popup()->Preview());
    EXPECT_EQ(trigger->Popup()->Preview()->Type(), ConstructionType::IPipe);
    // The start at z 0 is two units long, so the ghost of the next piece stands at z 2, at the
    // same height.
    EXPECT_EQ(trigger->Popup()->Preview()->Transform().Position(), (Engine::Vector3{0, 1, 2}));
    // Raises the button's event with the shape and angle a press would carry. The offer itself
    // must stay the same; only the star moves, from the straight shape to the elbow at 180.
    trigger->Popup()->SelectTypeButtons()[3]->Clicked.Raise(ConstructionType::LPipe, 180);
    EXPECT_EQ(Offered(*trigger->Popup()), (Shapes{"IPipe 0", "LPipe 90", "LPipe 180*"}));
    ASSERT_TRUE(trigger->Popup()->Preview());
    EXPECT_EQ(trigger->Popup()->Preview()->Type(), ConstructionType::LPipe);
}

TEST_F(InstallPopupTest, AnInstallTakesOneUnitAndJoinsTheEndInItsWay) {
    // The start covers z 0 to 2 and the end begins at z 4, leaving a gap of exactly one piece.
    auto controller = Controller(
        {Record("s", {0, 1, 0}, "", "", F::Start), Record("e", {0, 1, 4}, "", "", F::End)});
    auto trigger = Hero({2, 0, 2});
    // The end is never active; the start's straight shape meets it and may join it.
    ASSERT_EQ(trigger->ActiveConstruction(), controller->TryGetConstruction("s"));
    // Held in a local, because the test goes on using this popup for both installs.
    const Engine::Ref<ConstructionInstallPopup> popup = trigger->Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Offered(*popup).front(), "IPipe 0*");
    EXPECT_EQ(popup->CounterText(), "0");
    // Without a unit: nothing laid, nothing taken.
    popup->Install();
    EXPECT_FALSE(controller->IsConstructionFinished("s"));
    // A sequence of one is the start alone, so the failed install has left no piece behind.
    EXPECT_EQ(controller->GetConstructionSequence("s")->size(), 1u);
    // Given while the popup is open: the counter has to go from 0 to 2 without the popup being
    // opened again.
    GivePipes(2);
    EXPECT_EQ(popup->ConstructionCount(), 2);
    EXPECT_EQ(popup->CounterText(), "2");
    popup->Install();
    EXPECT_EQ(PlayerPipes(), 1);
    EXPECT_TRUE(controller->IsConstructionFinished("s"));
    // Three pieces: the start, the one just laid and the end it ran into. One install thus both
    // adds a piece and closes the chain.
    EXPECT_EQ(controller->GetConstructionSequence("s")->size(), 3u);
    // The start no longer ends the chain and the new piece does not either: no popup.
    StepFrame(0.1f);
    EXPECT_FALSE(trigger->ActiveConstruction());
    EXPECT_FALSE(trigger->Popup());
}

TEST_F(InstallPopupTest, APieceThatCannotBeMadeCostsNothing) {
    auto controller = Controller({Record("s", {0, 1, 0}, "", "", F::Start)});
    auto trigger = Hero({2, 0, 1});
    ASSERT_TRUE(trigger->Popup());
    // With a unit in hand the install gets past the check for pipes, so what stops it is the
    // missing template.
    GivePipes(1);
    // The level lost its pieces' templates.
    ConstructionFactory::Instance()->SetTemplates({});
    trigger->Popup()->Install();
    EXPECT_EQ(PlayerPipes(), 1);
    // The failure must also be reported; a part of the message is searched for, so the rest of its
    // wording may change.
    const std::vector<std::string> messages = console.Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& message) {
        return message.find("has no template") != std::string::npos;
    }));
}

TEST_F(InstallPopupTest, RemovingALaidPieceGivesNothingBack) {
    // The link is recorded on both sides, the start naming the piece after it and the piece naming
    // the one before it, so the sequence begins with two pieces.
    auto controller =
        Controller({Record("s", {0, 1, 0}, "", "a", F::Start), Record("a", {0, 1, 2}, "s", "")});
    // The start is within the zone's reach as well, but it is followed by a piece and so is no
    // open end.
    auto trigger = Hero({2, 0, 3});
    ASSERT_EQ(trigger->ActiveConstruction(), controller->TryGetConstruction("a"));
    ASSERT_TRUE(trigger->Popup());
    EXPECT_TRUE(trigger->Popup()->UninstallShown());
    trigger->Popup()->Uninstall();
    // The storage was empty before, so a returned unit would show as 1.
    EXPECT_EQ(PlayerPipes(), 0);
    EXPECT_EQ(controller->GetConstructionSequence("s")->size(), 1u);
    // The start is an open end again, and the trigger takes it up on the next step without the
    // hero moving.
    StepFrame(0.1f);
    EXPECT_EQ(trigger->ActiveConstruction(), controller->TryGetConstruction("s"));
}

TEST_F(InstallPopupTest, DeconstructionModeAndObstaclesLeaveNoPieceActive) {
    auto controller = Controller({Record("s", {0, 1, 0}, "", "", F::Start)});
    auto trigger = Hero({2, 0, 1});
    ASSERT_TRUE(trigger->Popup());
    // No frame is stepped between a switch of the mode and the checks, so the trigger has to react
    // to the switch itself, in both directions.
    controller->SetDeconstructionMode(true);
    EXPECT_FALSE(trigger->ActiveConstruction());
    EXPECT_FALSE(trigger->Popup());
    EXPECT_TRUE(trigger->Icons().empty());
    controller->SetDeconstructionMode(false);
    ASSERT_TRUE(trigger->Popup());
    // A crate right in front of the open end: an icon where the probe meets it, no popup.
    auto crate = Engine::SceneObject::Create("Crate");
    // The crate is one unit wide around z 3, so its near face lies at z 2.5. The open end is at z
    // 2, and a probe going forward from there meets the crate at (0, 1, 2.5), where the icon is
    // expected.
    crate->Transform().SetPosition({0, 1, 3});
    crate->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    // Called by hand, so the new crate is noticed without the hero moving.
    trigger->UpdateActiveConstruction();
    EXPECT_FALSE(trigger->ActiveConstruction());
    EXPECT_FALSE(trigger->Popup());
    ASSERT_EQ(trigger->Icons().size(), 1u);
    EXPECT_EQ(trigger->Icons().front()->Position(), (Engine::Vector3{0, 1, 2.5f}));
}

TEST_F(InstallPopupTest, APopupThatHidesByItselfGoesBackOnceAndReopensForANewPiece) {
    auto controller = Controller({Record("s", {0, 1, 0}, "", "", F::Start)});
    auto trigger = Hero({2, 0, 1});
    const Engine::Ref<ConstructionInstallPopup> popup = trigger->Popup();
    ASSERT_TRUE(popup);
    // Gives the popup time to finish showing, so that the stick acts on a popup that is fully
    // open.
    StepFrame(0.5f);
    // The stick pressed and let go while the popup shows: it hides and goes back to its pool.
    popup->OnJoystickPointerDown(true);
    popup->OnJoystickPointerDown(false);
    StepFrame(0.5f);
    EXPECT_FALSE(trigger->Popup());
    // Inactive but still there: the object waits in the pool, which the last checks of this test
    // depend on.
    EXPECT_FALSE(popup->SceneObject()->ActiveSelf());
    EXPECT_EQ(trigger->ActiveConstruction(), controller->TryGetConstruction("s"));
    // The same piece again opens nothing, and hiding the trigger's popup hides nothing twice.
    trigger->UpdateActiveConstruction();
    trigger->HidePopup();
    EXPECT_FALSE(trigger->Popup());
    // Walking off and back makes the piece new: one popup, the pooled one.
    trigger->Transform().SetPosition({20, 0, 1});
    StepFrame(0.1f);
    EXPECT_FALSE(trigger->ActiveConstruction());
    trigger->Transform().SetPosition({2, 0, 1});
    StepFrame(0.1f);
    ASSERT_TRUE(trigger->Popup());
    EXPECT_EQ(trigger->Popup(), popup);
    EXPECT_TRUE(popup->SceneObject()->ActiveSelf());
}

TEST_F(InstallPopupTest, OfTwoOpenEndsTheFirstToComeInIsActive) {
    auto controller = Controller(
        {Record("s", {0, 1, 0}, "", "", F::Start), Record("t", {6, 1, 0}, "", "", F::Start)});
    // From x -1 the zone ends at x 2, so the second start, whose box begins at x 5.5, is still
    // outside.
    auto trigger = Hero({-1, 0, 1});
    ASSERT_EQ(trigger->ActiveConstruction(), controller->TryGetConstruction("s"));
    // Halfway between the two, 2.5 units sideways from either box, so both are targets and
    // distance cannot decide; the one that was there first keeps its place.
    trigger->Transform().SetPosition({3, 0, 1});
    StepFrame(0.1f);
    EXPECT_EQ(trigger->Targets().size(), 2u);
    EXPECT_EQ(trigger->ActiveConstruction(), controller->TryGetConstruction("s"));
}

}  // namespace
}  // namespace Game
