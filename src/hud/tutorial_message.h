#pragma once

// A short tutorial text on the tutorial layer: it fades in over 0.2 s of real time, and its close
// button ends it (fading out, then back to its pool) only when it was made to hide by a tap.

#include <string>
#include <tuple>

#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class TutorialMessage final : public FactoryProduct {
public:
    static constexpr float FadeTime = 0.2f;

    // A message from the factory (none without one), shown.
    static Engine::Ref<TutorialMessage> Create(const std::string& text, bool hideByClick);

    void Initialize(const std::string& text, bool hideByClick);

    // Fades out, then goes back to the pool.
    void Hide();

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    void SetParts(Engine::Ref<Engine::UI::UIText> text,
                  Engine::Ref<Loomwork::UI::LoomButton> closeButton) {
        _text = std::move(text);
        _closeButton = std::move(closeButton);
    }

    template <class Self = TutorialMessage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_closeButton", &Self::_closeButton),
                          Field("_hideByClick", &Self::_hideByClick)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    bool _hideByClick = false;
    Runtime::ScopedSubscription _closeClicked;
};

class TutorialMessageFactory final : public Factory<TutorialMessageFactory, TutorialMessage> {
public:
    template <class Self = TutorialMessageFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_template", &Self::Template, &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(TutorialMessage, "Game.TutorialMessage");
RUNTIME_TYPE_NAME(TutorialMessageFactory, "Game.TutorialMessageFactory");

// The conversions of these components' fields compile once, in tutorial_message.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TutorialMessage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TutorialMessage);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TutorialMessageFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TutorialMessageFactory);

}  // namespace Game
