/*
 * Checks how the HUD pairs currencies, finds its instance, fades the transit shadow and switches
 * its canvas. A test makes controls with Control and passes them to AddHud, which wires the parts
 * and wakes the HUD; the shadow tests then step frames by hand to drive the fades. AddHud also
 * sets _image, so Fade can be read only after it.
 */
#include "ui/screens/hud_manager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Loomwork::UI {
namespace {

// One class stands for both test currencies; the name passed in tells them apart.
class Coins final : public CurrencyDefinition {
public:
    explicit Coins(std::string name) {
        _name = std::move(name);
        // Reads _name, because the parameter was moved from on the line above.
        _icon = Engine::Sprite::Create(_name, {0, 0, 64, 64});
    }
};

class HudManagerTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // Puts the icon image on the control's own object, so a test can read the sprite that Init
    // gave it through GetComponent.
    Engine::Ref<CurrencyControl> Control(const std::string& name) {
        auto object = Engine::SceneObject::Create(name, _object->Transform());
        auto control = object->AddComponent<CurrencyControl>();
        CurrencyControl::Setup setup;
        setup.icon = object->AddComponent<Engine::UI::Image>();
        auto amount = Engine::SceneObject::Create("Amount", object->Transform());
        setup.value = amount->AddComponent<UIIntTextValue>();
        setup.value->SetText(amount->AddComponent<Engine::UI::UIText>());
        control->Configure(std::move(setup));
        return control;
    }

    // The HUD on its object, awake, with the given currencies.
    Engine::Ref<HudManager>
    AddHud(std::vector<std::shared_ptr<const CurrencyDefinition>> definitions,
           std::vector<Engine::Ref<CurrencyControl>> controls) {
        // Inactive while the parts go in, so that Awake runs at SetActive(true) below with both
        // lists filled; waking earlier would pair two empty lists.
        _object->SetActive(false);
        auto hud = _object->AddComponent<HudManager>();
        auto shadowObject = Engine::SceneObject::Create("Shadow", _object->Transform());
        auto shadow = shadowObject->AddComponent<UIShadow>();
        _image = shadowObject->AddComponent<Engine::UI::Image>();
        // Starts disabled, so an enabled image later on shows that the shadow was switched on.
        _image->SetEnabled(false);
        shadow->SetShadow(_image);
        shadow->SetCanvasGroup(shadowObject->AddComponent<Engine::UI::CanvasGroup>());
        hud->SetParts({
            .canvas = _object->AddComponent<Engine::UI::Canvas>(),
            .canvasScaler = _object->AddComponent<Engine::UI::CanvasScaler>(),
            .canvasTransform = _object->AddComponent<Engine::UI::RectTransform>(),
            .rootTransform = {},
            .overlayRootTransform = {},
            .currencyDefinitions = std::move(definitions),
            .currencyControls = std::move(controls),
            .shadow = shadow,
        });
        _object->SetActive(true);
        return hud;
    }

    // How far the shadow covers: 0 is not at all, 1 is fully.
    float Fade() const { return _image->Material()->GetFloat(UIShadow::Fade()); }

    // Declared first, so it is capturing before the HUD object is made and is destroyed after the
    // other members.
    Runtime::ConsoleCapture _console;
    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("HUD");
    Engine::Ref<Engine::UI::Image> _image;
    std::shared_ptr<const CurrencyDefinition> _coins = std::make_shared<Coins>("Coins");
    std::shared_ptr<const CurrencyDefinition> _gems = std::make_shared<Coins>("Gems");
};

TEST_F(HudManagerTest, PairsCurrencyControlsWithDefinitionsAndSkipsUnassignedOnes) {
    auto coins = Control("Coins");
    // Two definitions and two controls agree in length although the second control is unset, so
    // nothing is logged.
    auto hud = AddHud({_coins, _gems}, {coins, {}});
    EXPECT_EQ(coins->SceneObject()->GetComponent<Engine::UI::Image>()->Sprite(), _coins->Icon());
    EXPECT_TRUE(_console.Entries().empty());
    EXPECT_EQ(HudManager::Instance(), hud);
    EXPECT_EQ(hud->GetCurrencyDefinition(1), _gems.get());
    EXPECT_EQ(hud->GetCurrencyControl(0), coins);
    EXPECT_FALSE(hud->GetCurrencyControl(2).IsSet());
    EXPECT_EQ(hud->GetCurrencyDefinition(-1), nullptr);
}

