/*
 * Takes a message from its factory through its fades to its end. Create obtains and fills it, a
 * click on the close button reaches Hide through OnClose, and both fades carry the message itself
 * as tween id, so one Kill(this) stops whichever is running.
 */
#include "hud/tutorial_message.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {}  // namespace

Engine::Ref<TutorialMessage> TutorialMessage::Create(const std::string& text, bool hideByClick) {
    const Engine::Ref<TutorialMessageFactory>& factory = TutorialMessageFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<TutorialMessage> message = factory->Create(nullptr);
    if (message) {
        message->Initialize(text, hideByClick);
    }
    return message;
}

void TutorialMessage::Awake() {
    if (_closeButton) {
        _closeClicked = _closeButton->OnClick.Subscribe([this] { OnClose(); });
    }
}

void TutorialMessage::OnDestroy() {
    _closeClicked.Reset();
    Engine::Tweens::Kill(this);
}

void TutorialMessage::Initialize(const std::string& text, bool hideByClick) {
    _hideByClick = hideByClick;
    if (!_text) {
        return;
    }
    // A Hide may still be running when a text is set. Left alive, it would pull the alpha back to
    // 0 and then destroy the message under its new text.
    Engine::Tweens::Kill(this);
    _text->SetText(text);
    _text->SetColor(_text->Color().WithAlpha(0));
    Engine::UI::UiTweens::Fade(*_text, 1, FadeTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void TutorialMessage::OnClose() {
    if (_hideByClick) {
        Hide();
    }
}

void TutorialMessage::Hide() {
    Engine::Tweens::Kill(this);
    if (!_text) {
        Destroy();
        return;
    }
    // Destroy waits for the fade to end. A second Hide meanwhile kills this sequence and starts
    // another, so the callback of the first is not reached.
    Engine::Tweens::Sequence()
        .Append(Engine::UI::UiTweens::Fade(*_text, 0, FadeTime))
        .AppendCallback([this] { Destroy(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

RUNTIME_RECORD_CONVERSIONS(TutorialMessage)
ENGINE_COMPONENT_TYPE(TutorialMessage)
RUNTIME_RECORD_CONVERSIONS(TutorialMessageFactory)
ENGINE_COMPONENT_TYPE(TutorialMessageFactory)

}  // namespace Game
