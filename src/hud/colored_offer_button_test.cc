/*
 * Checks the offer button against real scene objects, with frames stepped by hand so that the
 * delayed show can be observed midway. The fixture builds one object holding the canvas group and
 * the button, with child objects for the labels and graphics. Each test calls the button and then
 * reads the result back from the parts, as the button itself has no getters for that state.
 */
#include "hud/colored_offer_button.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"

namespace Game {
namespace {

class ColoredOfferButtonTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // The parts arrive after AddComponent, which works here because the button overrides no Awake
    // that would read them.
    ColoredOfferButtonTest() {
        auto object = Engine::SceneObject::Create("Offer");
        _group = object->AddComponent<Engine::UI::CanvasGroup>();
        _saleRoot = Engine::SceneObject::Create("Sale", object->Transform());
        _sale = _saleRoot->AddComponent<Engine::UI::UIText>();
        _best = Engine::SceneObject::Create("BestPrice", object->Transform());
        _line = Engine::SceneObject::Create("Line", object->Transform())
                    ->AddComponent<Loomwork::UI::RoundedRectImage>();
        _text = Engine::SceneObject::Create("Text", object->Transform())
                    ->AddComponent<Engine::UI::UIText>();
        _button = object->AddComponent<ColoredOfferButton>();
        // The members left out of the initializer stay null, which gives the colour test its
        // missing parts.
        _button->SetParts({.canvasGroup = _group,
                           .saleText = _sale,
                           .saleRoot = _saleRoot,
                           .bestPriceLabel = _best,
                           .lineImage = _line,
                           .buttonText = _text});
    }

    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<Engine::SceneObject> _saleRoot;
    Engine::Ref<Engine::UI::UIText> _sale;
    Engine::Ref<Engine::SceneObject> _best;
    Engine::Ref<Loomwork::UI::RoundedRectImage> _line;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<ColoredOfferButton> _button;
};

TEST_F(ColoredOfferButtonTest, HidesAtOnceAndShowsAfterItsDelay) {
    _button->HideButton();
    EXPECT_EQ(_group->Alpha(), 0);
    EXPECT_EQ(_group->Transform().LocalScale().x, 0);
    _button->ShowButton(0.5f);
    // Two frames make 0.4 s, still inside the 0.5 s delay, so the group cannot be fully opaque
    // yet.
    StepFrames(2, 0.2f);
    EXPECT_LT(_group->Alpha(), 1);
    // The total is now 1.0 s, past the 0.7 s at which the delay plus kShowSeconds ends.
    StepFrames(3, 0.2f);
    EXPECT_EQ(_group->Alpha(), 1);
    EXPECT_EQ(_group->Transform().LocalScale().x, 1);
}

TEST_F(ColoredOfferButtonTest, ABlankSaleHidesTheLabelAndTheNextValueShowsItAgain) {
    struct Step {
        const char* value;
        bool shown;
        const char* text;
    };

    // The order matters: both blank steps expect the \"-30%\" left by the first one, and the last
    // step proves that a hidden label comes back.
    const Step steps[] = {{"-30%", true, "-30%"},
                          {" \t", false, "-30%"},
                          {"", false, "-30%"},
                          {"-50%", true, "-50%"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        _button->SetSaleValue(step.value);
        EXPECT_EQ(_saleRoot->ActiveSelf(), step.shown);
        EXPECT_EQ(_sale->Text(), step.text);
    }
}

TEST_F(ColoredOfferButtonTest, TheBestPriceLabelAndTheAlternativeColoursSkipMissingParts) {
    _button->SetBestPriceLabel(false);
    EXPECT_FALSE(_best->ActiveSelf());
    _button->SetBestPriceLabel(true);
    EXPECT_TRUE(_best->ActiveSelf());
    const Engine::Color red{1, 0, 0, 1};
    const Engine::Color blue{0, 0, 1, 1};
    // The line gets a different colour from the rest, so a mix-up between the line and the text
    // would fail the checks.
    _button->SetAlternativeColors(red, blue, blue, blue);
    _button->SetAlternativeColor();  // no top and side images
    EXPECT_EQ(_line->Color(), red);
    EXPECT_EQ(_text->Color(), blue);
}

}  // namespace
}  // namespace Game
