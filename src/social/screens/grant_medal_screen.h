#pragma once

// The full screen that presents a newly granted medal: its header, name, received date and
// description fade in one after the other, the effects grow in with the feedback, then the
// medal's model starts swinging on its holder, the rays behind it start turning and the tap
// prompt appears. A tap while it appears jumps to the
// end; once it has appeared the screen ignores taps for 0.3 s, so that the tap that skipped the
// entrance cannot also close it, and the next tap closes it. Entrance, release and swing run on
// unscaled time: a paused game still presents its medal and lets the player go on.
//
// One presentation at a time: `ShowOnce` while one is requested shows nothing and never calls
// its callback. The request ends when the screen is destroyed (or failed to open), before the
// callback runs, so the callback may present the next medal.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class Medal;
class ShiningRaysController;

struct GrantMedalScreenInput {
    std::shared_ptr<Game::Medal> Medal;
};

class GrantMedalScreen final
    : public Loomwork::UI::UIScreen<GrantMedalScreen, GrantMedalScreenInput> {
public:
    using Input = GrantMedalScreenInput;

    // Seconds from the start of the entrance to its end, and of the release after it.
    static constexpr float kAppearSeconds = 2.0f;
    static constexpr float kReleaseControlSeconds = 0.3f;

    struct Views {
        Engine::Ref<Engine::UI::UIText> yourRewardHeader;
        Engine::Ref<Engine::UI::UIText> medalName;
        Engine::Ref<Engine::UI::UIText> receiveDate;
        Engine::Ref<Engine::UI::UIText> description;
        Engine::Ref<Engine::UI::UIText> tapToContinue;
        Engine::Ref<Engine::UI::Image> medalIcon;
        Engine::Ref<Engine::UI::CanvasGroup> descriptionGroup;
        Engine::Ref<Engine::UI::Button> continueButton;
        Engine::Ref<Engine::SceneObject> medalHolder;
        Engine::Ref<Engine::SceneObject> fxRoot;
        // The rays stand still until the medal swings.
        Engine::Ref<ShiningRaysController> shiningRays;
        // The swing's amplitude in degrees and its angular frequency in radians per second.
        float rotationMedalAngle = 30;
        float rotationMedalDuration = 1;
    };

    // False when a presentation is already requested: then nothing shows and `onClosed` never
    // runs.
    [[nodiscard]] static bool ShowOnce(Input input, std::function<void()> onClosed);
    static bool DisplayRequested();

    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    const std::shared_ptr<Game::Medal>& ShownMedal() const { return _input.Medal; }

    // The medal's model on the holder, none without one.
    const Engine::Ref<Engine::SceneObject>& MedalModel() const { return _medalModel; }

    bool AnimationCompleted() const { return _animationCompleted; }

    bool MedalRotationAllowed() const { return _medalRotationAllowed; }

    // The holder's current swing angle about the vertical axis, in degrees.
    float MedalAngle() const;

    // The continue button: skips the entrance, or closes once it has appeared.
    void Continue();
    void Close();
    using UIScreen::Close;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void Update() override;
    void OnDestroy() override;

private:
    void CompleteAppearance();

    Views _views;
    Input _input;
    bool _medalRotationAllowed = false;
    bool _animationCompleted = false;
    float _rotationActiveTime = 0;
    float _defaultRaysRotationSpeed = 0;
    Engine::Ref<Engine::SceneObject> _medalModel;
    // The ids of the entrance and of the release wait.
    char _appearId = 0;
    char _releaseId = 0;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(GrantMedalScreen, "Game.GrantMedalScreen");

}  // namespace Game
