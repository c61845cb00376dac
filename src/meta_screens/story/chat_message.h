#pragma once

// One bubble of the story dialog's log: the speaker's portrait, the text on a coloured
// background with a tail towards the speaker, and a spacer that pushes the bubble to its side.
// A side other than Left lays out as Right, as the colours do.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/start_reverie_message.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Game {

class ChatMessage final : public Engine::Behaviour {
public:
    static constexpr int kDefaultMinFontSize = 10;
    static constexpr int kDefaultMaxFontSize = 50;

    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _rectTransform; }

    // Shows the portrait's root only with a sprite.
    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);

    [[nodiscard]] std::string Text() const;
    void SetText(std::string text);

    [[nodiscard]] int FontSize() const;
    void SetFontSize(int size);

    void SetTextColor(const Engine::Color& color);
    // The background and both tails.
    void SetBackgroundColor(const Engine::Color& color);

    ChatMessageOrientation MessageOrientation() const { return _orientation; }

    void SetMessageOrientation(ChatMessageOrientation orientation);

    // The portrait and the background hidden, ready to pop in.
    void PreShow();
    // The portrait pops in at once, the background 0.1 s later.
    void Show();

    // The largest size from the authored one down to the minimum at which the text's longest
    // line fits its rectangle; the minimum when none does.
    void FitText();
    [[nodiscard]] int CalculateFontSize(float width) const;

    template <class Self = ChatMessage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rectTransform", &Self::_rectTransform),
                          Field("_flexibleSpace", &Self::_flexibleSpace),
                          Field("_icon", &Self::_icon),
                          Field("_iconRoot", &Self::_iconRoot),
                          Field("_background", &Self::_background),
                          Field("_text", &Self::_text),
                          Field("_tailLeft", &Self::_tailLeft),
                          Field("_tailRight", &Self::_tailRight),
                          Field("_orientation", &Self::_orientation),
                          Field("_minFontSize", &Self::_minFontSize),
                          Field("_maxFontSize", &Self::_maxFontSize)};
    }

protected:
    // The maximum becomes the text's authored size.
    void Awake() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> IconGroup() const;
    Engine::Ref<Engine::UI::CanvasGroup> BackgroundGroup() const;

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::RectTransform> _flexibleSpace;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RectTransform> _iconRoot;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Image> _tailLeft;
    Engine::Ref<Engine::UI::Image> _tailRight;
    ChatMessageOrientation _orientation = ChatMessageOrientation::Left;
    int _minFontSize = kDefaultMinFontSize;
    int _maxFontSize = kDefaultMaxFontSize;
};

RUNTIME_TYPE_NAME(ChatMessage, "Game.ChatMessage");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatMessage);

}  // namespace Game
