/*
 * Tests several small HUD helpers: the scrolling text, drag rotation, the name field's validator
 * and the backpack filter. The scroll and validator tests have fixtures that build their component
 * on an inactive object and activate it once it is configured. Time moves only through stepped
 * frames, so the expected positions can be worked out by hand.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/backpack_filter.h"
#include "hud/hud_services.h"
#include "hud/input_field_validator.h"
#include "hud/scroll_text.h"
#include "hud/ui_drag_rotate.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/save_test_support.h"

namespace Sunmeadow {
namespace {

using Error = InputFieldValidator::Error;

class SmallUiHelpersTest : public ::testing::Test, public Engine::Testing::TweenTest {};

// A box 100 wide, its text `width` wide, scrolling at 50 units a second from 6.5 in.
class ScrollTextTest : public SmallUiHelpersTest {
protected:
    Engine::Ref<Engine::UI::RectTransform> Scroll(float width) {
        auto box = Engine::SceneObject::Create("Box");
        box->SetActive(false);
        box->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({100, 30});
        auto text = Engine::SceneObject::Create("Text", box->Transform());
        auto rect = text->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({width, 30});
        // With the pivot on the left edge, the anchored x is the text's left end, which is what
        // ScrollText takes it for when it adds the width to find the right end.
        rect->SetPivot({0, 0.5f});
        auto scroll = box->AddComponent<ScrollText>();
        scroll->SetParts(box->GetComponent<Engine::UI::RectTransform>(),
                         text->AddComponent<Engine::UI::UIText>(), true);
        // Activation comes after SetParts, as Start reads the init flag and the placement needs
        // both parts.
        box->SetActive(true);
        // Holds the box built last, so a test that calls Scroll twice asks the second one whether
        // it scrolls.
        _scroll = scroll;
        return rect;
    }

    Engine::Ref<ScrollText> _scroll;
};

TEST_F(ScrollTextTest, AWideTextScrollsLeftAndComesBackInFromTheRight) {
    const auto text = Scroll(150);
    // The placement waits a frame after Start, so scrolling is not yet on in the first one.
    StepFrames(2, 0.1f);
    ASSERT_TRUE(_scroll->IsScrolling());
    const float at = text->AnchoredPosition().x;
    StepFrame(0.1f);
    // One step is 50 units a second times 0.1 s, which is 5.
    EXPECT_NEAR(text->AnchoredPosition().x, at - 5, 1e-4);
    // Out on the left once x + 150 < -6.5; then it enters again at 106.5.
    StepFrames(32, 0.1f);
    // The step above went from 6.5 to 1.5. Another 31 steps reach -153.5, still short of the limit
    // of -156.5; the 32nd gets to -158.5 and is set to 100 + 6.5.
    EXPECT_NEAR(text->AnchoredPosition().x, 106.5f, 1e-3);
}

TEST_F(ScrollTextTest, AFittingTextIsCentredOrAtTheStartOffsetAndStays) {
    const auto small = Scroll(60);
    StepFrames(3, 0.1f);
    EXPECT_FALSE(_scroll->IsScrolling());
    // The free room is 100 - 60 = 40, and half of it is 20.
    EXPECT_FLOAT_EQ(small->AnchoredPosition().x, 20);
    // Exactly as wide: no room, so the start offset.
    const auto exact = Scroll(100);
    StepFrames(3, 0.1f);
    EXPECT_FALSE(_scroll->IsScrolling());
    EXPECT_FLOAT_EQ(exact->AnchoredPosition().x, 6.5f);
}

TEST_F(SmallUiHelpersTest, ADragTurnsTheModelAgainstItAndReportsItsStep) {
    auto model = Engine::SceneObject::Create("Model");
    auto rotate = Engine::SceneObject::Create("Area")->AddComponent<UIDragRotate>();
    rotate->UpdateTarget(model);
    std::vector<float> steps;
    const auto reported = rotate->OnDragEvent.Subscribe([&](float step) { steps.push_back(step); });
    int started = 0;
    const auto began = rotate->DragStarted.Subscribe([&] { ++started; });
    // Gives the frame a delta time of 0.1 s, the factor that the expected angle below uses.
    StepFrame(0.1f);
    Engine::UI::PointerEventData drag;
    drag.delta = {4, 0};
    rotate->OnBeginDrag(drag);
    rotate->OnDrag(drag);
    rotate->OnEndDrag(drag);
    EXPECT_EQ(started, 1);
    // The three pointer calls make two reports, 4 and then 0.
    EXPECT_EQ(steps, (std::vector<float>{4, 0}));
    // The product is 4, so the turn to the negative side is read back as 356 and not as -4.
    EXPECT_NEAR(model->Transform().LocalEulerAngles().y, 360 - 4 * 10 * 0.1f, 1e-3);
}

// The clans' list knows one bad word.
class BadWords final : public Game::HudServices {
public:
    bool ContainsBadWords(const std::string& text) override {
        // A plain substring search that heeds case: "darned" would match, "Darn" would not.
        return text.find("darn") != std::string::npos;
    }
};

class ValidatorTest : public SmallUiHelpersTest {
protected:
    ValidatorTest() {
        // The services are a global, set here before the validator is created and cleared again in
        // the destructor so that the list does not reach later tests.
        Game::HudServices::SetCurrent(std::make_shared<BadWords>());
        auto object = Engine::SceneObject::Create("Name");
        object->SetActive(false);
        _field = object->AddComponent<Engine::UI::InputField>();
        _colors = object->AddComponent<Tarn::UI::ColorSchemeComponent>();
        _validator = object->AddComponent<InputFieldValidator>();
        _validator->SetParts(_field, _colors, true, {3, 5},
                             Tarn::ColorScheme({Engine::Color::White()}),
                             Tarn::ColorScheme({Engine::Color::Red()}));
        object->SetActive(true);
    }

    ~ValidatorTest() override { Game::HudServices::SetCurrent(nullptr); }

    bool InErrorColours() const {
        // Without a scheme there are no error colours, so the null test has to come before the
        // first colour is read.
        return _colors->ColorScheme() != nullptr
               && (*_colors->ColorScheme())[0] == Engine::Color::Red();
    }

    Engine::Ref<Engine::UI::InputField> _field;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colors;
    Engine::Ref<InputFieldValidator> _validator;
};

TEST_F(ValidatorTest, TheTrimmedLengthInCharactersAndTheBadWordsDecide) {
    // The limit equals the upper end of the {3, 5} length range given to SetParts.
    EXPECT_EQ(_field->CharacterLimit(), 5);
    EXPECT_FALSE(InErrorColours());

    struct Case {
        std::string text;
        Error expected;
    };

    // " Ok1 " trims to 3 characters and the umlaut row to 5, so both ends of the range are
    // allowed. "darn" has a fitting length, which leaves the word list to decide. Good rows follow
    // bad ones, so the colours must also change back.
    const Case cases[] = {
        {"   ", Error::WrongTextSize},
        {"ab", Error::WrongTextSize},
        // Five characters of ten bytes, between white space of three kinds.
        {"\t ÄÖÜßé\u3000", Error::None},
        {"abcdef", Error::WrongTextSize},
        {"darn", Error::BadLanguage},
        {" Ok1 ", Error::None},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        _field->SetText(each.text);
        EXPECT_EQ(_validator->Validate(), each.expected);
        EXPECT_EQ(InErrorColours(), each.expected != Error::None);
    }
}

TEST_F(ValidatorTest, InErrorEveryChangeIsCheckedAgainAndWithoutErrorsNone) {
    // No errors yet: typing a bad word checks nothing.
    _field->SetText("darn");
    EXPECT_FALSE(_validator->HasErrors());
    EXPECT_EQ(_validator->Validate(), Error::BadLanguage);
    // After a failed Validate, setting the text is enough to clear the error; no second call is
    // made.
    _field->SetText("fine");
    EXPECT_FALSE(_validator->HasErrors());
    EXPECT_FALSE(InErrorColours());
    // The field takes no sixth character.
    _field->SetText("abcde");
    // Typing respects the limit of 5, whereas "abcdef" set through SetText in the test above is
    // still judged too long.
    _field->Type('f');
    EXPECT_EQ(_field->Text(), "abcde");
}

TEST(InputFieldValidatorKeysTest, EachErrorHasItsMessageKey) {
    EXPECT_STREQ(InputFieldValidator::GetErrorMessageKey(Error::WrongTextSize),
                 "clan_wrong_text_length_err_key");
    EXPECT_STREQ(InputFieldValidator::GetErrorMessageKey(Error::BadLanguage),
                 "clan_bad_language_err_key");
    // Unknown and None share the general message key.
    EXPECT_STREQ(InputFieldValidator::GetErrorMessageKey(Error::Unknown), "something_wrong_key");
    EXPECT_STREQ(InputFieldValidator::GetErrorMessageKey(Error::None), "something_wrong_key");
}

TEST_F(SmallUiHelpersTest, ABackpackFilterAllowsTheTypesOfItsKind) {
    // Ruby is the one resource listed for the Special kind, so Wood is refused.
    Game::Testing::InstallSettings(
        R"({"_playerCharacterSettings": {"_backpackFilters": [{"_type": "Special", "_resources": ["Ruby"]}]}})");
    BackpackFilter filter(BackpackFilter::Type::Special);
    EXPECT_TRUE(filter.IsAllowed(Game::ResourceType::Ruby));
    EXPECT_FALSE(filter.IsAllowed(Game::ResourceType::Wood));
}

}  // namespace
}  // namespace Sunmeadow
