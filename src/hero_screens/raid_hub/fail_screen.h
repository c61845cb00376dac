#pragma once

// The result screen of a failed level: Restart, and with the input's leave Skip for a watched
// rewarded video ("ad_rewarded_skip_level"); the interstitial "ad_interstitial_result" plays
// before it closes unless the input says not to. The first leave wins: a late video after
// Restart changes nothing.
//
//     FailScreen::Show(FailScreen::Input{.ShowSkipButton = true},
//                      [](const FailScreen::Output& output) { ... });

#include <optional>
#include <tuple>
#include <vector>

#include "hero_screens/interstitial_close.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

struct FailScreenInput {
    bool ShowSkipButton = false;
    bool ShowInterstitial = true;
};

struct FailScreenOutput {
    enum class ResultCode {
        Restart = 0,
        Skip = 1
    };

    ResultCode Code = ResultCode::Restart;
};

class FailScreen final
    : public Loomwork::UI::UIScreen<FailScreen, std::optional<FailScreenInput>, FailScreenOutput> {
public:
    using Input = FailScreenInput;
    using Output = FailScreenOutput;
    using ResultCode = FailScreenOutput::ResultCode;

    static constexpr const char* SkipPlacement = "ad_rewarded_skip_level";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_result";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> rootGroup;
        Engine::Ref<Engine::UI::CanvasGroup> shade;
        Engine::Ref<Engine::UI::RectTransform> textHolder;
        Engine::Ref<Loomwork::UI::LoomButton> restartButton;
        Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> skipButton;
    };

    // For scenes built in code.
    void SetViews(Views views);

    // The animated close with the output.
    void Close(const Output& output) override;

    template <class Self = FailScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootGroup", &Self::_rootGroup),
                          Field("_shade", &Self::_shade),
                          Field("_textHolder", &Self::_textHolder),
                          Field("_text", &Self::_text),
                          Field("_restartButton", &Self::_restartButton),
                          Field("_skipButton", &Self::_skipButton)};
    }

protected:
    void OnLoaded(const std::optional<Input>& input) override;
    void OnDestroy() override;

private:
    // Leaves once: the root stops taking input and, after the interstitial when asked, closes.
    void Leave(ResultCode code);

    Engine::Ref<Engine::UI::CanvasGroup> _rootGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    Engine::Ref<Engine::UI::RectTransform> _textHolder;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Loomwork::UI::LoomButton> _restartButton;
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _skipButton;
    Input _params;
    bool _leaving = false;
    InterstitialClose _interstitial{InterstitialPlacement};
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(FailScreen, "Game.FailScreen");

// The conversions of FailScreen's fields compile once, in fail_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FailScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FailScreen);

}  // namespace Game
