#pragma once

// A start screen with a level caption and a pulsing start button, which closes it. The caption
// shows only for a level above 0, with the level substituted for "{0}" in its localized text.
// Opening scales the caption in, then the button's text, which then pulses without end; closing
// scales them out and closes after 0.5 s (0.6 s with the caption). The scales run on unscaled
// time, the closing pause on game time; the screen is the tween id of its sequences.

#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

struct StartScreenInput {
    int Level = 0;
};

class StartScreen final : public Loomwork::UI::UIScreen<StartScreen, StartScreenInput> {
public:
    using Input = StartScreenInput;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> rootGroup;
        Engine::Ref<Engine::UI::CanvasGroup> caption;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> level;
        Engine::Ref<Loomwork::UI::LoomButton> startButton;
        Engine::Ref<Engine::UI::UIText> startButtonText;
    };

    static constexpr float kScaleSeconds = 0.4f;

    void SetViews(Views views) { _views = std::move(views); }

    bool IsCaptionActive() const { return _params.Level > 0; }

    // Once: the closing animation, then the close with `result`.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void KillTweens();

    Views _views;
    Input _params;
    Runtime::ScopedSubscription _startClicked;
};

RUNTIME_TYPE_NAME(StartScreen, "Game.StartScreen")

}  // namespace Game
