/*
 * Tests the base button by calling its pointer handlers directly and reading what reaches the
 * recording haptic and audio services. Press() covers the down and up handlers with a chosen hold
 * time, while clicks are sent separately, so hold feedback and click behaviour are checked apart.
 */
#include "ui/widgets/loom_button.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/framework/audio_library.h"
#include "platform/engine/resources.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::UI::PointerEventData;
using Button = PointerEventData::InputButton;

// The default click sound is an inherited member, which this subclass fills so that a test can
// recognise the clip.
class LibraryWithClick : public AudioLibrary {
public:
    explicit LibraryWithClick(Engine::Ref<Engine::AudioClip> click) {
        _defaultButtonClick = std::move(click);
    }
};

class LoomButtonTest : public Testing::WidgetTest {
protected:
    LoomButtonTest() {
        RunHost();
        _button = Add<LoomButton>("Button");
        _button->Reset();
        _clicks = 0;
        _button->OnClick.Add([this] { ++_clicks; });
    }

    // Presses with `button`, holds for `seconds` of real time and releases.
    void Press(float seconds, Button button = Button::Left) {
        // The frame between the two calls is what gives the press its length; OnPointerClick is
        // not called, so _clicks does not move.
        _button->OnPointerDown(Pointer(button));
        StepFrame(seconds);
        _button->OnPointerUp(Pointer(button));
    }

    Engine::Ref<LoomButton> _button;
    int _clicks = 0;
};

TEST_F(LoomButtonTest, AHoldLongerThanAFifthOfASecondAddsTheReleaseFeedback) {
    using Kind = HapticFeedbackType;

    struct Case {
        float hold;
        bool enabled;
        std::vector<Kind> feedbacks;
    };

    // The threshold of 0.2 s lies between the two holds: 0.1 s gives the press feedback alone and
    // 0.3 s adds the softer one. With haptics disabled even the long hold gives none.
    const Case cases[] = {
        {0.1f, true, {Kind::LightImpact}},
        {0.3f, true, {Kind::LightImpact, Kind::SoftLightImpact}},
        {0.3f, false, {}},
    };
    for (const Case& each : cases) {
        // The service is shared by the cases, so the feedback of the previous one has to go first.
        _haptics->feedbacks.clear();
        _haptics->SetIsEnabled(each.enabled);
        Press(each.hold);
        EXPECT_EQ(_haptics->feedbacks, each.feedbacks) << each.hold << " " << each.enabled;
    }
}

TEST_F(LoomButtonTest, PressAndReleaseRaiseTheirEventsForEveryPointerButton) {
    std::vector<Button> log;
    _button->PressedDown.Add([&](const PointerEventData& data) { log.push_back(data.button); });
    _button->GoesUp.Add([&](const PointerEventData& data) { log.push_back(data.button); });
    Press(0.1f, Button::Right);
    EXPECT_EQ(log, (std::vector<Button>{Button::Right, Button::Right}));
    EXPECT_FALSE(_button->IsPointerDown());
}

TEST_F(LoomButtonTest, AClickSoundsUnlessMutedAndRaisesOnClickOnlyWhileInteractable) {
    auto click = Engine::Ref<Engine::AudioClip>(Engine::AudioClip::Create("Click", 0.1f));
    auto custom = Engine::Ref<Engine::AudioClip>(Engine::AudioClip::Create("Custom", 0.1f));
    // Registered before the first click, so the library is there when the button asks for its
    // default sound.
    Engine::Resources::Register("AudioLibrary",
                                [click] { return std::make_shared<LibraryWithClick>(click); });

    // Only the left button counts as a click: a right click neither sounds nor raises OnClick.
    _button->OnPointerClick(Pointer(Button::Right));
    EXPECT_TRUE(_audio->effects.empty());
    EXPECT_EQ(_clicks, 0);

    _button->OnPointerClick(Pointer(Button::Left));
    // The second left click is silent for listeners but not for the ear: one OnClick, two sounds.
    _button->SetInteractable(false);
    _button->OnPointerClick(Pointer(Button::Left));
    EXPECT_EQ(_clicks, 1);
    ASSERT_EQ(_audio->effects.size(), 2U);
    EXPECT_EQ(_audio->effects[1], click);

    _button->SetInteractable(true);
    // A group that is not interactable blocks OnClick just as the button's own flag does, and the
    // sound still plays, now with the custom clip.
    _button->Group()->SetInteractable(false);
    _button->SetCustomSfx(custom);
    _button->OnPointerClick(Pointer(Button::Left));
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_audio->effects.back(), custom);

    // Muting works the other way round: OnClick is raised a second time while the sounds stay at
    // three.
    _button->SetMuteSfx(true);
    _button->Group()->SetInteractable(true);
    _button->OnPointerClick(Pointer(Button::Left));
    EXPECT_EQ(_clicks, 2);
    EXPECT_EQ(_audio->effects.size(), 3U);
}

TEST_F(LoomButtonTest, AlphaGoesThroughTheGroupAndIsZeroWithoutOne) {
    EXPECT_EQ(_button->TransitionMode(), Engine::UI::Selectable::Transition::None);
    _button->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(_button->Group()->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(_button->Alpha(), 0.4f);

    // This button was never reset and has no group, so the set is dropped and the alpha reads 0,
    // not 0.5.
    auto bare = Add<LoomButton>("Bare");
    bare->SetAlpha(0.5f);
    EXPECT_EQ(bare->Alpha(), 0);
    EXPECT_EQ(&bare->Transform(), &bare->SceneObject()->Transform());
}

}  // namespace
}  // namespace Loomwork::UI