TEST_F(HudManagerTest, MismatchedCurrencyListsAreReportedOnceAndInitialiseNothing) {
    auto coins = Control("Coins");
    // Three definitions against two controls: Awake returns before its loop, so even the pairs
    // that would match get no sprite.
    AddHud({_coins, _gems, _coins}, {coins, Control("Gems")});
    ASSERT_EQ(_console.Entries().size(), 1u);
    EXPECT_EQ(
        _console.Entries()[0].message,
        "HUD Manager: Wrong currencies setup. Each definition should be paired with a control!");
    EXPECT_FALSE(coins->SceneObject()->GetComponent<Engine::UI::Image>()->Sprite().IsSet());
}

TEST_F(HudManagerTest, ThereIsNoHudWithoutOneInTheScenes) {
    // The fixture's object carries no HudManager until AddHud is called.
    EXPECT_THROW(HudManager::Instance(), Runtime::NullReferenceException);
}

TEST_F(HudManagerTest, TheTransitShadowCoversInHalfASecondAndCallsBackAfterAnotherFifthOnRealTime) {
    auto hud = AddHud({}, {});
    EXPECT_NE(_image->Material(), Engine::UI::Graphic::DefaultMaterial());  // a copy of its own
    // With the time scale at 0, the fade can advance only if it runs on real time.
    Engine::Time::SetTimeScale(0);
    int shown = 0;
    hud->ShowTransitShadow([&] { ++shown; }, 0);
    StepFrame(0.25f);
    EXPECT_TRUE(_image->Enabled());
    EXPECT_GT(Fade(), 0.5f);
    EXPECT_LT(Fade(), 1);
    StepFrame(0.25f);
    EXPECT_EQ(Fade(), 1);
    // The 0.2 s that ShowTransitShadow passes on follows the 0.5 s fade: at 0.6 s the callback is
    // still due, at 0.7 s it has come.
    StepFrame(0.1f);
    EXPECT_EQ(shown, 0);
    StepFrame(0.1f);
    EXPECT_EQ(shown, 1);

    int hidden = 0;
    hud->HideTransitShadow([&] { ++hidden; }, 0);
    StepFrame(0.5f);
    EXPECT_TRUE(_image->Enabled());
    EXPECT_GT(Fade(), 0);
    StepFrame(0.06f);  // 0.55 s
    EXPECT_EQ(Fade(), 0);
    EXPECT_FALSE(_image->Enabled());
    EXPECT_EQ(hidden, 1);
}

TEST_F(HudManagerTest, ANewShowOrHideStopsTheSequenceStillRunning) {
    auto hud = AddHud({}, {});
    int shown = 0;
    hud->ShowTransitShadow([&] { ++shown; }, 0);
    StepFrame(0.25f);
    // Cuts in halfway through the fade, 0.45 s before the show's callback would be due.
    hud->HideTransitShadow(nullptr, 0);
    // One second in all, longer than the rest of the show or the whole hide, so a show still
    // running would have called back by now.
    StepFrames(4, 0.25f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Fade(), 0);
    EXPECT_FALSE(_image->Enabled());
}

TEST_F(HudManagerTest, TheCanvasAndTheShadowSwitchOffAndOnAsWholes) {
    auto hud = AddHud({}, {});
    hud->SetCanvasVisible(false);
    EXPECT_FALSE(hud->Canvas()->Enabled());
    EXPECT_FALSE(hud->CanvasScaler()->Enabled());
    EXPECT_TRUE(_object->ActiveSelf());
    hud->EnableTransitShadow(false);
    EXPECT_EQ(_image->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0);
    hud->EnableTransitShadow(true);
    EXPECT_EQ(_image->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
    // AddHud put the canvas transform on this same object, so scaling the object changes the HUD's
    // scale.
    _object->Transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(hud->GlobalUIScale(), 0.5f);
}

}  // namespace
}  // namespace Loomwork::UI
